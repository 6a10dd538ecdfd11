// What every card face shares: its suits' names and its ranks' index texts.
// One library for every card, not a copy in each card made: cards are made all game long, and the
// copies would be garbage for the script engine to collect in the middle of a turn.
.pragma library

// By suit number: clubs, diamonds, hearts, spades.
var suitNames = ["club", "diamond", "heart", "spade"];

// By rank, 2 to 14 (the ace).
var rankTexts = ["", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"];

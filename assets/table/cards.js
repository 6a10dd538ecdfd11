// What every card face shares: its suits' names, its ranks' index texts and where its pips stand.
// One library for every card, not a copy in each card made: cards are made all game long, and the
// copies would be garbage for the script engine to collect in the middle of a turn.
.pragma library

// By suit number: clubs, diamonds, hearts, spades.
var suitNames = ["club", "diamond", "heart", "spade"];

// By rank, 2 to 14 (the ace).
var rankTexts = ["", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"];

// Pip places in the area right of the index column, in shares of its width and height, by rank.
var pipPlaces = {
    2: [[0.5, 0], [0.5, 1]],
    3: [[0.5, 0], [0.5, 0.5], [0.5, 1]],
    4: [[0, 0], [1, 0], [0, 1], [1, 1]],
    5: [[0, 0], [1, 0], [0.5, 0.5], [0, 1], [1, 1]],
    6: [[0, 0], [1, 0], [0, 0.5], [1, 0.5], [0, 1], [1, 1]],
    7: [[0, 0], [1, 0], [0.5, 0.25], [0, 0.5], [1, 0.5], [0, 1], [1, 1]],
    8: [[0, 0], [1, 0], [0.5, 0.25], [0, 0.5], [1, 0.5], [0.5, 0.75], [0, 1], [1, 1]],
    9: [[0, 0], [1, 0], [0, 1 / 3], [1, 1 / 3], [0.5, 0.5], [0, 2 / 3], [1, 2 / 3], [0, 1], [1, 1]],
    10: [[0, 0], [1, 0], [0.5, 1 / 6], [0, 1 / 3], [1, 1 / 3], [0, 2 / 3], [1, 2 / 3], [0.5, 5 / 6],
         [0, 1], [1, 1]]
};

// The suits' outlines in a 100 by 100 box; each is wound one way, so overlapping parts join. One
// library for every pip: a pip is made for each card on the table, and outlines of its own would be
// garbage for the script engine to collect, in the middle of a turn, each time a card goes.
.pragma library

var outlines = {
    spade: "M50 2 C78 28 100 46 100 66 C100 82 88 92 74 92 C64 92 56 86 53 78 C54 88 58 95 66 100 "
           + "L34 100 C42 95 46 88 47 78 C44 86 36 92 26 92 C12 92 0 82 0 66 C0 46 22 28 50 2 Z",
    heart: "M50 98 C22 72 0 52 0 30 C0 13 13 2 28 2 C39 2 46 9 50 18 C54 9 61 2 72 2 C87 2 100 13 "
           + "100 30 C100 52 78 72 50 98 Z",
    diamond: "M50 0 C62 20 76 36 92 50 C76 64 62 80 50 100 C38 80 24 64 8 50 C24 36 38 20 50 0 Z",
    club: "M28 27 A22 22 0 1 1 72 27 A22 22 0 1 1 28 27 Z "
          + "M4 61 A22 22 0 1 1 48 61 A22 22 0 1 1 4 61 Z "
          + "M52 61 A22 22 0 1 1 96 61 A22 22 0 1 1 52 61 Z "
          + "M40 38 L60 38 L60 68 L40 68 Z "
          + "M53 62 C53 80 58 92 68 100 L32 100 C42 92 47 80 47 62 Z"
};

// The outline of `suit`, a spade's for a name that is none.
function outline(suit) {
    return outlines[suit] || outlines.spade;
}

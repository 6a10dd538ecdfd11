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

// Numbers each path command takes; C and L repeat in pairs, A takes radii, turn, flags and an end point.
var arity = { M: 2, L: 2, C: 2, A: 7, Z: 0 };

// `path` read once into its commands, each with the numbers it takes: reading a path's text is the
// slow part of placing it, and every pip, court half and lattice suit places one of a few outlines.
var readOutlines = {};

function read(path) {
    var made = readOutlines[path];
    if (made !== undefined) return made;
    var tokens = path.match(/[A-Za-z]|-?[0-9.]+/g);
    made = [];
    var command = "M";
    var args = [];
    for (var i = 0; i < tokens.length; ++i) {
        var t = tokens[i];
        if (/[A-Za-z]/.test(t)) {
            command = t;
            made.push({ command: t, args: null });
            continue;
        }
        args.push(Number(t));
        if (args.length < arity[command]) continue;
        made.push({ command: command, args: args });
        args = [];
    }
    readOutlines[path] = made;
    return made;
}

// Fixed decimals: a sum that comes out a hair off zero would print with an exponent.
function fixed(v) {
    return v.toFixed(2);
}

// `path` (in the 100 by 100 box) drawn `size` square with its centre at (cx, cy), turned half round if
// `turned`.
function placed(path, cx, cy, size, turned) {
    var s = turned ? -size / 100 : size / 100;
    var x0 = turned ? cx + size / 2 : cx - size / 2;
    var y0 = turned ? cy + size / 2 : cy - size / 2;
    var steps = read(path);
    var out = [];
    for (var i = 0; i < steps.length; ++i) {
        var step = steps[i];
        var args = step.args;
        if (args === null)
            out.push(step.command);
        else if (step.command === "A")
            out.push(fixed(args[0] * Math.abs(s)), fixed(args[1] * Math.abs(s)), args[2], args[3], args[4],
                     fixed(x0 + args[5] * s), fixed(y0 + args[6] * s));
        else
            out.push(fixed(x0 + args[0] * s), fixed(y0 + args[1] * s));
    }
    return out.join(" ");
}

// Where a number card's pips stand, by rank: in shares of the width and height of the pips' area.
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

// Made once for each suit, rank and size, and shared by every card that shows them.
var pipOutlines = {};

// The outline of all the pips of a number card of `suit` and `rank` as one, in a `width` by `height`
// area: each pip `size` square, those in the lower half turned. Empty for a rank without pips.
function pips(suit, rank, width, height, size) {
    var places = pipPlaces[rank];
    if (!places) return "";
    var name = suit + " " + rank + " " + width + " " + height + " " + size;
    var made = pipOutlines[name];
    if (made !== undefined) return made;
    var parts = [];
    for (var i = 0; i < places.length; ++i) {
        var p = places[i];
        parts.push(placed(outline(suit), p[0] * width, p[1] * height, size, p[1] > 0.5));
    }
    made = parts.join(" ");
    pipOutlines[name] = made;
    return made;
}

// Made once for each drawing and shared, as the pips are.
var pairedOutlines = {};

// A drawing in a box 100 wide and `height` high, over its copy turned half round just below it, as
// one path: the two halves of a court card's portrait, meeting at `height`.
function paired(path, height) {
    var name = height + " " + path;
    var made = pairedOutlines[name];
    if (made !== undefined) return made;
    made = placed(path, 50, 50, 100, false) + " " + placed(path, 50, 2 * height - 50, 100, true);
    pairedOutlines[name] = made;
    return made;
}

var latticeRows = {};

// One row of a diagonal lattice of suits, each `size` square and `step` apart, every other row half a
// step along: spades, hearts, clubs and diamonds in turn, starting two further along on each row. The
// row's box is `size` high, its first suit at its left. Every other row is the same outline, so only
// two are made, once each: the felt behind the start screen's first frame waits for them.
function latticeRow(step, cols, row, size) {
    var name = step + " " + cols + " " + (row % 2) + " " + size;
    var made = latticeRows[name];
    if (made !== undefined) return made;
    var order = ["spade", "heart", "club", "diamond"];
    var parts = [];
    for (var col = 0; col < cols; ++col)
        parts.push(placed(outline(order[(col + (row % 2) * 2) % 4]), col * step + (row % 2) * step / 2 + size / 2,
                          size / 2, size, false));
    made = parts.join(" ");
    latticeRows[name] = made;
    return made;
}

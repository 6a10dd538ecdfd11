/*
 * Builds a results panel in two stages. drawResultSheet makes the panel, its heading and joker and
 * the rows with their texts at once, and returns the indices of the rows ready for cards;
 * SheetCards then adds the cards of one such row per frame. The row's name links the stages: index
 * 0 is "row1". Failures are caught in small steps, so one bad row or group does not keep the next
 * from being drawn.
 */
#include "table/view/sideflows/results_sheet.h"

#include "table/rules/face.h"
#include "table/view/hand/card_face.h"

namespace table::view {
namespace {

// States of the row asset, chosen once per row by the look's text size.
constexpr int kLargeText = 1, kSmallText = 2;
constexpr double kCellGap = 12;
// The amount's cell as the row draws it.
constexpr double kAmountWidth = 230, kRowHeight = 56;

void place(platform::NodeRef row, const char* part, double x, const QString& text) {
    platform::NodeRef t = row.child(QString::fromLatin1(part));
    t.setX(x);
    t.setText(text);
    // An empty text hides the part, which is how drawRow switches off a column that does not apply
    // to a row.
    t.setVisible(!text.isEmpty());
}

platform::Node cardFace(platform::Display& display, int code, double scale) {
    // The face is made with a default wild rank and no badge, so a card looks the same whatever
    // the hand's joker was.
    platform::Node card = makeCardFace(
        display, rules::faceFor(rules::Card::fromCode(code), rules::WildRank(), rules::BadgeRule::Never), {});
    card.setScale(scale);
    return card;
}

// The row's win mark.
void markRow(platform::Display& display, const ResultsLook& look, platform::Node& row, bool won,
             bool lastHand) {
    if (!won) return;
    platform::Node mark = display.create(QString::fromLatin1(kWinMarkAsset), QStringLiteral("winMC"));
    mark.setPosition(lastHand ? kLastHandWinMark : QPointF(look.winMarkX, look.winMarkDrop));
    row.adopt(std::move(mark));
}

// The row's cards, group by group. A group whose cards cannot be drawn is reported on its own and the
// next group is still drawn.
void drawCards(platform::Display& display, const ResultsLook& look, platform::NodeRef row, const ResultRow& r,
               const Report& report) {
    // Places are worked out once for the whole row; each group then walks the full list and draws
    // the places that carry its index.
    const std::vector<CardPlace> places = cardPlaces(r, look, 0);
    for (std::size_t g = 0; g < r.groups.size(); ++g)
        guardedStep(report, "ERRORLOG :FunResultCard", [&] {
            for (const CardPlace& c : places) {
                if (c.group != g) continue;
                platform::Node card = cardFace(display, c.code, look.cardScale);
                card.setPosition(c.at);
                row.adopt(std::move(card));
            }
        });
    // A fault stored with the row itself is reported last, after the cards that could be drawn.
    if (!r.fault.isEmpty() && report) report(QStringLiteral("ERRORLOG :FunResultCard"), r.fault);
}

// Adds the n-th row to `panel`, and says whether it stands ready for its cards. A row that fails part
// way is reported and stays as far as it was drawn; the rows after it are drawn all the same.
bool drawRow(platform::Display& display, const ResultsLook& look, platform::Node& panel, const ResultRow& r,
             int n, bool won, const QString& wonAmount, bool lastHand, const Report& report) {
    // Turns true only once the win mark is dealt with, and decides whether the row gets cards
    // later.
    bool ready = false;
    guardedStep(report, "ERRORLOG: passingResult", [&] {
        platform::Node row =
            display.create(QString::fromLatin1(kResultRowAsset), QStringLiteral("row%1").arg(n));
        row.gotoAndStop(look.smallText ? kSmallText : kLargeText);
        // Rows count from 1 here: with a first row at 100 and a pitch of 40, row 3 stands at 180.
        const double y = look.firstRowY + (n - 1) * look.pitch;
        row.setPosition({0, y});
        place(row, "name_txt", look.nameX, r.nick);
        place(row, "result_txt", look.resultX, r.lost ? QStringLiteral("LOST") : QString());
        place(row, "points_txt", look.pointsX, r.points);
        // The lost amount and the won amount share one x in two separate parts; a row that neither
        // lost nor won shows neither.
        place(row, "amount_txt", look.amountX, r.lost ? r.amount : QString());
        place(row, "won_txt", look.amountX, won ? wonAmount : QString());
        place(row, "dropped_txt", look.droppedX, r.dropped() ? QStringLiteral("Dropped") : QString());
        // Where "Dropped" follows the amount closely, a long amount is cut short before it.
        platform::NodeRef amount = row.child(QStringLiteral("amount_txt"));
        // With the amount at 400 and "Dropped" at 600, the gap of 200 is under 230, so the cell is
        // narrowed to 188. A gap of 230 or more leaves the size alone.
        if (r.dropped() && look.droppedX - look.amountX < kAmountWidth)
            amount.setSize(look.droppedX - look.amountX - kCellGap, kRowHeight);
        // Caught here rather than by the outer step, so that a row whose mark fails is still added
        // with its texts, though without cards.
        try {
            markRow(display, look, row, won, lastHand);
            ready = true;
        } catch (const std::exception& e) {
            if (report) report(QStringLiteral("ERRORLOG: passingResult"), QString::fromUtf8(e.what()));
        }
        panel.adopt(std::move(row));
    });
    return ready;
}

}  // namespace

DrawnSheet drawResultSheet(platform::Display& display, const ResultsLook& look, const QString& name,
                           const ResultSheet& sheet, bool lastHand, const Report& report) {
    DrawnSheet drawn{display.create(QString::fromLatin1(kResultsAsset), name), {}};
    platform::Node& panel = drawn.panel;
    panel.gotoAndStop(look.faceState);
    // The panel stands with its rows even when its joker or its heading cannot be drawn.
    guardedStep(report, lastHand ? "ERRORLOG :openlasthandhistory" : "ERRORLOG :CallResultPanel", [&] {
        if (lastHand) panel.child(QStringLiteral("title_txt")).setText(QStringLiteral("Last hand"));
        if (sheet.jokerFace > 0) {
            // The sheet holds the face, which is the card code plus 2, so a face of 15 is turned
            // back into code 13.
            platform::Node joker =
                cardFace(display, sheet.jokerFace - rules::kFaceStateOffset, look.jokerScale);
            joker.setPosition(look.jokerAtFixedPlace ? look.jokerAt
                                                     : panel.child(QStringLiteral("HisJoker_mc")).position());
            panel.adopt(std::move(joker));
        }
        for (const char* line : {"HistoryGS1", "gameSectxt", "HistoryGS2"})
            panel.child(QString::fromLatin1(line)).setVisible(false);
        if (look.showsHandId) panel.child(QStringLiteral("HandIDtxt")).setText(sheet.handId);
    });
    // An empty winner equals no index, so then no row is marked. Rows that fail are left out of
    // cardRows: if the second of three fails, it holds 0 and 2.
    for (std::size_t i = 0; i < sheet.rows.size(); ++i)
        if (drawRow(display, look, panel, sheet.rows[i], static_cast<int>(i) + 1, sheet.winner == i,
                    sheet.wonAmount, lastHand, report))
            drawn.cardRows.push_back(i);
    return drawn;
}

SheetCards::SheetCards(platform::Display& display, const ResultsLook& look, platform::NodeRef panel,
                       const ResultSheet& sheet, std::vector<std::size_t> rows, Report report)
    : display_(display),
      look_(look),
      panel_(panel),
      sheetRows_(sheet.rows),
      rows_(std::move(rows)),
      report_(std::move(report)) {
    // The sheet's rows were copied above, so the caller may move or drop its sheet while cards are
    // still to come; display and look are held by reference and must outlive this object. With no
    // ready rows, no frame callback is asked for.
    if (pending()) frames_ = display.clock().everyFrame([this] { drawNext(); });
}

void SheetCards::drawNext() {
    // The index moves on before anything is drawn, so a row that fails is not tried again on the
    // next frame.
    const std::size_t i = rows_.at(next_++);
    // Cancelled before the last row is drawn, so the callback ends even if that drawing fails;
    // another call would run past the end of rows_.
    if (!pending()) frames_.cancel();
    const platform::NodeRef row = panel_.child(QStringLiteral("row%1").arg(i + 1));
    if (row) drawCards(display_, look_, row, sheetRows_.at(i), report_);
}

}  // namespace table::view

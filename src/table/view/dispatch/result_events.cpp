// The cases of a hand's end: each player's result row, the winner's amount that opens the results, the
// game's winner, the results' close button and the last hand's button.
#include "platform/json.h"
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace table::view {

void Rummy_View::rummydetails() {
    results_.takeRow(model_.getrummyINFOArray().value_or(QStringList()));
    // A player whose hand is handed in has no turn left to count down.
    if (st_.hand.youDeclared)
        for (const char* mark : {"blinktimer", "Circular_mc"})
            layout_.child(QString::fromLatin1(mark)).setX(kOffScreen);
    // The drops counted down during the hand give way to the server's count.
    st_.seating.Actual_Player_ingame = model_.getActual_Player_ingame();
}

void Rummy_View::winnerpointdetails() {
    const QStringList f = model_.getwinnerpointINFOArray().value_or(QStringList());
    const wire::Variant v = variant_.variant();
    if (v == wire::Variant::Pool) layout_.child(QStringLiteral("open_cards")).setVisible(false);
    if (v == wire::Variant::Pool || v == wire::Variant::Tournament) st_.round.isGmStart = false;
    // The amount shows in its shortest form (250.50 as 250.5); one that is no number, as it came.
    const std::optional<double> amount = platform::readNumber(f.value(1));
    results_.showResults(amount ? platform::printNumber(*amount) : f.value(1), nickAtSeat(f.value(2)));
    st_.round.actualGameStart = false;
    layout_.child(QStringLiteral("blinktimer")).gotoAndStop(1);
    const std::optional<int> winner = seatNamed(platform::readNumber(f.value(2)));
    if (winner && *winner == st_.seating.MySeatId) model_.PlaySND().newWinSound();
}

void Rummy_View::showwinnerdetails() {
    if (variant_.variant() == wire::Variant::Tournament) ClearTableData();
    results_.armGameEnd();
    if (endOfGame.showWinner) endOfGame.showWinner();
}

void Rummy_View::hidehistorygrid() {
    results_.hideResults();
}

void Rummy_View::openlasthandhistory() {
    results_.openLastHand();
}

QString Rummy_View::nickAtSeat(const QString& seatField) const {
    const std::optional<int> seat = seatNamed(platform::readNumber(seatField));
    if (!seat) return {};
    std::vector<SeatRecord> records = st_.seating.UserArray;
    if (records.empty()) records = seatRecords(model_.getplayerArray().value_or(QStringList()));
    for (const SeatRecord& r : records)
        if (r.SeatNo == *seat) return r.Nick;
    return {};
}

}  // namespace table::view

// The cases that carry a table from the end of one hand to its first turn: the countdown, the toss, the
// dealer, the hand number and a reshuffle.
#include <cmath>

#include "platform/failure.h"
#include "platform/json.h"
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace table::view {
namespace {

// A missing command becomes an empty list here instead of an exception. Reading a field with
// value() then gives an empty string, and each handler decides what that means.
QStringList stored(const std::optional<QStringList>& list) {
    return list.value_or(QStringList());
}

// Turns a field that names no seat into 0, which the callers below treat as "no seat".
int seatOrZero(const QString& text) {
    return seatNamed(platform::readNumber(text)).value_or(0);
}

}  // namespace

// Clears what the last hand left behind, refreshes the seats from the model's player list and then
// starts the countdown to the next hand. A round command without a usable time still does all of
// this, with a countdown of 0.
void Rummy_View::rounddetails() {
    const QStringList f = stored(model_.getroundArray());
    const wire::Variant v = variant_.variant();
    if (v == wire::Variant::Pool) edges_.showOpenCards();
    st_.hand.CallResultPanelFlag = false;
    if (buyIn_) buyIn_->newRound();
    st_.round.openCardListFlag = false;
    // The last hand's open card is no longer the pile's.
    openCard_ = {};
    // With the code forgotten as well, CheckOpenDeck has nothing to put back until a new open card
    // is known.
    openCode_.reset();
    if (v == wire::Variant::Point || v == wire::Variant::Tournament) edges_.disarmOpenCards();
    // The flag is cleared only together with the new seat arrangement; for a player who holds a
    // seat it stays set.
    if (v == wire::Variant::Pool && st_.round.isLastRound && st_.seating.MySeatId == 0) {
        seats_.SeatArrangement();
        st_.round.isLastRound = false;
    }
    // The field counts thousandths of a second: 15000 starts a countdown of 15.
    const double seconds = platform::readNumber(f.value(1)).value_or(0) / 1000;
    const QStringList players = stored(model_.getplayerArray());
    // The list has one leading entry before the players, so a size of 1 or less names nobody and
    // the records already held are kept.
    if (players.size() > 1) {
        st_.seating.UserArray = seatRecords(players);
        for (const SeatRecord& r : st_.seating.UserArray) {
            // The test is a negated >= so that an amount which cannot be compared, such as NaN,
            // counts as low too. With a limit of 100, chips of 100 keep the seat Seated, while
            // 99.5 makes it LowChips and skips the fill.
            const bool low = variant_.seatsHoldChips &&
                             !(platform::readNumber(r.Chips).value_or(kUnset) >= st_.facts.Min_Lmt_Table);
            if (low) {
                seats_.setState(r.SeatNo, SeatState::LowChips);
                continue;
            }
            seats_.setState(r.SeatNo, SeatState::Seated);
            seats_.fill(r);
        }
    }
    roundCountdown_.start(seconds);
    // Two players plus the leading entry make 3.
    const bool twoPlayers = players.size() == 3;
    if (v == wire::Variant::Deal || (v == wire::Variant::Point && twoPlayers))
        model_.PlaySND().newdeclareSound();
}

void Rummy_View::tosscard() {
    // The toss belongs to the coming hand: the table is reset for it first if the countdown has not.
    roundCountdown_.beforeToss();
    // That reset forgets the hand's players; the table's list in the model still names them.
    if (st_.seating.UserArray.empty()) {
        const QStringList players = stored(model_.getplayerArray());
        if (players.size() > 1) st_.seating.UserArray = seatRecords(players);
    }
    // Entries start at index 1. The one carrying "@" also names the starter: "2,17@2" becomes
    // "2:17@2", splits into "2" and "17@2", and gives seat 2, code 17 and starter 2. Without any
    // "@" the starter stays 0; with several, the last one counts.
    const QStringList f = stored(model_.getTossArray());
    std::vector<TossEntry> toss;
    int starter = 0;
    for (qsizetype i = 1; i < f.size(); ++i) {
        // A seat and its card are parted by ":" or by ",".
        const QStringList entry =
            QString(f.at(i)).replace(QLatin1Char(','), QLatin1Char(':')).split(QLatin1Char(':'));
        QString card = entry.value(1);
        const qsizetype at = card.indexOf(QLatin1Char('@'));
        if (at >= 0) {
            starter = seatOrZero(card.mid(at + 1));
            card = card.left(at);
        }
        const int seat = seatOrZero(entry.value(0));
        const int code = platform::wholeIntOf(platform::readNumber(card)).value_or(-1);
        // Codes run from 0 to 52 inclusive. One bad entry rejects the whole toss, and since the
        // hand's toss and starter are stored only after the loop, they keep their former values.
        if (seat == 0 || code < 0 || code > 52) throw std::out_of_range("toss entry names no seat or card");
        toss.push_back({seat, code});
    }
    st_.hand.TossArray = toss;
    st_.hand.starter = starter;
    toss_.TossToPlay(st_.hand.TossArray, starter, st_.seating.UserArray);
}

// A field that names no seat leaves the dealer button where it was.
void Rummy_View::Dealerdetails() {
    const int seat = seatOrZero(stored(model_.getdealerArray()).value(1));
    if (seat == 0) return;
    const QPointF at = seats_.seat(seat).position();
    layout_.child(QStringLiteral("DealerBtn")).setPosition(at + QPointF(-60, -30));
}

// Point tables print the id as a number and return early, so the alpha of HandNumberBox is set
// only for the other variants. Those show the id text as it came, with "#" before it at
// tournaments, where facts.handID is not updated.
void Rummy_View::handiddetails() {
    const QStringList f = stored(model_.gethandArray());
    const QString id = f.value(1);
    auto text = [this](const char* part, const QString& value) {
        layout_.child(QString::fromLatin1(part)).setText(value);
    };
    switch (variant_.variant()) {
        case wire::Variant::Point:
            st_.facts.handID = platform::readNumber(id).value_or(kUnset);
            text("HandNumberTxt", platform::printNumber(st_.facts.handID));
            text("PointValueTxt", platform::printNumber(st_.facts.Point_value_Table));
            text("tblNumberTxt", QString::number(model_.GetTABLEID()));
            layout_.child(QStringLiteral("LastGameCheckBox")).setVisible(true);
            layout_.child(QStringLiteral("lastGameInfo")).setVisible(true);
            edges_.showOpenCards();
            // A hand begins: chat comes on where the rules allow it.
            chat_.switchOn(settingsPanel_.control(QStringLiteral("ChatOnOff")));
            if (buyIn_) buyIn_->offerAddChipsWhenSeated();
            return;
        case wire::Variant::Deal:
        case wire::Variant::Pool:
            st_.facts.handID = platform::readNumber(id).value_or(kUnset);
            text("handID_txt", id);
            break;
        case wire::Variant::Tournament:
            text("handID_txt", QStringLiteral("#") + id);
            break;
    }
    layout_.child(QStringLiteral("HandNumberBox")).setAlpha(1);
}

// Every entry is a card code, the first included, unlike the toss list. All codes are checked
// before the deal starts, so a bad one throws with no card of the hand dealt.
void Rummy_View::playingcards() {
    const QStringList f = stored(model_.getcardsArray());
    std::vector<int> codes;
    for (const QString& text : f) {
        const int code = platform::wholeIntOf(platform::readNumber(text)).value_or(-1);
        if (code < 0 || code > 52) throw std::out_of_range("dealt hand holds no card");
        codes.push_back(code);
    }
    deal_.start(codes);
}

// Shows the cut card and then splits: a seated player gets the hand's badges renewed, while a
// watcher's table is brought into the running hand a second later by watcherData.
void Rummy_View::jokercard() {
    const wire::Variant v = variant_.variant();
    const std::optional<int> code = model_.getjokerNo();
    if (v == wire::Variant::Tournament) {
        layout_.child(QStringLiteral("GmStartMsg_mc")).gotoAndStop(1);
        layout_.child(QStringLiteral("tblinfotxt"))
            .setText(QStringLiteral("TID - %1 - %2 - %3 - %4 - %5")
                         .arg(QString::number(st_.facts.TournyID), st_.facts.MyUserName,
                              QString::number(model_.GetTABLEID()), st_.facts.table_name,
                              model_.getCurrRound().value_or(QString())));
    }
    // Thrown only after the tournament's table line is written, so that text appears even when the
    // cut card is missing.
    if (!code) throw std::out_of_range("the cut card is no card");
    const bool watching = st_.seating.Watcher;
    // Where the variant shows watchers the joker late, it is left to watcherData; everyone else
    // sees it at once.
    if (!watching || !variant_.watcherSeesJokerLate) deckRow_.DisplayJoker(*code);
    if (!watching) {
        rebadgeHand();
        return;
    }
    // Kept as the code plus 2, the same offset arrangedetails uses to turn a card face to its
    // frame: code 10 gives 12.
    st_.hand.tempJCardNo = *code + 2;
    st_.round.veryfirstround = false;
    watchtimeout_ = display_.clock().after(1000, [this] {
        // The step runs from the clock, after this handler has returned, so it needs its own
        // guard; a standard exception is reported under its own label.
        platform::guarded("watcherData", [this] {
            try {
                watcherData();
            } catch (const std::exception& e) {
                report(QStringLiteral("ERRORLOG :watcherData"), QString::fromUtf8(e.what()));
            }
        });
    });
}

// Brings a watcher's table from the toss to a hand in play. The toss cards go first, then joker,
// decks and open pile are laid, and the seats are redrawn last, once actualGameStart is set. The
// joker is read from the model again, and a missing one is skipped here instead of throwing.
void Rummy_View::watcherData() {
    toss_.clear();
    if (const std::optional<int> code = model_.getjokerNo()) deckRow_.DisplayJoker(*code);
    deckRow_.AllDeckonPos();
    CheckOpenDeck();
    edges_.showOpenCards();
    st_.round.actualGameStart = true;
    layout_.child(QStringLiteral("first_Move")).gotoAndStop(1);
    closedeckformation();
    seats_.StatusofPlayer();
}

// The open pile's top card back on a card layer that was wiped.
void Rummy_View::CheckOpenDeck() {
    // No code is held after rounddetails or comeBackinGame has reset it, and then the pile stays
    // empty.
    if (openCode_) ConversionCompleted(*openCode_);
}

void Rummy_View::reshuffleddetails() {
    st_.round.reshuffledFlag = true;
    // The closed deck shows no back until the refill, also none landing from another player's pick.
    stopDummyFlight();
    // Only the x position changes, so whatever brings this card back has to place it again.
    layout_.child(QStringLiteral("dummyCard")).setX(kOffScreen);
}

}  // namespace table::view

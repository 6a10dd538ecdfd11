// The cases of a table's first information: its details, the seat list, the sound switch, the balance
// and the server's liveness probe.
#include <algorithm>
#include <stdexcept>

#include "platform/json.h"
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace table::view {
namespace {

// QStringList::value yields an empty string past the end of the list, so a short command does not
// fail here. A field in which readNumber finds no number becomes kUnset.
double number(const QStringList& f, int i) {
    return platform::readNumber(f.value(i)).value_or(kUnset);
}
// NaN prints as empty text, so a label stays blank when its amount is not a number.
QString shortest(double v) {
    return std::isnan(v) ? QString() : platform::printNumber(v);
}
// Throws when nothing is stored. The handlers below call it first, so they stop before they change
// any state.
QStringList need(const std::optional<QStringList>& stored) {
    if (!stored) throw std::runtime_error("no such command stored");
    return *stored;
}

}  // namespace

// Field 1 is the capacity and field 2 the table name at every variant. From field 3 on the meaning
// depends on the variant, so each case reads its own positions.
void Rummy_View::tabletypeinfo() {
    const QStringList f = need(model_.gettabletypeArray());
    TableFacts& t = st_.facts;
    const wire::Variant v = variant_.variant();
    // The message panel closes on new table details, except at a Tournament table that is showing
    // one of these two messages.
    if (v != wire::Variant::Tournament ||
        !panels_.showsAnyOf({MsgState::DeclaredOrPromoted, MsgState::NotReloaded}))
        panels_.show(MsgState::None);
    t.CapacityofTable = number(f, 1);
    t.table_name = f.value(2);
    t.MyUserName = model_.getNickName();
    // Taken before the switch, so it holds the id the model had when the command came. The
    // Tournament case may change that id and reads it again.
    const QString tableId = QString::number(model_.GetTABLEID());
    auto text = [this](const char* part, const QString& value) {
        layout_.child(QString::fromLatin1(part)).setText(value);
    };
    switch (v) {
        case wire::Variant::Point:
            t.Min_Lmt_Table = number(f, 3);
            t.Max_Lmt_Table = number(f, 4);
            t.Point_value_Table = number(f, 5);
            t.Table_Rake_Percent = number(f, 6);
            t.Table_Max_Rake = number(f, 7);
            text("HandNumberTxt", shortest(t.handID));
            text("PointValueTxt", shortest(t.Point_value_Table));
            text("tblNumberTxt", tableId);
            text("tableNameTxt",
                 QStringLiteral("TABLE-ID : ") + tableId + QStringLiteral(" TABLE-NAME : ") + t.table_name);
            text("tblinfo_amtTxt", shortest(t.Min_Lmt_Table));
            break;
        case wire::Variant::Deal:
        case wire::Variant::Pool:
            t.EntryFee = number(f, 3);
            // An unreadable count becomes 0, while the amounts around it become kUnset.
            t.DealNum = platform::intOf(platform::readNumber(f.value(4))).value_or(0);
            t.Table_Rake_Percent = number(f, 5);
            t.Table_Max_Rake = number(f, 6);
            // The price is optional. A list of seven entries ends at index 6, and TablePrice then
            // keeps its earlier value, which the labels below still print.
            if (f.size() > 7) t.TablePrice = number(f, 7);
            text("handID_txt", {});
            if (v == wire::Variant::Deal) {
                text("entryFee", shortest(t.EntryFee));
                text("priceValue", shortest(t.TablePrice));
                text("TableID", tableId);
            } else {
                text("TblPrizeAmt", shortest(t.TablePrice));
                text("TblEntryFee", shortest(t.EntryFee));
                text("TblID", tableId);
                text("tableNameTxt", QStringLiteral("TABLE-ID : ") + tableId +
                                         QStringLiteral(" TABLE-NAME : ") + t.table_name);
            }
            break;
        case wire::Variant::Tournament: {
            t.EntryFee = number(f, 3);
            t.DealNum = platform::intOf(platform::readNumber(f.value(4))).value_or(0);
            t.TournyName = f.value(5);
            t.TournyPrice = f.value(6);
            t.TournyID = platform::intOf(platform::readNumber(f.value(7))).value_or(0);
            // The server names the tournament table this player now sits at.
            if (const auto id = platform::intOf(platform::readNumber(f.value(8)))) model_.setTABLEID(*id);
            // Read after setTABLEID, so the line shows the new table. When field 8 holds no number
            // the model keeps its id and that one is shown.
            const QString newId = QString::number(model_.GetTABLEID());
            text("tblinfotxt", QStringLiteral("TID - %1 - %2 - %3 - %4")
                                   .arg(QString::number(t.TournyID), t.MyUserName, newId, t.table_name));
            // Returning here also skips isTableLoaded, which this function sets for the other
            // variants only.
            return;  // a tournament lays out no seats here
        }
    }
    seats_.SeatArrangement();
    t.isTableLoaded = true;
}

// Applies a whole seat list. It first settles the player's own standing and the message panel,
// then fills the seats and finds the own seat, and last lays the table out for a watcher or a
// seated player. The later steps read the MySeatId and flags that the earlier ones leave, so their
// order matters.
void Rummy_View::tableinformation() {
    const QStringList f = need(model_.getplayerArray());
    const std::vector<SeatRecord> records = seatRecords(f);
    const wire::Variant v = variant_.variant();
    const bool point = v == wire::Variant::Point, deal = v == wire::Variant::Deal,
               pool = v == wire::Variant::Pool;
    Seating& s = st_.seating;
    const QString& me = st_.facts.MyUserName;
    // The own record is found by nickname, not by seat number, since MySeatId may still be that of
    // an earlier list.
    const auto own =
        std::find_if(records.begin(), records.end(), [&](const SeatRecord& r) { return r.Nick == me; });
    const bool mine = own != records.end();
    const std::size_t n = records.size();

    if (point) s.showAvtar.fill(false);
    if (point && n == 0) {
        s.MySeatId = 0;
        s.isSeatReserved = false;
    }
    // An empty list closes the Pool table's panel, but a lost link stays announced.
    if (pool && n == 0 && panels_.message() != MsgState::LinkLost) panels_.show(MsgState::None);
    s.UserArray = records;
    s.SeatArray.clear();
    s.PlayerArray.clear();
    // Gives up the own seat once after an unreserve, if the list no longer names the player. The
    // flag clears even when the player is still listed, so a later list cannot trigger it. Point
    // runs this before the message branches, Deal after them; the other variants do not run it
    // here.
    auto forgetUnlistedSeat = [&] {
        if (s.IAMSeatUnreserve && !mine) {
            s.MySeatId = 0;
            if (point) {
                s.isSeatReserved = false;
                s.OldAmountOnTable = 0;
            }
        }
        s.IAMSeatUnreserve = false;
    };
    if (point) forgetUnlistedSeat();

    // Exactly one of: alone, put out for missed turns, or a table of several.
    if (n == 1 && mine) {
        // While another player's show is on screen the show is still under way for this player.
        if (panels_.message() != MsgState::OtherDeclared) {
            st_.round.DeclareFlag = false;
            if (point) {
                panels_.show(MsgState::Alone);
                layout_.child(QStringLiteral("DealerBtn")).setX(kOffScreen);
            }
        }
        st_.round.openCardListFlag = false;
        if (point || v == wire::Variant::Tournament) edges_.disarmOpenCards();
    } else if (n == 1 && st_.round.threeTurnMisdFlag) {
        // The player becomes a watcher before the view is torn down and built again. The records
        // are a local copy, so the rest of this function can still use them.
        s.Watcher = true;
        if (!point) s.MySeatId = 0;
        disposeView();
        init();
    } else if (n >= 2) {
        // These messages outlast a new seat list. With two or more players any other closes, apart
        // from the two cases below.
        std::initializer_list<MsgState> kept = {
            MsgState::OtherDeclared, MsgState::DeclareNow,   MsgState::WaitRank, MsgState::WrongShow,
            MsgState::NotReloaded,   MsgState::OwnWrongShow, MsgState::Kept18,   MsgState::ResultReady};
        const bool keepAlone = !point && panels_.message() == MsgState::Alone;
        const bool keepCountdown = pool && panels_.message() == MsgState::Countdown;
        if (!panels_.showsAnyOf(kept) && !keepAlone && !keepCountdown) panels_.show(MsgState::None);
    }

    // The player was left out with too little balance and one other player remains. Point rebuilds
    // the whole view for a watcher; the other variants only give up the seat.
    if (n == 1 && !mine && st_.round.tableBalanceLow) {
        if (point) {
            s.Watcher = true;
            disposeView();
            init();
        } else {
            if (v != wire::Variant::Tournament) s.Watcher = true;
            s.MySeatId = 0;
        }
        panels_.show(MsgState::None);
    } else if (n >= 2 && st_.round.tableBalanceLow && v != wire::Variant::Tournament) {
        seats_.SeatArrangement();
    }
    if (deal) forgetUnlistedSeat();

    // This first pass still compares against the MySeatId from before this list; the loop below
    // brings it up to date.
    fillSeats(records, SeatState::Seated);
    for (const SeatRecord& r : records) {
        s.SeatArray.push_back(r.SeatNo);
        if (r.Nick != me) continue;
        s.MySeatId = r.SeatNo;
        // MyNewSeatId keeps the last real seat, so it survives MySeatId going back to 0.
        if (!point && s.MySeatId > 0) s.MyNewSeatId = s.MySeatId;
        if (point) s.myCredit = platform::readNumber(r.Chips).value_or(kUnset);
        if (r.OnTable == 1 && (r.InHand == 0 || r.InHand == 1)) st_.round.veryfirstround = false;
    }
    if (deal) {
        for (const SeatRecord& r : records)
            s.PlayerArray.push_back(r.Nick);
        // With one player left no hand can start.
        if (n == 1) roundCountdown_.stop();
        // Needs the MySeatId just set by the loop. Seats {3} with own seat 3 show Alone; {3, 5} or
        // an empty list close the panel. At Deal this replaces whatever the branches above chose.
        const bool alone = s.SeatArray.size() == 1 && s.SeatArray.front() == s.MySeatId;
        panels_.show(alone ? MsgState::Alone : MsgState::None);
    }
    // Records come in the order of the list; SeatArray is kept in rising seat order.
    std::sort(s.SeatArray.begin(), s.SeatArray.end());
    s.Actual_Player_ingame = model_.getActual_Player_ingame();

    const double capacity = st_.facts.CapacityofTable;
    // A MySeatId of 0 means the player has no seat. The table for two goes by the model's count of
    // players in the game, the table for six by the number of records.
    if (s.Actual_Player_ingame == 2 && capacity == 2 && s.MySeatId == 0) {
        laySeatsOnFullTable(2);
    } else if (n == 6 && capacity == 6 && s.MySeatId == 0) {
        laySeatsOnFullTable(6);
    } else if (s.MySeatId == 0) {
        s.Watcher = true;
        if (pool) {
            // isLastRound holds this back for one list. With both flags set, this list only lays
            // out the seats below and clears isLastRound; the next one marks the game as started
            // and disables the seats.
            if (st_.round.isGmStart && !st_.round.isLastRound) {
                st_.round.actualGameStart = true;
                DisableAllSeat();
            }
            if (st_.round.isLastRound) {
                seats_.SeatArrangement();
                st_.round.isLastRound = false;
            }
        }
        if (point || !st_.round.tableBalanceLow) seats_.StatusofPlayer();
    } else {
        s.Watcher = false;
        // Filled again because MySeatId is now current, which decides whose low seat offers the
        // way back. At Point a started game also turns the seats to Playing.
        fillSeats(records, point && st_.round.actualGameStart ? SeatState::Playing : SeatState::Seated);
        if (mine) {
            // The own record can be missing although MySeatId is set, so own is read only under
            // mine.
            if (point) s.OldAmountOnTable = platform::readNumber(own->Chips).value_or(0);
            // OnTable and InHand together pick the layout: 1 and 1 places the players, 1 and 0
            // does so without the drop button and its shadow, 0 and 0 makes the player a watcher.
            // Any other pair changes nothing here.
            if (own->OnTable == 1 && own->InHand == 1) {
                seats_.PlayerPositions();
            } else if (own->OnTable == 1 && own->InHand == 0) {
                seats_.PlayerPositions();
                layout_.child(QStringLiteral("scorepanel/btnDropGame")).setVisible(false);
                layout_.child(QStringLiteral("scorepanel/") + QString::fromLatin1(variant_.dropShadow))
                    .setVisible(false);
            } else if (own->OnTable == 0 && own->InHand == 0) {
                s.Watcher = true;
                seats_.StatusofPlayer();
                if (st_.round.actualGameStart) seats_.PlayerPositions();
            }
        }
    }
    seats_.StatusofPlayer();
    avatars_.showPlayerAvatar();
}

// Each record's seat shows its player and chips as `seated`; at a table whose seats hold chips, a seat
// short of the table's minimum shows so, and the player back at a bought seat short of chips is offered
// the way back.
void Rummy_View::fillSeats(const std::vector<SeatRecord>& records, SeatState seated) {
    // Reads MySeatId and isSeatReserved, so the caller's order counts. This function only shows
    // the return button and never hides it.
    const Seating& s = st_.seating;
    for (const SeatRecord& r : records) {
        seats_.fill(r);
        // With a minimum of 100, a seat with 80 chips is low and one with exactly 100 is not.
        const bool low = variant_.seatsHoldChips &&
                         platform::readNumber(r.Chips).value_or(kUnset) < st_.facts.Min_Lmt_Table;
        seats_.setState(r.SeatNo, low ? SeatState::LowChips : seated);
        if (low && r.SeatNo == s.MySeatId && s.isSeatReserved)
            layout_.child(QStringLiteral("btnIMBack")).setVisible(true);
    }
}

// A full table seen by a watcher: every seat holder at its home place.
void Rummy_View::laySeatsOnFullTable(int count) {
    st_.seating.Watcher = true;
    for (int seat = 1; seat <= count; ++seat) {
        seats_.setState(seat, SeatState::Seated);
        // At a table for two, seat 2 goes to place 4; every other seat goes to the place of its
        // own number.
        seats_.place(seat, count == 2 && seat == 2 ? 4 : seat);
    }
    // Comes after the loop, so that LowChips can replace the Seated state just set.
    fillSeats(st_.seating.UserArray, SeatState::Seated);
    if (waitingList_) waitingList_->offer();
    seats_.StatusofPlayer();
}

void Rummy_View::updateSound() {
    const bool on = model_.getSNDStatus();
    // Frame 1 is sound on, frame 2 sound off. A layout without the button skips this, and the
    // setting below is stored all the same.
    if (platform::NodeRef button = layout_.child(QStringLiteral("soundButton")))
        button.gotoAndStop(on ? 1 : 2);
    st_.settings.SoundFlag = on;
}

void Rummy_View::bankdetails() {
    const QStringList f = need(model_.getbankINFOArray());
    // Stored before the buy-in is told of the balance.
    st_.round.Mymain_Balance = number(f, 2);
    if (buyIn_) buyIn_->balance();
}

// Only a Point table answers, with the player's name as the one field.
void Rummy_View::tangoinfodetails() {
    if (variant_.variant() == wire::Variant::Point)
        sendCommand(QStringLiteral("CHARLIE"), {st_.facts.MyUserName});
}

}  // namespace table::view

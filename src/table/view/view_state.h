#pragma once
// The table screen's state, grouped by how long it lives: facts of the table, who sits where, the flags
// that carry across hands, and the settings. Each concern reads and writes the groups it is handed.

#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "table/view/hand/hand.h"
#include "table/view/seats/seat_places.h"

namespace table::view {

inline constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

// One seat holder of the table information: seat, name, chips at the seat and the three flags.
struct SeatRecord {
    int SeatNo = 0;
    QString Nick;
    QString Chips;
    double OnTable = 0;
    double InHand = 0;
    QString Connected;
};

// The records of a TBLINFO; a record whose seat is not 1 to 6 is refused, since it would name no seat.
std::vector<SeatRecord> seatRecords(const QStringList& tblinfo);

// The seat a number from the wire names, when it is a whole number from 1 to 6.
std::optional<int> seatNamed(std::optional<double> number);

// Facts of the table, written by its details and kept across hands.
struct TableFacts {
    double CapacityofTable = kUnset;
    QString table_name;
    QString MyUserName;
    double Min_Lmt_Table = kUnset;
    double Max_Lmt_Table = kUnset;
    double Point_value_Table = kUnset;
    double Table_Rake_Percent = kUnset;
    double Table_Max_Rake = kUnset;
    double EntryFee = kUnset;
    int DealNum = 0;
    double TablePrice = 0;
    QString TournyName;
    QString TournyPrice;
    int TournyID = 0;
    double handID = 0;
    bool isTableLoaded = false;
    // "R" real money, "P" play money, as the model gave it at the last set-up.
    QString moneyType;
};

// Who sits where, from the latest table information.
struct Seating {
    double MySeatId = 0;
    double MyNewSeatId = 0;
    bool Watcher = true;
    bool IAMSeatUnreserve = true;
    double Actual_Player_ingame = 0;
    std::vector<SeatRecord> UserArray;
    std::vector<int> SeatArray;
    std::vector<QString> PlayerArray;
    // Seat n's avatar picture has been fetched.
    std::array<bool, kSeats + 1> showAvtar{};
    // Point: the seat is bought into, and the chips on the table.
    bool isSeatReserved = false;
    double OldAmountOnTable = 0;
    double myCredit = kUnset;
    bool ownSeat(const SeatRecord& r, const QString& me) const { return r.Nick == me; }
};

// Flags that carry across hands until the operations that own them change them.
struct RoundFlags {
    bool actualGameStart = false;
    bool veryfirstround = true;
    bool DeclareFlag = false;
    bool openCardListFlag = false;
    bool threeTurnMisdFlag = false;
    bool tableBalanceLow = false;
    bool isGmStart = false;
    bool isLastRound = false;
    // Deal and Pool: a tie round is played without this player, so no seat is offered meanwhile.
    bool tieRound = false;
    // The game connection is down; the deal builds no faces meanwhile.
    bool isSocketDisconnected = false;
    // A reshuffle was announced: the next open deck refills the closed deck.
    bool reshuffledFlag = false;
    double waitRank = 0;
    bool requestBank = false;
    double Mymain_Balance = kUnset;
};

// The turn as the last TURN and EXTRATIME commands gave it.
struct TurnRecord {
    QStringList turnArray;
    QStringList extratimeArray;
};

// One seat's toss card: the seat and the card code.
struct TossEntry {
    int SeatNo = 0;
    int CardId = 0;
};

// Flags of the running hand; replaced whole when the table is cleared.
struct HandFlags {
    // The wild rank (2 to 14, aces for a cut printed joker; 0 before the cut) and the cut card's face.
    int JCardNo = 0;
    rules::WildRank wild() const { return JCardNo >= 2 ? rules::WildRank(JCardNo) : rules::WildRank(); }
    int tempJCardNo = 0;
    // The toss of this hand; the seat that starts it.
    std::vector<TossEntry> TossArray;
    int starter = 0;
    bool MyTurnActive = false;
    bool CardThrown = false;
    bool DropFlag = false;
    int currentTurn = 0;
    bool myDrop = false;
    bool CallResultPanelFlag = false;
    bool validlyDeclared = false;
    // The player's cards, the next identity to give a card, each group's meld verdicts and the points.
    Hand cards;
    CardKey nextKey = 1;
    // The open pile holds only the first card turned up after the deal; no open pile has come yet.
    bool veryfirst = true;
    bool tempVeryFirst = true;
    std::array<rules::MeldFlags, kGroups> melds{};
    int TotalPoints = 0;
    int TotalCardsWithYou = 0;
    // The card offered on the finish slot and the group it came from, while the question is open.
    std::optional<HandCard> finishCard;
    int finishFrom = 0;
    bool FinishPopupQuestion = false;
    // The player's hand is handed in: declared, dropped, or the time to declare ran out.
    bool youDeclared = false;
    // Every other player has left the hand by a drop: the player's show goes to all.
    bool FoolishlyDroped = false;
    // Cards on the open pile as the server last sent it; the turn's pick has been asked for; a
    // declaration froze the hand, which no regroup may enable again this hand.
    int openPileSize = 0;
    bool pickSent = false;
    bool frozen = false;
};

struct ViewSettings {
    int ThemeNo = 1;
    bool SoundFlag = true;
    bool vibrate = false;
    bool ChatFlag = false;
    bool ReloadFlag = false;
    // The server's chat permissions, "Y" or "N"; all "Y" until it sends them.
    QString IsPlayerChatBanned = QStringLiteral("Y");
    QString BlockRoomChat = QStringLiteral("Y");
    QString AllowWatcherChat = QStringLiteral("Y");
    // Whether this player may chat now.
    bool chatAllowed(bool watcher) const {
        const QString no = QStringLiteral("N");
        return IsPlayerChatBanned == no && BlockRoomChat == no &&
               (!watcher || AllowWatcherChat == QStringLiteral("Y"));
    }
};

struct ViewState {
    TableFacts facts;
    Seating seating;
    RoundFlags round;
    TurnRecord turn;
    HandFlags hand;
    ViewSettings settings;
};

}  // namespace table::view

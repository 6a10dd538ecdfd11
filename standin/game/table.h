#pragma once
// One table of a game server: its seats and watchers, and the hands it deals and judges. People reach it
// through their connections, bots through the same moves; every change is told to everyone at the table
// in the order the client relies on.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/cards.h"
#include "game/games.h"
#include "game/random.h"
#include "game/table_kind.h"
#include "platform/clock.h"
#include "table/rules/wild.h"

namespace standin::game {

// Whoever listens at a table: a person's game connection.
class Listener {
  public:
    virtual ~Listener() = default;
    virtual void send(const QString& command) = 0;
};

// The fixed details of a table.
struct TableSetup {
    QString id;
    wire::Variant variant = wire::Variant::Point;
    QString name;
    int maxPlayers = 6;
    double pointValue = 0;  // Point
    double minLimit = 0;    // Point: the least and most chips to buy in with
    double maxLimit = 0;
    double entryFee = 0;  // Deal, Pool, Tournament
    int dealCount = 0;    // Deal and Tournament: the hands of a game
    int poolType = 0;     // Pool: 101 or 201
    bool realMoney = false;
    double rakePercent = 10;
    double maxRake = 50;
    QString tournamentId;  // Tournament
    QString tournamentName;
    double tournamentPrize = 0;
};

enum class Phase { Waiting, Countdown, Playing, Declaring, Arranging, Results, Offer, SplitVote, Over };

struct Player {
    QString nick;
    bool bot = false;
    Listener* link = nullptr;  // none for a bot or a person whose link is down
    double chips = 0;          // Point: money on the table; Deal and Tournament: the game's chips
    int score = 0;             // Pool: points so far in the game
    bool inHand = false;
    bool dropped = false;
    bool declared = false;
    bool wrongShow = false;   // out of the hand by a show found wrong; the results show what it declared
    bool eliminated = false;  // Pool: over the limit
    bool away = false;        // Tournament: the turns ran out; they pass quickly until the player is back
    bool leaving = false;     // left in the middle of a hand; the seat is freed when it is settled
    bool autoReload = false;
    bool satOut = false;  // Point: chose to sit out rather than reload; keeps the seat until chips come
    bool pickedThisTurn = false;
    bool pickedThisHand = false;
    int missedTurns = 0;
    platform::Millis reloadAskedUntil =
        0;  // Point: the reload asked for before the next hand may come till then
    int extraLeft = 0;
    int handPoints = 0;
    Cards hand;
    Groups groups;  // the hand as the player last grouped it
    std::vector<int> dealScores;
};

class Table {
  public:
    Table(TableSetup setup, Accounts& accounts, platform::Clock& clock, std::uint64_t seed);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const TableSetup& setup() const { return setup_; }
    Phase phase() const { return phase_; }

    // A connection joined (JOINTBL): the table's details and seats, and a running hand for its player.
    void join(Listener* link, const QString& nick);
    // The connection closed or left. A seated player keeps the seat; the turns run out while the link is
    // down, and three missed in a row give the seat up (at a tournament, the player is away instead).
    void drop(Listener* link);
    // A command from a joined connection.
    void command(Listener* link, const QStringList& fields);

    // The operator disables the table: everyone at it is told and sent away, and the people's seats are
    // given up. The bots stay.
    void disable();

    // A bot takes a free seat; false when there is none.
    bool seatBot(const QString& nick);
    // Tournament: the players, people and bots, who sit down for the game that starts now.
    void startTournament(const QStringList& people, const QStringList& bots);
    std::function<void(const QStringList& finishOrder)> onTournamentOver;

    TableRow row() const;
    int freeSeats() const;
    // Every card of the shoe is in exactly one place: the closed deck, the open pile, a hand, the cut
    // card or the finish slot.
    bool cardsConserved() const;
    // The cards a seated player holds in the running hand; none when the player has no seat.
    std::optional<Cards> handOf(const QString& nick) const;
    // The cards of a seated player still in the running hand: what a return to the table brings back.
    std::optional<Cards> runningHandOf(const QString& nick) const;
    // The phase, the seats with their chips and flags, the seats held for someone and the people
    // watching, in one line: for a report of what a table was doing when something went wrong.
    QString describe() const;

    // The moves, checked as the server checks every player's; false when refused.
    bool pick(int seatNo, bool fromOpen);
    bool discard(int seatNo, int code);
    bool finish(int seatNo, int code);
    bool declare(int seatNo, const Groups& groups);
    bool dropHand(int seatNo, const Groups& groups);
    void reportGroups(int seatNo, const Groups& groups);

  private:
    struct Watcher {
        Listener* link;
        QString nick;
    };

    Player* player(int seatNo);
    int seatOf(const QString& nick) const;
    int seatOf(Listener* link) const;
    QString nickOf(Listener* link) const;
    std::vector<int> seatsInHand() const;
    std::vector<int> seatsTaken() const;
    int humansSeated() const;

    void broadcast(const QString& word, const QStringList& fields = {});
    void sendTo(Listener* link, const QString& word, const QStringList& fields = {});
    void sendToSeat(int seatNo, const QString& word, const QStringList& fields = {});
    // Stops speaking to a link: it is no longer at the table, and a seat it held has no link. Returns
    // that seat, 0 for none.
    int forget(Listener* link);
    QStringList tableDetails() const;
    QStringList tableInfo() const;
    void sendTableInfo();
    void sendRunningHand(Listener* link, int seatNo);
    bool seatCommand(Listener* link, const QString& word, const QStringList& fields);
    void handCommand(Listener* link, const QString& word, const QStringList& fields);

    // Seats (table_seats.cpp).
    void requestSeat(Listener* link, const QStringList& fields);
    void takeCredit(Listener* link, const QStringList& fields);
    void reloadCredit(Listener* link, const QStringList& fields);
    void releaseReservation(int seatNo);
    void unseat(int seatNo);
    // A game that a player left between its hands ends when it can go on no more: no person is left to
    // play for, or fewer than two players. Left running, it would keep the table closed to newcomers.
    void endGameLeftBehind();
    void joinWaitingList(Listener* link, bool join);
    void rejoin(Listener* link, const QStringList& fields);
    bool seatPerson(Listener* link, const QString& nick, int seatNo);
    void chat(Listener* link, const QStringList& fields);
    // A chat line that is an instruction to the operator, for trying out what the client does when its
    // stay at a table ends; false when the line is plain chat.
    bool operatorControl(Listener* link, const QString& text);
    // Ends a person's stay at the table: the seat, if any, is given up and the link hears no more.
    void sendAway(Listener* link);
    // Point: a player left below the table's least who neither reloaded nor sat out gives the seat up.
    void reloadWindowOver(int seatNo, const QString& nick);
    // Point: asks a seat short of chips to reload before the next hand, within the time left to it.
    void askForReload(int seatNo);

    // Hands (table_hand.cpp).
    void considerStart();
    void startCountdown();
    void cancelCountdown();
    void startHand();
    void deal();
    void startTurn(int seatNo);
    void nextTurn();
    void turnRanOut(int seatNo, bool extraUsed);
    int nextSeatInHand(int after) const;
    void refillClosedDeck();
    void sendOpenDeck();
    QStringList awaySeats() const;
    void useExtraTime(Player& p);
    // The card a player in turn with 14 cards gives up, taken out of the hand; none when the move is refused.
    Player* cardLeavingTurn(int seatNo, int code);
    void continueAfterLeaving(int seatNo);

    // Shows, drops and results (table_show.cpp).
    void openDeclaration(int seatNo);
    void judgeShow(int seatNo, const Groups& groups);
    void wrongShow(int seatNo);
    void startArranging(int seatNo);
    void arrangingOver();
    void forceDeclarations();
    int dropPoints(const Player& p) const;
    void outOfHand(int seatNo, int points);
    void endHand(int winnerSeat);
    std::map<int, double> settle(int winnerSeat, const std::vector<int>& dealt);
    void afterHand();

    // Games of several hands (table_game.cpp).
    bool gameIsOver() const;
    void endGame();
    void offerPlayAgain(int winnerSeat);
    void offerRejoins();
    // Pool: the offer to buy back into the game, at one more than the highest score still in it.
    void sendRejoinOffer(int seatNo);
    // Pool: an offer made to the seat that can still be taken.
    bool rejoinOpen(int seatNo) const;
    void askForSplit(Listener* link);
    void voteSplit(Listener* link, const QString& vote);
    void finishSplit(bool agreed);
    void sendScoreboard();
    void resetGame();
    double prize() const;

    // Bots (table_bots.cpp).
    void botTurn(int seatNo);
    void botDeclareAfterShow(int seatNo);
    void scheduleBot(int seatNo, std::function<void()> move);

    TableSetup setup_;
    const TableKind& kind_;
    Accounts& accounts_;
    platform::Clock& clock_;
    Random random_;

    std::array<std::optional<Player>, 6> seats_;
    std::vector<Watcher> watchers_;  // every joined connection, seated or not
    std::array<QString, 6> reservedFor_;
    std::array<platform::Pending, 6> reservationEnds_;
    std::vector<QString> waitingList_;

    Phase phase_ = Phase::Waiting;
    Cards closed_;
    Cards open_;
    int cut_ = -1;
    std::optional<int> finishCard_;
    Cards dead_;  // the hands of players who left in the middle of a hand
    rules::WildRank wild_;
    int dealer_ = 0;
    int turn_ = 0;
    int declarer_ = 0;
    int handId_ = 0;
    int dealsInGame_ = 0;
    bool gameRunning_ = false;
    platform::Millis turnStarted_ = 0;
    platform::Millis handStarts_ = 0;  // when the counted-down hand is dealt
    bool extraRunning_ = false;
    platform::Millis extraStarted_ = 0;
    platform::Pending turnTimer_;  // the running turn's, declaration's or arrangement's time
    std::vector<int> splitYes_;
    std::vector<int> rejoinOffered_;
    // Point: people whose seat went while their link was down, told why when they come back.
    QStringList lostOnPoorNetwork_;

    platform::Scope handScope_;  // deal steps, turn timers and bots' moves of the running hand
    platform::Scope tableScope_;
};

}  // namespace standin::game

#pragma once
// One open table's model. It owns the table's game connection and sounds, starts the connection a
// second after it is made, keeps the fields of every command the server sends, and raises a notification
// for each. The view reads the stores through the getters while it handles the notification: the next
// command of the same word replaces the store with a new list, so a list handed out never changes.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "link/game_connection.h"
#include "platform/clock.h"
#include "platform/signal.h"
#include "table/core/model_events.h"
#include "table/core/notices.h"
#include "table/core/play_sound.h"
#include "table/core/variant.h"

namespace table {

// The stores of single server commands, each the last command of its word split into fields.
enum class Store {
    TableType,
    Players,
    Credit,
    Bank,
    SeatUnreserved,
    Error,
    WaitRank,
    LoggedOut,
    SeatReserved,
    SeatReservedRes,
    SeatOut,
    Chat,
    ChatSettings,
    Disconnect,
    Connect,
    Rejoin,
    PlayerBack,
    PlayerAway,
    Toss,
    Dealer,
    Round,
    Group,
    Hand,
    Reshuffle,
    Cards,
    Turns,
    ExtraTime,
    TimeoutCard,
    OpenCards,
    RespCard,
    ThrownCard,
    Declare,
    Arrange,
    Drop,
    Timeout,
    ArrangeTimeout,
    Rummy,
    WinnerPoint,
    ShowWinner,
    Scoreboard,
    kCount
};

class Rummy_Model : public Notices {
  public:
    static constexpr platform::Millis kStartDelay = 1000;
    static constexpr int kSeats = 6;
    using Record = std::optional<QStringList>;  // none until the first command of its word

    Rummy_Model(const TableVariant& variant, platform::Clock& clock, platform::Network& network,
                const wire::CipherKeys& keys, std::unique_ptr<SoundOutput> sound = nullptr);
    Rummy_Model(const Rummy_Model&) = delete;
    Rummy_Model& operator=(const Rummy_Model&) = delete;

    const TableVariant& variant() const { return variant_; }
    Rummy_PlaySound& PlaySND() { return sound_; }
    wire::Rummy_GMSocketConnection& GMsocket() { return socket_; }
    // Whether the start is still to come.
    bool startPending() const { return start_.active(); }

    // Identity of the table and the player, set by the table's root before the start. The connection
    // receives them once, at the start.
    void setNickName(const QString& v) { nickName_ = v; }
    void setGMMType(const QString& v) { moneyType_ = v; }
    void setGMIP(const QString& v) { host_ = v; }
    void setGMPORT(int v) { port_ = v; }
    void setGMID(int v) { gameId_ = v; }
    void setTABLEID(int v) { tableId_ = v; }
    void setPlayerIP(const std::optional<QString>& v) { playerIp_ = v; }
    void setTrmntID(int v) { tournamentId_ = v; }
    QString getNickName() const { return nickName_; }
    QString getGMMType() const { return moneyType_; }
    int GetTABLEID() const { return tableId_; }

    // Loads the table's sounds and hands them the sound switch.
    void StartSound();
    bool getSNDStatus() const { return soundOn_; }

    // Player actions: a button name, a command text composed by the view, leaving after a game, the
    // own turn.
    void setButton(const QString& buttonName);
    void SetSendCMD(const QString& CMD);
    void KickoutPlayer();
    void DispatchTurn();
    int getReqSeatNo() const { return reqSeatNo_; }
    std::optional<QString> getAllCommand() const { return lastCommand_; }
    std::optional<QString> getserverCommand_A() const { return lastServerText_; }

    // Detaches from the connection and empties the stores that do not outlive the table.
    void disposeModel();

    // Single values.
    int getUser_on_table() const { return onTable_; }
    int getActual_Player_ingame() const { return inHand_; }
    std::optional<int> getjokerNo() const { return jokerCard_; }
    std::optional<QString> getCurrRound() const { return round_; }
    std::optional<int> getWatcherSeatINFO() const { return watcherSeat_; }
    std::optional<QString> creditreloadArray() const { return reloadWith_; }
    // How the server ended the player's stay: 0 logged out, 1 suspended, 2 the game disabled; none
    // while the stay goes on.
    std::optional<int> getStayEndStatus() const { return stayEnd_; }

    // Discards per seat, oldest first. The view records the player's own discards as it sends them and
    // empties all six whenever it sets itself up again; the server's report of a discard the view has
    // recorded is that same discard, not another.
    void showDiscardedCards(int seatId, int cardId);
    QList<int> getthrowncardINFOArray(int seat) const;
    void clearDiscards() {
        discards_ = {};
        unreported_ = {};
    }

    Record store(Store s) const { return stores_[index(s)]; }
    Record gettabletypeArray() const { return store(Store::TableType); }
    Record getplayerArray() const { return store(Store::Players); }
    Record getbankINFOArray() const { return store(Store::Bank); }
    Record getseatunreservedINFOArray() const { return store(Store::SeatUnreserved); }
    Record geterrorINFOArray() const { return store(Store::Error); }
    Record getwaitrankINFOArray() const { return store(Store::WaitRank); }
    Record getloggedoutINFOArray() const { return store(Store::LoggedOut); }
    Record getseatreservedINFOArray() const { return store(Store::SeatReserved); }
    Record getseatreservedresINFOArray() const { return store(Store::SeatReservedRes); }
    Record seatOutNum() const { return store(Store::SeatOut); }
    Record getchatmessageINFOArray() const { return store(Store::Chat); }
    Record fetchChatSettings() const { return store(Store::ChatSettings); }
    Record getDisconnectPlyrINFO() const { return store(Store::Disconnect); }
    Record getConnectPlyrINFO() const { return store(Store::Connect); }
    Record getrejoinINFOArray() const { return store(Store::Rejoin); }
    Record getplyrBackINFO() const { return store(Store::PlayerBack); }
    Record getplyrAwayINFO() const { return store(Store::PlayerAway); }
    Record getTossArray() const { return store(Store::Toss); }
    Record getdealerArray() const { return store(Store::Dealer); }
    Record getroundArray() const { return store(Store::Round); }
    Record getgroupArray() const { return store(Store::Group); }
    Record gethandArray() const { return store(Store::Hand); }
    // The hand to deal, as card codes in text.
    Record getcardsArray() const { return store(Store::Cards); }
    Record getturnsINFOArray() const { return store(Store::Turns); }
    Record getextratimeINFOArray() const { return store(Store::ExtraTime); }
    Record gettimeoutcardINFOArray() const { return store(Store::TimeoutCard); }
    // The open pile as card codes in text, top card last.
    Record getopencardINFOArray() const { return store(Store::OpenCards); }
    Record getrespcardINFOArray() const { return store(Store::RespCard); }
    Record getthrowncardINFOArray() const { return store(Store::ThrownCard); }
    Record getdeclareINFOArray() const { return store(Store::Declare); }
    Record getarrangeINFOArray() const { return store(Store::Arrange); }
    Record getdropINFOArray() const { return store(Store::Drop); }
    Record getrummyINFOArray() const { return store(Store::Rummy); }
    Record getwinnerpointINFOArray() const { return store(Store::WinnerPoint); }
    Record getshowwinnerINFOArray() const { return store(Store::ShowWinner); }
    Record getScoreboardINFO() const { return store(Store::Scoreboard); }

  private:
    struct Wiring;
    using Handler = void (Rummy_Model::*)(const Wiring&, const wire::SocketEvent&);
    // One link event the model listens to: which tables have it, and what its handler keeps and raises.
    struct Wiring {
        const QString& linkEvent;
        unsigned variants;
        Handler handler;
        Store store;
        const char* entry;
        const QString& notice;
    };
    struct StoreRule {
        Store store;
        bool emptyAtStart;  // else absent
        unsigned keptByDisposal;
    };
    static const std::vector<Wiring>& wiring();
    static const std::vector<StoreRule>& storeRules();
    static constexpr std::size_t index(Store s) { return static_cast<std::size_t>(s); }

    void LoadGMVar();
    void subscribe();
    void handle(const Wiring& w, const wire::SocketEvent& e);
    void put(Store s, QStringList fields) { stores_[index(s)] = std::move(fields); }

    // Handlers of link events.
    void keepRecord(const Wiring& w, const wire::SocketEvent& e);
    void notifyOnly(const Wiring& w, const wire::SocketEvent& e);
    void tableInfo(const Wiring& w, const wire::SocketEvent& e);
    void seatOut(const Wiring& w, const wire::SocketEvent& e);
    void reloadWith(const Wiring& w, const wire::SocketEvent& e);
    void reloadForNewRound(const Wiring& w, const wire::SocketEvent& e);
    void watcherSeat(const Wiring& w, const wire::SocketEvent& e);
    void joker(const Wiring& w, const wire::SocketEvent& e);
    void cards(const Wiring& w, const wire::SocketEvent& e);
    void group(const Wiring& w, const wire::SocketEvent& e);
    void openDeck(const Wiring& w, const wire::SocketEvent& e);
    void thrownCard(const Wiring& w, const wire::SocketEvent& e);
    void socketDisconnected(const Wiring& w, const wire::SocketEvent& e);
    void serverText(const Wiring& w, const wire::SocketEvent& e);
    void cashout(const Wiring& w, const wire::SocketEvent& e);

    // Button actions the model takes itself.
    void toggleSound();
    void leaveTable();

    const TableVariant& variant_;
    Rummy_PlaySound sound_;
    wire::Rummy_GMSocketConnection socket_;
    platform::Pending start_;
    platform::Subscriptions links_;

    QString nickName_;
    QString moneyType_;
    QString host_;
    int port_;
    int gameId_;
    int tableId_ = 0;
    std::optional<QString> playerIp_;
    int tournamentId_ = 0;

    bool soundOn_ = true;
    int reqSeatNo_ = 0;
    std::optional<QString> lastCommand_;
    std::optional<QString> lastServerText_;

    int onTable_ = 0;
    int inHand_ = 0;
    std::optional<int> jokerCard_;
    std::optional<QString> round_;
    std::optional<int> watcherSeat_;
    std::optional<QString> reloadWith_ = QString();
    std::optional<int> stayEnd_;

    std::array<Record, static_cast<std::size_t>(Store::kCount)> stores_;
    std::array<QList<int>, kSeats> discards_;
    // The view's own records the server has not reported yet.
    std::array<QList<int>, kSeats> unreported_;
};

}  // namespace table

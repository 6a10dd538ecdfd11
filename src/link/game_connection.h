#pragma once
// One table's connection to its game server. It joins the table on every connect, retries a lost
// connection every 10 seconds until the table is left, sends the player's commands, and turns received
// commands into events for the table model.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "link/cipher.h"
#include "link/frames.h"
#include "link/socket_event.h"
#include "link/variant.h"
#include "platform/clock.h"
#include "platform/signal.h"
#include "platform/tcp.h"

namespace wire {

class Rummy_GMSocketConnection : public EventSource {
  public:
    static constexpr platform::Millis kRetryPeriod = 10000;
    static constexpr platform::Millis kConnectTimeout = 10000;

    enum class State { Idle, Connecting, Failed, Joined };

    Rummy_GMSocketConnection(const VariantLink& variant, platform::Clock& clock, platform::Network& network,
                             const CipherKeys& keys);
    ~Rummy_GMSocketConnection();

    const VariantLink& variant() const { return variant_; }

    // Set by the table model before the first connect.
    QString UName;
    int TableID = 0;
    QString MType = QStringLiteral("P");
    int TrmntID = 0;
    QString GM_IP_ADDRESS;
    int GameServerPort = 0;
    // The player's address for JOINTBL; the table never learns it, so it travels as "null".
    std::optional<QString> PlayerIP;
    // Whether the frame reader may raise LOG (ignored where the variant always raises it).
    bool isAllowedLog = false;
    // The end-of-stay status carried by the cash-out event.
    int COstatus = 0;

    int GameID() const { return variant_.gameId; }

    void newGameSocketConnection();
    // Sends one command text as a frame, only while connected. False when it was dropped.
    bool SendData(const QString& cmd);
    // Leaves the table: the logout command (while connected), then closes for good.
    void CashoutURL();
    // The confirmed leaving of a Point table.
    void removeViewOnCashout();
    // Logged out by the server: closes for good without a word to it.
    void GameExit();
    void closeSocket();

    State state() const;
    bool retryTimerRunning() const { return connTmr_.running(); }
    bool hasSocket() const { return socket_ != nullptr; }

    // Parses one received command and raises its event (or ends the stay).
    void checkGameString(const QStringList& ActualCmd);

    // The server ended the player's stay (its status as the cash-out carries it): the connection is
    // closed already, and where the cash-out follows, this comes first. A Point table hears of the end
    // only so, as its connection raises no cash-out for it.
    platform::Signal<int> serverEndedStay;

  private:
    void SendJoinGm();
    void RemoveGameSocketConnection();
    void SockConnected();
    void CloseEvent();
    void SockError();
    void ChkConn();
    void onData();
    void cashOut(int status);
    void sendLogoutAndClose();

    const VariantLink& variant_;
    platform::Clock& clock_;
    platform::Network& network_;
    EncDec enc_;
    std::unique_ptr<platform::TcpSocket> socket_;
    platform::Subscriptions socketSubs_;
    platform::Timer connTmr_;
    FrameReader reader_;
    bool failed_ = false;
    // The line was open and joined: a failure now is a lost link.
    bool joined_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace wire

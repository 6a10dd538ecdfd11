#pragma once
// The application's one connection to the lobby server. It connects and reconnects, sends the login
// commands and whatever lobby command the shell hands it, reports its own failures to the server, and
// turns received commands into events for the shell. It never logs in by itself.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "link/cipher.h"
#include "link/frames.h"
#include "link/socket_event.h"
#include "platform/clock.h"
#include "platform/tcp.h"

namespace wire {

class DBSocketConnection : public EventSource {
  public:
    static constexpr int DBServerPort = 10060;
    static constexpr platform::Millis kRetryPeriod = 10000;
    static constexpr platform::Millis kConnectTimeout = 10000;
    // Failed attempts after which the connection gives up and asks the player to check the network.
    static constexpr int kAttempts = 6;

    enum class State { Idle, Connecting, Connected, Waiting };

    DBSocketConnection(platform::Clock& clock, platform::Network& network, const CipherKeys& keys,
                       QString host, int port = DBServerPort);
    ~DBSocketConnection();

    // The user name and password of the next login. The name is replaced by the one the server returns.
    QString NickName;
    QString Pswd;
    // The player's IP address as the web service told it; "null" while unknown.
    std::optional<QString> playerIP;

    void newSocketConnection();
    // Send "LOGIN" / "RELOGIN2" with the fields held. False when nothing was sent: the link is down, or
    // the name or password cannot stand in a command.
    bool SendJoinLobby();
    bool ReloginAfterReconnect();
    // Sends one command text as a frame, only while connected. False when it was dropped.
    bool DBSendData(const QString& cmd);
    // Sends "APPSERRORLOG" with `errorText`, the password masked wherever it stands in it.
    void sendErrorReport(const QString& errorText);
    void SocketClose();

    State state() const;
    int connCnt() const { return connCnt_; }
    bool retryTimerRunning() const { return connTimer_ && connTimer_->running(); }
    bool hasSocket() const { return socket_ != nullptr; }

    // Parses one received command and raises its event.
    void checkMainString(const QStringList& ActualCmd);

  private:
    bool sendLogin(const QString& word);
    void releaseSocket();
    void onConnected();
    void onClosed();
    void onError();
    void ChkConnection();
    void onData();
    // Runs `step`; a failure is reported to the server under `label`.
    void reporting(const QString& label, const std::function<void()>& step);

    platform::Clock& clock_;
    platform::Network& network_;
    QString host_;
    int port_;
    EncDec enc_;
    std::unique_ptr<platform::TcpSocket> socket_;
    platform::Subscriptions socketSubs_;
    std::unique_ptr<platform::Timer> connTimer_;
    FrameReader reader_;
    int connCnt_ = 0;
    bool reportingSendFailure_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace wire

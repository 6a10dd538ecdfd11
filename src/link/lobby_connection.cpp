/*
 * Keeps one socket to the lobby alive and moves commands through it in both directions.
 * newSocketConnection opens the socket and hooks up its signals; a peer's close leads to an
 * immediate new attempt, and a failure to one on the retry timer, until ChkConnection gives up.
 * Received bytes pass through the frame reader, decryption and splitting into checkMainString,
 * while outgoing text is enciphered and written by DBSendData. Most steps run inside reporting,
 * which turns an exception into an error report to the server.
 */
#include "link/lobby_connection.h"

#include <stdexcept>

#include "link/command.h"
#include "link/lobby_events.h"

namespace wire {

DBSocketConnection::DBSocketConnection(platform::Clock& clock, platform::Network& network,
                                       const CipherKeys& keys, QString host, int port)
    : clock_(clock), network_(network), host_(std::move(host)), port_(port), enc_(keys) {}

// A listener may destroy the connection while onData is still looping. The flag is shared, so the
// loop's own copy outlives this object and tells it to stop.
DBSocketConnection::~DBSocketConnection() {
    *alive_ = false;
    socketSubs_.clear();
}

// The timer is asked first because onError keeps the closed socket: by the socket alone, a
// connection waiting to retry would read as Connecting.
DBSocketConnection::State DBSocketConnection::state() const {
    if (retryTimerRunning()) return State::Waiting;
    if (!socket_) return State::Idle;
    return socket_->isConnected() ? State::Connected : State::Connecting;
}

// Catches what derives from std::exception; the rest of the failed step is skipped. An empty label
// means that the exception's own text is reported.
void DBSocketConnection::reporting(const QString& label, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        const QString text = label.isEmpty() ? QString::fromUtf8(e.what()) : label;
        platform::guarded("lobby error report", [&] { sendErrorReport(text); });
    }
}

// Subscriptions go first, so nothing that close raises can call back into this object. Clearing
// the reader keeps a partial frame of the old link from being joined to the first bytes of the
// next.
void DBSocketConnection::releaseSocket() {
    socketSubs_.clear();
    reader_.clear();
    if (socket_) socket_->close();
    socket_.reset();
}

void DBSocketConnection::newSocketConnection() {
    reporting(QStringLiteral("NewSocketConnection error"), [this] {
        releaseSocket();
        socket_ = network_.openSocket();
        // The handlers are connected before connectTo, so an early result is not missed.
        socketSubs_ += socket_->connected.connect([this] { onConnected(); });
        socketSubs_ += socket_->dataArrived.connect([this] { onData(); });
        socketSubs_ += socket_->closedByPeer.connect([this] { onClosed(); });
        // A failing I/O error handler reports its own message; a security one a fixed label.
        socketSubs_ += socket_->failed.connect([this](const QString&, bool security) {
            reporting(security ? QStringLiteral("SecErrorHandler") : QString(), [this] { onError(); });
        });
        socket_->connectTo(host_, port_, kConnectTimeout);
    });
}

void DBSocketConnection::onConnected() {
    reporting(QStringLiteral("Connected error"), [this] {
        // Listeners run inside this call, while the socket is connected, so one may send the login
        // from here.
        raise(lobby::SOCKETCONNECTED);
        // Starting again from zero makes kAttempts a limit on failures in a row.
        connCnt_ = 0;
        if (connTimer_) connTimer_->stop();
    });
}

void DBSocketConnection::onClosed() {
    if (!socket_) return;
    raise(lobby::SOCKETDISCONNECTED);
    releaseSocket();
    // The attempt below starts at once; if it fails, onError starts this timer.
    connTimer_ = std::make_unique<platform::Timer>(clock_, kRetryPeriod, [this] { ChkConnection(); });
    newSocketConnection();
}

void DBSocketConnection::onError() {
    raise(lobby::RECONNECTING);
    // A listener of RECONNECTING may have called SocketClose; with no socket left, no retry is
    // started.
    if (!socket_) return;
    if (socket_->isConnected()) socket_->close();
    if (!connTimer_)
        connTimer_ = std::make_unique<platform::Timer>(clock_, kRetryPeriod, [this] { ChkConnection(); });
    connTimer_->start();
}

void DBSocketConnection::ChkConnection() {
    reporting(QStringLiteral("Check connection error"), [this] {
        // With kAttempts at 6, the first failure and five retries make six attempts: ticks 1 to 5
        // each open a new socket, and tick 6 gives up.
        if (++connCnt_ >= kAttempts) {
            connCnt_ = 0;
            connTimer_->stop();
            // Released before the event is raised, so a listener finds the state Idle and can call
            // newSocketConnection at once without its new socket being torn down here.
            releaseSocket();
            raise(lobby::CHECKINTERNETCONNECTION);
            return;
        }
        releaseSocket();
        newSocketConnection();
        connTimer_->reset();
    });
}

void DBSocketConnection::SocketClose() {
    reporting(QStringLiteral("Socket Close error"), [this] {
        // Stopping the timer makes the close final; otherwise a pending tick would connect again.
        if (connTimer_) connTimer_->stop();
        releaseSocket();
    });
}

bool DBSocketConnection::sendLogin(const QString& word) {
    bool sent = false;
    reporting(QStringLiteral("Send join Lobby Error"), [&] {
        const auto cmd = buildCommand(
            Form::Lobby, word,
            {NickName, Pswd, QString::number(EncDec::SkinId), playerIP.value_or(QStringLiteral("null"))});
        // Stays false when buildCommand gives no command or when the step throws.
        sent = cmd && DBSendData(*cmd);
    });
    return sent;
}

bool DBSocketConnection::SendJoinLobby() {
    return sendLogin(QStringLiteral("LOGIN"));
}

bool DBSocketConnection::ReloginAfterReconnect() {
    return sendLogin(QStringLiteral("RELOGIN2"));
}

bool DBSocketConnection::DBSendData(const QString& cmd) {
    if (!socket_ || !socket_->isConnected()) return false;
    const auto frame = encipheredFrame(enc_, cmd);
    if (!frame) return false;
    if (socket_->write(*frame)) return true;
    // Every lost frame is reported; a report that is lost itself is not reported in turn.
    if (!reportingSendFailure_) {
        // sendErrorReport comes back into DBSendData, so without this flag a failing write would
        // recurse without end.
        reportingSendFailure_ = true;
        sendErrorReport(QStringLiteral("DBSend Data error"));
        reportingSendFailure_ = false;
    }
    return false;
}

void DBSocketConnection::sendErrorReport(const QString& errorText) {
    // Whatever a failure's text holds, the player's password does not leave in a report.
    QString text = errorText;
    // An empty password is skipped, as replacing an empty search text would scatter the mask
    // through the report.
    if (!Pswd.isEmpty()) text.replace(Pswd, QStringLiteral("*****"));
    DBSendData(buildReport(Form::Lobby, QStringLiteral("APPSERRORLOG"),
                           {NickName, QString::number(EncDec::SkinId), text}));
}

void DBSocketConnection::onData() {
    if (!socket_) return;
    const std::vector<QByteArray> bodies = reader_.feed(socket_->readAll());
    const std::shared_ptr<bool> alive = alive_;
    reporting(QStringLiteral("DBSocket Connection error"), [&] {
        for (const QByteArray& body : bodies) {
            // Latin-1 maps each byte to one character, so no byte of the body is lost before
            // decryption.
            const QString plain = enc_.decrypt(QString::fromLatin1(body));
            for (const QStringList& command : splitCommands(Form::Lobby, plain)) {
                // A command that fails is reported inside this call and the loop goes on; an
                // exception from decrypting or splitting abandons the remaining bodies.
                checkMainString(command);
                if (!*alive) return;
            }
        }
    });
}

}  // namespace wire

#include "link/game_connection.h"

#include <stdexcept>
#include <utility>

#include "link/command.h"
#include "link/game_events.h"

namespace wire {
namespace {
// How the end of a stay is told to the player when the server logs the player out of the table.
constexpr int kLoggedOutStatus = 0;
}  // namespace

Rummy_GMSocketConnection::Rummy_GMSocketConnection(const VariantLink& variant, platform::Clock& clock,
                                                   platform::Network& network, const CipherKeys& keys)
    : variant_(variant), clock_(clock), network_(network), enc_(keys), connTmr_(clock, kRetryPeriod, [this] {
          ChkConn();
      }) {
    GameServerPort = variant.defaultPort;
}

Rummy_GMSocketConnection::~Rummy_GMSocketConnection() {
    *alive_ = false;
    socketSubs_.clear();
}

Rummy_GMSocketConnection::State Rummy_GMSocketConnection::state() const {
    if (socket_ && socket_->isConnected()) return State::Joined;
    if (failed_) return State::Failed;
    return socket_ ? State::Connecting : State::Idle;
}

void Rummy_GMSocketConnection::newGameSocketConnection() {
    platform::guarded("game connect", [this] {
        reader_.clear();
        socketSubs_.clear();
        if (socket_) socket_->close();
        socket_.reset();
        failed_ = false;
        // Without a host there is nothing to try, and nothing to retry.
        if (GM_IP_ADDRESS.isEmpty()) return;
        socket_ = network_.openSocket();
        socketSubs_ += socket_->connected.connect([this] { SockConnected(); });
        socketSubs_ += socket_->dataArrived.connect([this] { onData(); });
        socketSubs_ += socket_->closedByPeer.connect([this] { CloseEvent(); });
        socketSubs_ += socket_->failed.connect([this](const QString&, bool) { SockError(); });
        socket_->connectTo(GM_IP_ADDRESS, GameServerPort, kConnectTimeout);
    });
}

void Rummy_GMSocketConnection::RemoveGameSocketConnection() {
    if (!socket_) return;
    joined_ = false;
    socketSubs_.clear();
    socket_->close();
    reader_.clear();
    socket_.reset();
    if (variant_.releaseStopsRetry) connTmr_.stop();
}

void Rummy_GMSocketConnection::SockConnected() {
    failed_ = false;
    joined_ = true;
    raise(game::SOCKETCONNECTED);
    connTmr_.stop();
    SendJoinGm();
}

void Rummy_GMSocketConnection::SendJoinGm() {
    const QString last =
        variant_.joinsWithTournamentId ? QString::number(TrmntID) : PlayerIP.value_or(QStringLiteral("null"));
    const auto cmd = buildCommand(Form::Game, QStringLiteral("JOINTBL"),
                                  {UName, QString::number(TableID), QString::number(GameID()), MType, last});
    if (cmd) SendData(*cmd);
}

void Rummy_GMSocketConnection::CloseEvent() {
    joined_ = false;
    raise(game::SOCKETDISCONNECTED);
    RemoveGameSocketConnection();
    connTmr_.stop();
    newGameSocketConnection();
}

// A line that breaks once it was open has lost the table as surely as a close by the server: the table
// hears of the loss now, so that it freezes and closes its questions, rather than playing on into a dead
// line until the retry connects. The retry then follows as after any failed attempt.
void Rummy_GMSocketConnection::SockError() {
    const bool wasJoined = std::exchange(joined_, false);
    failed_ = true;
    connTmr_.start();
    const std::shared_ptr<bool> alive = alive_;
    if (wasJoined) raise(game::SOCKETDISCONNECTED);
    if (*alive) raise(game::TRYINGCONNECTION);
}

void Rummy_GMSocketConnection::ChkConn() {
    RemoveGameSocketConnection();
    newGameSocketConnection();
}

void Rummy_GMSocketConnection::closeSocket() {
    platform::guarded("game close", [this] {
        joined_ = false;
        connTmr_.stop();
        socketSubs_.clear();
        reader_.clear();
        if (socket_) socket_->close();
        socket_.reset();
        failed_ = false;
    });
}

bool Rummy_GMSocketConnection::SendData(const QString& cmd) {
    if (!socket_ || !socket_->isConnected()) return false;
    const auto frame = encipheredFrame(enc_, cmd);
    return frame && socket_->write(*frame);
}

void Rummy_GMSocketConnection::sendLogoutAndClose() {
    platform::guarded("game leave", [this] {
        if (const auto cmd = buildCommand(Form::Game, QStringLiteral("LOGGEDOUTPLAYER"), {UName}))
            SendData(*cmd);
    });
    closeSocket();
}

void Rummy_GMSocketConnection::CashoutURL() {
    sendLogoutAndClose();
    if (variant_.cashoutRaisesEvent) raise(game::CASHOUT, COstatus);
}

void Rummy_GMSocketConnection::removeViewOnCashout() {
    raise(game::CASHOUT, COstatus);
}

void Rummy_GMSocketConnection::GameExit() {
    closeSocket();
    // The player is told of it as of any logout; the cash-out still carries the status it holds.
    const std::shared_ptr<bool> alive = alive_;
    serverEndedStay.raise(kLoggedOutStatus);
    if (*alive) raise(game::CASHOUT, COstatus);
}

void Rummy_GMSocketConnection::cashOut(int status) {
    COstatus = status;
    sendLogoutAndClose();
    const std::shared_ptr<bool> alive = alive_;
    serverEndedStay.raise(status);
    if (*alive && variant_.cashoutRaisesEvent) raise(game::CASHOUT, COstatus);
}

void Rummy_GMSocketConnection::onData() {
    if (!socket_) return;
    const std::vector<QByteArray> bodies = reader_.feed(socket_->readAll());
    const std::shared_ptr<bool> alive = alive_;
    for (const QByteArray& body : bodies) {
        const QString plain = enc_.decrypt(QString::fromLatin1(body));
        const bool ping = plain.startsWith(QLatin1String("PING")) || plain.startsWith(QLatin1String("PONG"));
        if (!ping && (!variant_.logNeedsPermission || isAllowedLog)) raise(game::LOG, plain);
        if (!*alive) return;
        for (const QStringList& command : splitCommands(Form::Game, plain)) {
            platform::guarded("game command", [&] { checkGameString(command); });
            if (!*alive) return;
        }
    }
}

}  // namespace wire

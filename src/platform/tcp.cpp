#include "platform/tcp.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

#include "platform/failure.h"

namespace platform {
namespace {

// How long a socket closed by us may linger to hand its last bytes to the peer.
constexpr int kLingerMs = 5000;

class QtTcpSocket final : public TcpSocket {
  public:
    explicit QtTcpSocket(Clock& clock) : clock_(clock), socket_(new QTcpSocket) {
        QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] { onConnected(); });
        QObject::connect(socket_, &QTcpSocket::readyRead, socket_,
                         [this] { guarded("socket data", [this] { dataArrived.raise(); }); });
        QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] { onDisconnected(); });
        QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_,
                         [this](QAbstractSocket::SocketError e) { onError(e); });
    }

    ~QtTcpSocket() override { release(); }

    void connectTo(const QString& host, int port, Millis timeout) override {
        if (!socket_) return;
        wasConnected_ = false;
        errorReported_ = false;
        socket_->connectToHost(host, static_cast<quint16>(port));
        timeout_ = clock_.after(timeout, [this] {
            if (!socket_ || socket_->state() == QAbstractSocket::ConnectedState) return;
            errorReported_ = true;
            socket_->abort();
            failed.raise(QStringLiteral("connect timed out"), false);
        });
    }

    bool isConnected() const override {
        return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
    }

    bool write(const QByteArray& bytes) override {
        if (!socket_ || socket_->write(bytes) != bytes.size()) return false;
        socket_->flush();
        return true;
    }

    QByteArray readAll() override { return socket_ ? socket_->readAll() : QByteArray(); }

    void close() override { release(); }

  private:
    void onConnected() {
        timeout_.cancel();
        wasConnected_ = true;
        // Commands are small and each one matters at once: none waits for the one before to be
        // acknowledged.
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        guarded("socket connected", [this] { connected.raise(); });
    }

    void onDisconnected() {
        if (errorReported_ || !wasConnected_) return;
        wasConnected_ = false;
        guarded("socket closed", [this] { closedByPeer.raise(); });
    }

    void onError(QAbstractSocket::SocketError error) {
        // A remote close comes as an error and a disconnect; it is reported once, as a close.
        if (error == QAbstractSocket::RemoteHostClosedError) return;
        if (errorReported_) return;
        timeout_.cancel();
        errorReported_ = true;
        const bool security = error == QAbstractSocket::SslHandshakeFailedError ||
                              error == QAbstractSocket::SslInternalError ||
                              error == QAbstractSocket::SslInvalidUserDataError;
        const QString message = socket_->errorString();
        guarded("socket error", [&] { failed.raise(message, security); });
    }

    // Hands the Qt socket over to Qt's event loop: it is detached from us at once, and deleted only
    // later, because this may run inside one of its own notices. A connected socket closes gracefully:
    // it sends what was written, then its end of stream, and reads and discards until the peer closes
    // too. Closing outright while input is unread would reset the connection and lose the last bytes.
    void release() {
        timeout_.cancel();
        if (!socket_) return;
        QTcpSocket* s = socket_;
        socket_ = nullptr;
        QObject::disconnect(s, nullptr, s, nullptr);
        if (s->state() != QAbstractSocket::ConnectedState) {
            s->abort();
            s->deleteLater();
            return;
        }
        s->flush();
        // Owned by the application while it lingers, so that it goes at exit if the peer never closes.
        s->setParent(QCoreApplication::instance());
        ::shutdown(static_cast<int>(s->socketDescriptor()), SHUT_WR);
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] { s->readAll(); });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::errorOccurred, s, &QObject::deleteLater);
        QTimer::singleShot(kLingerMs, s, [s] {
            s->abort();
            s->deleteLater();
        });
    }

    Clock& clock_;
    QTcpSocket* socket_;
    Pending timeout_;
    bool wasConnected_ = false;
    bool errorReported_ = false;
};

class QtNetwork final : public Network {
  public:
    explicit QtNetwork(Clock& clock) : clock_(clock) {}
    std::unique_ptr<TcpSocket> openSocket() override { return std::make_unique<QtTcpSocket>(clock_); }

  private:
    Clock& clock_;
};

}  // namespace

std::unique_ptr<Network> makeQtNetwork(Clock& clock) {
    return std::make_unique<QtNetwork>(clock);
}

}  // namespace platform

#pragma once
// TCP client sockets behind a small interface, so that the link can run over real sockets in the client
// and over scripted ones in tests.

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/clock.h"
#include "platform/signal.h"

namespace platform {

class TcpSocket {
  public:
    virtual ~TcpSocket() = default;

    // Starts connecting; `connected` or `failed` follows, never inside this call. An attempt that has not
    // connected after `timeout` ms fails.
    virtual void connectTo(const QString& host, int port, Millis timeout) = 0;
    virtual bool isConnected() const = 0;
    // Writes all of `bytes` at once and pushes them towards the peer. False when the write failed.
    virtual bool write(const QByteArray& bytes) = 0;
    // Everything received and not yet read.
    virtual QByteArray readAll() = 0;
    // Closes from our side. Bytes already written still reach the peer; no signal follows.
    virtual void close() = 0;

    Signal<> connected;
    Signal<> dataArrived;
    // The peer closed an open connection. A remote close raises only this, never `failed` too.
    Signal<> closedByPeer;
    // A connect failed or timed out, or an open connection broke: message, and whether it was a
    // security (TLS) error.
    Signal<const QString&, bool> failed;
};

class Network {
  public:
    virtual ~Network() = default;
    virtual std::unique_ptr<TcpSocket> openSocket() = 0;
};

// Real sockets on Qt's event loop; connect time-outs run on `clock`.
std::unique_ptr<Network> makeQtNetwork(Clock& clock);

}  // namespace platform

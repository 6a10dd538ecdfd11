/*
 * Stands in for the platform's network without any real traffic: written bytes pile up in a
 * record, and the test raises the socket's events by hand. The network and the socket share that
 * record, so it can still be read after the socket is gone. Writes succeed only after accept().
 * The one event that comes unprompted is the time-out of an unreachable attempt, which runs on the
 * given clock.
 */
#pragma once
// Scripted sockets: a test plays the server's side of every connection the code opens.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/tcp.h"

namespace testing_support {

class FakeSocket;

// What the test sees of one socket, alive or already released by its owner.
struct FakeLine {
    QString host;
    int port = 0;
    bool connected = false;
    bool closedByClient = false;
    QByteArray written;
    QByteArray toRead;
    // The next writes that fail, as on a link that breaks under them.
    int refusedWrites = 0;
    // Set by the socket's constructor and cleared by its destructor. The methods below test it, so
    // on a released line they change the record but raise nothing.
    FakeSocket* live = nullptr;
    platform::Pending timeout;

    void accept();
    void fail(const QString& why = QStringLiteral("refused"));
    void deliver(const QByteArray& bytes);
    void peerClose();
    bool released() const { return live == nullptr; }
};

class FakeSocket final : public platform::TcpSocket {
  public:
    FakeSocket(platform::Clock& clock, std::shared_ptr<FakeLine> line, bool unreachable)
        : clock_(clock), line_(std::move(line)), unreachable_(unreachable) {
        line_->live = this;
    }
    ~FakeSocket() override {
        line_->live = nullptr;
        line_->timeout.cancel();
    }
    void connectTo(const QString& host, int port, platform::Millis timeout) override {
        line_->host = host;
        line_->port = port;
        // An unreachable server never answers: the attempt ends with its time-out.
        if (unreachable_) {
            // A plain pointer is enough, as the destructor cancels the time-out before the socket
            // gives up its share of the line.
            auto* line = line_.get();
            line_->timeout = clock_.after(timeout, [line] { line->fail(QStringLiteral("timed out")); });
        }
    }
    bool isConnected() const override { return line_->connected; }
    bool write(const QByteArray& bytes) override {
        if (!line_->connected) return false;
        // With 2 here, two writes fail and the third is kept. Refused bytes are not recorded, and
        // the line stays connected.
        if (line_->refusedWrites > 0) {
            --line_->refusedWrites;
            return false;
        }
        line_->written += bytes;
        return true;
    }
    QByteArray readAll() override { return std::exchange(line_->toRead, {}); }
    void close() override {
        // Closing during an attempt, or after the peer has closed, does not count as the client's
        // close.
        if (line_->connected) line_->closedByClient = true;
        line_->connected = false;
        line_->timeout.cancel();
    }

  private:
    platform::Clock& clock_;
    std::shared_ptr<FakeLine> line_;
    bool unreachable_;
};

inline void FakeLine::accept() {
    timeout.cancel();
    // Set before the event, so a listener can write at once.
    connected = true;
    if (live) live->connected.raise();
}
inline void FakeLine::fail(const QString& why) {
    timeout.cancel();
    if (live) live->failed.raise(why, false);
}
inline void FakeLine::deliver(const QByteArray& bytes) {
    // Two deliveries before a read come out of readAll() as one run of bytes.
    toRead += bytes;
    if (live) live->dataArrived.raise();
}
inline void FakeLine::peerClose() {
    connected = false;
    if (live) live->closedByPeer.raise();
}

class FakeNetwork final : public platform::Network {
  public:
    explicit FakeNetwork(platform::Clock& clock) : clock_(clock) {}
    // While unreachable, every new attempt times out.
    bool unreachable = false;
    std::vector<std::shared_ptr<FakeLine>> lines;

    std::unique_ptr<platform::TcpSocket> openSocket() override {
        lines.push_back(std::make_shared<FakeLine>());
        // The socket copies the flag, so a later change affects only sockets opened after it.
        return std::make_unique<FakeSocket>(clock_, lines.back(), unreachable);
    }
    // Needs at least one opened socket.
    FakeLine& last() const { return *lines.back(); }
    int attempts() const { return static_cast<int>(lines.size()); }

  private:
    platform::Clock& clock_;
};

}  // namespace testing_support

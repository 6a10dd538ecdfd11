/*
 * Wraps a network so that the time its sockets' listeners take over arriving data is measured.
 * Each socket passes calls down to the inner one and raises the inner one's signals as its own. On
 * connections whose port the predicate picks, each delivery adds its milliseconds to a list shared
 * through the state.
 */
#include "timed_network.h"

#include <QElapsedTimer>

namespace bench {
namespace {

class TimedSocket final : public platform::TcpSocket {
  public:
    TimedSocket(std::unique_ptr<platform::TcpSocket> inner, const std::function<bool(int)>& timed,
                std::shared_ptr<TimedNetwork::State> state)
        : inner_(std::move(inner)), timed_(timed) {
        subs_ += inner_->connected.connect([this] { connected.raise(); });
        subs_ += inner_->closedByPeer.connect([this] { closedByPeer.raise(); });
        subs_ += inner_->failed.connect([this](const QString& m, bool tls) { failed.raise(m, tls); });
        // The table may close, and this socket go, inside the delivery: after it only the shared
        // list is touched.
        subs_ += inner_->dataArrived.connect([this, state = std::move(state)] {
            // Copied before the raise, since the member may be gone with the socket afterwards.
            const bool timing = timing_;
            QElapsedTimer t;
            t.start();
            dataArrived.raise();
            if (!timing) return;
            const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
            // The sort is asked for after the delivery, so it can reflect what the data turned out
            // to be; without a sort function it is 0.
            state->deliveries.push_back({ms, state->sort ? state->sort() : 0});
        });
    }

    void connectTo(const QString& host, int port, platform::Millis timeout) override {
        // Settled before the inner socket connects, so that the first delivery already finds it
        // set.
        timing_ = timed_(port);
        inner_->connectTo(host, port, timeout);
    }
    bool isConnected() const override { return inner_->isConnected(); }
    bool write(const QByteArray& bytes) override { return inner_->write(bytes); }
    QByteArray readAll() override { return inner_->readAll(); }
    void close() override { inner_->close(); }

  private:
    std::unique_ptr<platform::TcpSocket> inner_;
    std::function<bool(int)> timed_;
    // Declared after `inner_`, so destroyed before it: the subscriptions go while the inner socket
    // still exists.
    platform::Subscriptions subs_;
    bool timing_ = false;
};

}  // namespace

TimedNetwork::TimedNetwork(std::unique_ptr<platform::Network> inner, std::function<bool(int)> timed)
    : inner_(std::move(inner)), timed_(std::move(timed)) {}

std::unique_ptr<platform::TcpSocket> TimedNetwork::openSocket() {
    return std::make_unique<TimedSocket>(inner_->openSocket(), timed_, state_);
}

}  // namespace bench

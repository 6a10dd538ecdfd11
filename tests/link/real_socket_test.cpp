// The game connection over real loopback sockets: what the client writes last still reaches the server.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "link/game_connection.h"
#include "link/game_events.h"
#include "wire_helpers.h"

namespace wire {
namespace {

// The sockets on both ends live on this thread, so nothing moves unless events are pumped here.
// The limit is real time, 5000 ms by default, not the manual clock. The condition is asked once
// more at the end, so one that comes true in the last pass still counts.
bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Members are built in this order and destroyed in reverse: the network needs the clock, and the
// connection needs both, so it stands last and goes first. The peers belong to the server, which
// is why plain pointers are enough.
struct LoopbackTable : ::testing::Test {
    platform::Clock clock{platform::Clock::Mode::Manual};
    std::unique_ptr<platform::Network> net = platform::makeQtNetwork(clock);
    QTcpServer server;
    std::vector<QTcpSocket*> peers;
    QByteArray received;
    Rummy_GMSocketConnection conn{kDealLink, clock, *net, CipherKeys::fromSettings(platform::Settings{})};

    void SetUp() override {
        // No port is given, so the system picks a free one; serverPort() below can be read only
        // after this.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                peers.push_back(s);
                // Bytes of all peers run into one buffer, so after a rejoin it holds the frames of
                // both connections.
                QObject::connect(s, &QTcpSocket::readyRead, [this, s] { received += s->readAll(); });
            }
        });
        conn.UName = "asha";
        conn.TableID = 7;
        conn.GM_IP_ADDRESS = "127.0.0.1";
        conn.GameServerPort = server.serverPort();
    }
};

TEST_F(LoopbackTable, JoinsAndItsLastCommandsArriveBeforeTheClose) {
    conn.newGameSocketConnection();
    ASSERT_TRUE(waitFor([&] { return conn.state() == Rummy_GMSocketConnection::State::Joined; }));
    // The server has spoken and the client has not read it yet: closing must still not reset the line.
    peers.at(0)->write(testing::serverFrame("TURN|2|30|15!"));
    // The flush sends the bytes without running the event loop, so they are under way while the
    // client has had no chance to read them.
    peers.at(0)->flush();
    conn.SendData("DROP|2!");
    conn.CashoutURL();
    ASSERT_TRUE(waitFor([&] { return peers.at(0)->state() == QAbstractSocket::UnconnectedState; }));
    // Picks up whatever is still buffered in the socket and was not taken by readyRead.
    received += peers.at(0)->readAll();
    EXPECT_EQ(testing::plainTexts(received),
              (QStringList{"JOINTBL|asha|7|15|P|null!", "DROP|2!", "LOGGEDOUTPLAYER|asha!"}));
}

TEST_F(LoopbackTable, AServerCloseBringsARejoin) {
    int disconnects = 0;
    auto sub = conn.on(game::SOCKETDISCONNECTED, [&](const SocketEvent&) { ++disconnects; });
    conn.newGameSocketConnection();
    // Waiting for the first join's bytes as well keeps the server from hanging up before they are
    // counted.
    ASSERT_TRUE(waitFor([&] { return peers.size() == 1 && !received.isEmpty(); }));
    peers.at(0)->disconnectFromHost();
    ASSERT_TRUE(waitFor([&] { return peers.size() == 2 && testing::plainTexts(received).size() == 2; }));
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(testing::plainTexts(received).last(), "JOINTBL|asha|7|15|P|null!");
    conn.closeSocket();
}

TEST_F(LoopbackTable, ARefusedConnectIsRetried) {
    // Read before close(), since a server that no longer listens reports port 0.
    const quint16 port = server.serverPort();
    server.close();
    conn.GameServerPort = port;
    int tries = 0;
    auto sub = conn.on(game::TRYINGCONNECTION, [&](const SocketEvent&) { ++tries; });
    conn.newGameSocketConnection();
    ASSERT_TRUE(waitFor([&] { return tries == 1; }));
    EXPECT_TRUE(conn.retryTimerRunning());
    conn.closeSocket();
}

}  // namespace
}  // namespace wire

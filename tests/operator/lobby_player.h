#pragma once
// A player on the client's own lobby connection, over a real loopback socket, noting every event it
// hears; and a wait that turns Qt's event loop until something has happened.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <vector>

#include "link/lobby_connection.h"
#include "link/lobby_events.h"
#include "platform/settings.h"

namespace standin::testing {

inline bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

struct LobbyPlayer {
    LobbyPlayer(const QString& host, int port, const QString& name)
        : net(platform::makeQtNetwork(clock)),
          conn(clock, *net, wire::CipherKeys::fromSettings(platform::Settings{}), host, port) {
        conn.NickName = name;
        conn.Pswd = QStringLiteral("secret");
        namespace l = wire::lobby;
        for (const QString& type : {l::LOGINOK, l::INVALID, l::ADDCREDIT, l::LOGOUT, l::ADMINCHAT,
                                    l::MTOURNAMENTSTARTED, l::ADMINMESSAGE, l::SOCKETCONNECTED})
            subs += conn.on(type, [this](const wire::SocketEvent& e) { events.push_back(e); });
    }

    // Connects and sends LOGIN; true once the login answer has come.
    bool logIn() {
        conn.newSocketConnection();
        if (!waitFor([this] { return conn.state() == wire::DBSocketConnection::State::Connected; }))
            return false;
        conn.SendJoinLobby();
        return waitFor([this] { return count(wire::lobby::LOGINOK) + count(wire::lobby::INVALID) > 0; });
    }

    int count(const QString& type) const {
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [&type](const wire::SocketEvent& e) { return e.type == type; }));
    }
    // The record of the last event of `type`.
    wire::Record last(const QString& type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->type == type)
                if (const auto* r = std::get_if<wire::Record>(&it->payload)) return *r;
        return {};
    }
    // The field list of the last event of `type` that carries one.
    QStringList lastFields(const QString& type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->type == type)
                if (const auto* l = std::get_if<QStringList>(&it->payload)) return *l;
        return {};
    }

    platform::Clock clock{platform::Clock::Mode::Real};
    std::unique_ptr<platform::Network> net;
    wire::DBSocketConnection conn;
    std::vector<wire::SocketEvent> events;
    platform::Subscriptions subs;
};

}  // namespace standin::testing

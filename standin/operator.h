#pragma once
// The whole stand-in operator on the loopback address: the game servers, the lobby server and the web
// service, with the TLS identity made for this run and the settings that point the client at them.

#include <QTemporaryDir>
#include <array>
#include <memory>
#include <optional>

#include "certificate.h"
#include "lobby_server.h"
#include "platform/settings.h"
#include "standin/game/games.h"
#include "web_methods.h"
#include "web_server.h"

namespace standin {

// Ports to listen on; 0 picks a free one.
struct Ports {
    quint16 lobby = 0;
    std::array<quint16, 4> games{};  // Point, Deal, Pool, Tournament
    quint16 web = 0;
};

class Operator {
  public:
    explicit Operator(quint64 seed);
    // The game servers' time on the given clock (a manual one in tests), which must outlive the operator.
    Operator(quint64 seed, platform::Clock& clock);
    ~Operator();

    // Makes the TLS identity and starts every server. On failure returns false with `error` set.
    bool start(const Ports& ports, QString* error);

    // The client's settings for the servers as started: hosts, ports and the authority to trust.
    const platform::Settings& clientSettings() const { return settings_; }
    const game::Games& games() const { return games_; }
    game::Games& games() { return games_; }
    // Before the operator ends: the players at its tables are told that the games are disabled.
    void takeGamesDown() { games_.disableAll(); }

  private:
    platform::Settings settings_;
    game::Accounts accounts_;
    game::Games games_;
    std::unique_ptr<LobbyServer> lobby_;
    std::unique_ptr<WebMethods> methods_;
    std::unique_ptr<WebServer> web_;
    // Holds the authority's certificate for the client; removed with the operator.
    QTemporaryDir folder_;
};

}  // namespace standin

#pragma once
// One variant's game server: a loopback TCP server whose connections speak the game wire (enciphered
// frames of "|"-separated commands) and join the tables that JOINTBL names.

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <vector>

#include "link/cipher.h"
#include "link/frames.h"
#include "link/variant.h"
#include "platform/clock.h"

class QTcpSocket;

namespace standin::game {

class Table;
class GameConnection;

class GameServer {
  public:
    // Finds the table a JOINTBL names (its table id, and the tournament id at Tournament tables).
    using FindTable = std::function<Table*(const QString& tableId, const QString& tournamentId)>;

    GameServer(const wire::VariantLink& variant, const wire::CipherKeys& keys, platform::Clock& clock,
               FindTable findTable);
    ~GameServer();

    // Hears every command in and out, for whoever wants to follow the talk at the tables.
    std::function<void(const QString& line)> onTraffic;

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return server_.serverPort(); }
    // Forgets a table that is going away, so no connection speaks to it any more.
    void forget(Table* table);

  private:
    friend class GameConnection;
    void accept();
    void probe();
    void remove(GameConnection* connection);
    void trace(const QString& who, const char* way, const QString& command) const;

    const wire::VariantLink& variant_;
    wire::EncDec enc_;
    FindTable findTable_;
    QTcpServer server_;
    std::vector<std::unique_ptr<GameConnection>> connections_;
    std::vector<std::unique_ptr<GameConnection>> closing_;
    platform::Clock& clock_;
    platform::Timer probe_;
};

}  // namespace standin::game

#pragma once
// The lobby server on a loopback port: any name and password logs in. It answers credit requests and
// the play-money refill, takes tournament registrations and withdrawals, tells the registered players
// where to sit when a tournament starts, and forgets a player who logs out.

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <memory>
#include <vector>

#include "link/cipher.h"
#include "link/frames.h"
#include "standin/game/games.h"

class QTcpSocket;

namespace standin {

class LobbyServer final : public QObject {
  public:
    LobbyServer(game::Games& games, game::Accounts& accounts, const wire::CipherKeys& keys);
    ~LobbyServer() override;

    // Listens on `address`; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 start(const QHostAddress& address, quint16 port);

    // Tells each of `players` who is logged in that the tournament has started at `tableId`.
    void announceTournament(const QString& tournamentId, const QString& tableId, const QStringList& players);

  private:
    struct Client {
        QTcpSocket* socket = nullptr;
        wire::FrameReader reader;
        QString name;  // empty until logged in
    };

    void accept();
    void read(Client& client);
    void handle(Client& client, const QStringList& command);
    void login(Client& client, const QStringList& command);
    void registration(Client& client, const QStringList& command, bool join);
    void sendCredit(Client& client);
    void send(Client& client, const QString& word, const QStringList& fields);
    void drop(QTcpSocket* socket);

    game::Games& games_;
    game::Accounts& accounts_;
    wire::EncDec cipher_;
    QTcpServer server_;
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace standin

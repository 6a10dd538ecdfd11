#include "lobby_server.h"

#include <QTcpSocket>

#include "link/command.h"
#include "platform/json.h"

namespace standin {
namespace {

// What a positive USERINFO carries after its result: an account mark that is never empty, two fields
// the client does not read, then the name.
const QString kAccountMark = QStringLiteral("(*)");
const QString kRegistered = QStringLiteral("Registered Succesfully.. ");
const QString kUnregistered = QStringLiteral("Unregister Succesfully. ");
const QString kLoggedOut = QStringLiteral("LOGGEDOUTPLAYER|");

}  // namespace

LobbyServer::LobbyServer(game::Games& games, game::Accounts& accounts, const wire::CipherKeys& keys)
    : games_(games), accounts_(accounts), cipher_(keys) {
    connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    games_.onTournamentStart = [this](const QString& tournamentId, const QString& tableId,
                                      const QStringList& players) {
        announceTournament(tournamentId, tableId, players);
    };
}

LobbyServer::~LobbyServer() {
    games_.onTournamentStart = nullptr;
    // A socket deleted from here on says it disconnected: no one is left to hear it.
    for (const auto& c : clients_)
        c->socket->disconnect(this);
}

quint16 LobbyServer::start(const QHostAddress& address, quint16 port) {
    return server_.listen(address, port) ? server_.serverPort() : 0;
}

void LobbyServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto client = std::make_unique<Client>();
        client->socket = socket;
        Client* c = client.get();
        clients_.push_back(std::move(client));
        connect(socket, &QTcpSocket::readyRead, this, [this, c] { read(*c); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
    }
}

void LobbyServer::drop(QTcpSocket* socket) {
    std::erase_if(clients_, [socket](const auto& c) { return c->socket == socket; });
    socket->deleteLater();
}

void LobbyServer::read(Client& client) {
    QTcpSocket* socket = client.socket;
    for (const QByteArray& body : client.reader.feed(socket->readAll())) {
        const QString plain = cipher_.decrypt(QString::fromLatin1(body));
        // The logout comes in the game form: the word and the name between "|", ended by "!".
        if (plain.startsWith(kLoggedOut)) {
            client.name.clear();
            continue;
        }
        for (const QStringList& command : wire::splitCommands(wire::Form::Lobby, plain))
            handle(client, command);
    }
}

void LobbyServer::handle(Client& client, const QStringList& command) {
    const QString& word = command.first();
    if (word == QLatin1String("LOGIN") || word == QLatin1String("RELOGIN2")) return login(client, command);
    if (word == QLatin1String("APPSERRORLOG"))
        // A warning, like the game servers' reports of the client's errors, so that tests can catch it.
        return qWarning("rummy-standin: the client reports: %s", qPrintable(command.mid(1).join(' ')));
    if (client.name.isEmpty()) return;  // everything else needs a logged-in player
    if (word == QLatin1String("CREDITINFO")) return sendCredit(client);
    if (word == QLatin1String("REFILLPLAYMONEY")) {
        accounts_.refillPlayMoney(client.name);
        return sendCredit(client);
    }
    if (word == QLatin1String("REGISTERPLAYER")) return registration(client, command, true);
    if (word == QLatin1String("UNREGISTERPLAYER")) return registration(client, command, false);
}

void LobbyServer::login(Client& client, const QStringList& command) {
    const QString name = command.value(1);
    if (name.trimmed().isEmpty()) {
        send(client, QStringLiteral("USERINFO"), {QStringLiteral("FAILED"), QString()});
        return;
    }
    // The same name elsewhere is logged out from there: one player, one place.
    for (const auto& other : clients_) {
        if (other.get() == &client || other->name != name) continue;
        send(*other, QStringLiteral("LOGOUT"), {name, QStringLiteral("elsewhere")});
        other->name.clear();
    }
    client.name = name;
    send(client, QStringLiteral("USERINFO"),
         {QStringLiteral("OK"), kAccountMark, command.value(3), command.value(4), name});
    sendCredit(client);
}

void LobbyServer::registration(Client& client, const QStringList& command, bool join) {
    const QString tournamentId = command.value(1);
    QString message;
    const bool done = join ? games_.registerPlayer(tournamentId, client.name, &message)
                           : games_.unregisterPlayer(tournamentId, client.name, &message);
    if (!done) {
        // The lobby shows only the two positive answers; a refusal reaches the player as a banner.
        send(client, QStringLiteral("MESSAGE"),
             {message.isEmpty() ? QStringLiteral("The tournament could not take this request.") : message});
        return;
    }
    send(client, QStringLiteral("ADMINCHAT"),
         {(join ? kRegistered : kUnregistered) + QLatin1Char('#') + tournamentId});
    sendCredit(client);
}

void LobbyServer::sendCredit(Client& client) {
    const QString cash = platform::printNumber(accounts_.balance(client.name, true));
    const QString play = platform::printNumber(accounts_.balance(client.name, false));
    const QString none = QStringLiteral("0");
    send(client, QStringLiteral("CREDITINFO"), {client.name, cash, play, none, none, none, none, none});
}

void LobbyServer::announceTournament(const QString& tournamentId, const QString& tableId,
                                     const QStringList& players) {
    for (const auto& c : clients_)
        if (!c->name.isEmpty() && players.contains(c->name))
            send(*c, QStringLiteral("MTOURNAMENTSTARTED"), {tournamentId, c->name, QString(), tableId});
}

void LobbyServer::send(Client& client, const QString& word, const QStringList& fields) {
    const QString text = wire::buildReport(wire::Form::Lobby, word, fields);
    if (const auto frame = wire::encipheredFrame(cipher_, text)) client.socket->write(*frame);
}

}  // namespace standin

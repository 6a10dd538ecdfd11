#include "game/game_server.h"

#include <QTcpSocket>

#include <algorithm>

#include "game/table.h"
#include "link/command.h"

namespace standin::game {
namespace {

// Point tables probe their players now and then; the client answers CHARLIE.
constexpr platform::Millis kProbePeriod = 30000;

}  // namespace

// One player's connection: it reads frames, joins the table JOINTBL names and hands it every command.
class GameConnection : public Listener {
  public:
    GameConnection(GameServer& server, QTcpSocket* socket) : server_(server), socket_(socket) {
        // Commands are small and each one matters at once: no waiting to fill a packet.
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { read(); });
        QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] { server_.remove(this); });
    }
    ~GameConnection() override {
        detach();
        socket_->disconnect();
        socket_->deleteLater();
    }

    // The player's seat stays; the table stops speaking to this connection.
    void detach() {
        if (table_) table_->drop(this);
        table_ = nullptr;
    }

    void send(const QString& command) override {
        server_.trace(nick_, "<", command);
        if (const auto frame = wire::encipheredFrame(server_.enc_, command)) {
            socket_->write(*frame);
            socket_->flush();
        }
    }
    Table* table() const { return table_; }
    void forget(Table* table) {
        if (table_ == table) table_ = nullptr;
    }

  private:
    void read() {
        for (const QByteArray& body : reader_.feed(socket_->readAll())) {
            QString plain;
            try {
                plain = server_.enc_.decrypt(QString::fromLatin1(body));
            } catch (const std::exception&) {
                continue;  // a frame that can't be read is passed over, as the client does
            }
            for (const QStringList& fields : wire::splitCommands(wire::Form::Game, plain)) {
                // A command may close this connection; nothing of it is touched after that.
                if (!handle(fields)) return;
            }
        }
    }

    // False when the connection was removed while handling the command.
    bool handle(const QStringList& fields) {
        const QString word = fields.value(0).trimmed();
        if (word.isEmpty()) return true;
        if (word == QLatin1String("JOINTBL")) nick_ = fields.value(1);
        server_.trace(nick_, ">", fields.join(QChar('|')));
        if (word == QLatin1String("JOINTBL")) {
            // JOINTBL|user|table|game|money type|address or tournament id
            Table* table = server_.findTable_(fields.value(2), fields.value(5));
            if (!table) return true;
            if (table_ && table_ != table) table_->drop(this);
            table_ = table;
            table_->join(this, fields.value(1));
            return true;
        }
        if (word.startsWith(QLatin1String("ERRORLOG")))
            // The client reports its own failures here; whoever runs the stand-in should see them.
            qWarning("%s", qPrintable(QStringLiteral("client error at %1: %2").arg(word, fields.value(1))));
        if (!table_) return true;
        const bool leaving = word == QLatin1String("LOGGEDOUTPLAYER");
        table_->command(this, fields);
        if (leaving) {
            table_ = nullptr;
            socket_->disconnectFromHost();
            return false;
        }
        return true;
    }

    GameServer& server_;
    QTcpSocket* socket_;
    wire::FrameReader reader_;
    Table* table_ = nullptr;
    QString nick_;  // as the connection joined
};

GameServer::GameServer(const wire::VariantLink& variant, const wire::CipherKeys& keys, platform::Clock& clock,
                       FindTable findTable)
    : variant_(variant),
      enc_(keys),
      findTable_(std::move(findTable)),
      clock_(clock),
      probe_(clock, kProbePeriod, [this] { probe(); }) {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
}

GameServer::~GameServer() {
    server_.close();
    connections_.clear();
}

bool GameServer::listen(const QHostAddress& address, quint16 port) {
    if (!server_.listen(address, port)) return false;
    if (variant_.variant == wire::Variant::Point) probe_.start();
    return true;
}

void GameServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection())
        connections_.push_back(std::make_unique<GameConnection>(*this, socket));
}

void GameServer::probe() {
    for (const auto& c : connections_)
        if (c->table()) c->send(QStringLiteral("TANGO!"));
}

void GameServer::trace(const QString& who, const char* way, const QString& command) const {
    if (onTraffic)
        onTraffic(QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(clock_.now())
                      .arg(variant_.gameId)
                      .arg(who, QLatin1String(way), command));
}

void GameServer::forget(Table* table) {
    for (const auto& c : connections_)
        c->forget(table);
}

void GameServer::remove(GameConnection* connection) {
    const auto it = std::find_if(connections_.begin(), connections_.end(),
                                 [connection](const auto& c) { return c.get() == connection; });
    if (it == connections_.end()) return;
    // The connection may be inside its own read: it goes once the event loop is back.
    (*it)->detach();
    closing_.push_back(std::move(*it));
    connections_.erase(it);
    QMetaObject::invokeMethod(
        &server_, [this] { closing_.clear(); }, Qt::QueuedConnection);
}

}  // namespace standin::game

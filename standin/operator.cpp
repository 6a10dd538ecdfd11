/*
 * Brings up the whole operator in one call: a TLS identity and its authority file first, then the
 * game servers, the lobby and the web service. The lobby and the web methods work on the same
 * games object and the same cipher keys, so both see the same tables. Once every server listens,
 * the ports they really took are gathered into the settings that the client is given. The first
 * step that fails ends the start with a text for the caller.
 */
#include "operator.h"

#include <QFile>
#include <QHostAddress>

#include "link/cipher.h"

namespace standin {
namespace {

const QHostAddress kLoopback = QHostAddress(QHostAddress::LocalHost);

}  // namespace

// The header declares accounts_ before games_, so the accounts exist when the games are given them
// and outlive them on the way out. Keep that order.
Operator::Operator(quint64 seed) : games_(accounts_, seed) {}

Operator::Operator(quint64 seed, platform::Clock& clock) : games_(accounts_, seed, clock) {}

Operator::~Operator() = default;

// `error` may be null. The hosts and ports in settings_ are filled in only at the end, so after a
// failure they do not describe these servers.
bool Operator::start(const Ports& ports, QString* error) {
    const auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    const std::optional<TlsIdentity> identity = makeTlsIdentity();
    if (!identity) return fail(QStringLiteral("could not make a TLS certificate"));
    if (!folder_.isValid()) return fail(QStringLiteral("could not make a temporary folder"));
    const QString caFile = folder_.filePath(QStringLiteral("authority.pem"));
    QFile ca(caFile);
    if (!ca.open(QIODevice::WriteOnly) || ca.write(identity->authority.toPem()) < 0)
        return fail(QStringLiteral("could not write ") + caFile);
    // Closing flushes what is still buffered, so the client finds the whole certificate when it
    // opens the file.
    ca.close();

    // Taken from the same settings that clientSettings() hands out, so that the client can derive
    // matching keys from them.
    const wire::CipherKeys keys = wire::CipherKeys::fromSettings(settings_);
    if (!games_.listen(kLoopback, ports.games))
        return fail(QStringLiteral("the game servers could not listen"));
    lobby_ = std::make_unique<LobbyServer>(games_, accounts_, keys);
    const quint16 lobbyPort = lobby_->start(kLoopback, ports.lobby);
    // Zero is never a port listened on, so it serves as the sign of failure here and for the web
    // service.
    if (!lobbyPort) return fail(QStringLiteral("the lobby server could not listen"));
    methods_ = std::make_unique<WebMethods>(games_, keys, QStringLiteral(RUMMY_VERSION));
    web_ = std::make_unique<WebServer>(*methods_, *identity);
    const quint16 webPort = web_->start(kLoopback, ports.web);
    if (!webPort) return fail(QStringLiteral("the web service could not listen"));

    const QString host = kLoopback.toString();
    const QString webHost = host + QLatin1Char(':') + QString::number(webPort);
    settings_.lobbyHost = settings_.gameHost = settings_.tournamentHost = host;
    settings_.lobbyPort = lobbyPort;
    // Read back from the servers rather than copied from `ports`, where a 0 only asks for a free
    // port.
    settings_.pointPort = games_.port(wire::Variant::Point);
    settings_.dealPort = games_.port(wire::Variant::Deal);
    settings_.poolPort = games_.port(wire::Variant::Pool);
    settings_.tournamentPort = games_.port(wire::Variant::Tournament);
    settings_.webHost = settings_.tournamentAvatarHost = webHost;
    settings_.caFile = caFile;
    return true;
}

}  // namespace standin

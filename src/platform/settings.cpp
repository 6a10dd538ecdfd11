#include "platform/settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace platform {
namespace {

// A port the client can reach: 0 names none.
constexpr int kFirstPort = 1;
constexpr int kLastPort = 65535;

struct Key {
    enum class Kind { Text, Port, Flag } kind;
    std::function<void(Settings&, const QJsonValue&)> set;
    std::function<QJsonValue(const Settings&)> get;
};

template <typename Member>
Key textKey(Member m) {
    return {Key::Kind::Text, [m](Settings& s, const QJsonValue& v) { s.*m = v.toString(); },
            [m](const Settings& s) { return QJsonValue(s.*m); }};
}
template <typename Member>
Key portKey(Member m) {
    return {Key::Kind::Port, [m](Settings& s, const QJsonValue& v) { s.*m = v.toInt(); },
            [m](const Settings& s) { return QJsonValue(s.*m); }};
}

const std::map<QString, Key>& keys() {
    static const std::map<QString, Key> table = {
        {"lobbyHost", textKey(&Settings::lobbyHost)},
        {"gameHost", textKey(&Settings::gameHost)},
        {"tournamentHost", textKey(&Settings::tournamentHost)},
        {"lobbyPort", portKey(&Settings::lobbyPort)},
        {"pointPort", portKey(&Settings::pointPort)},
        {"dealPort", portKey(&Settings::dealPort)},
        {"poolPort", portKey(&Settings::poolPort)},
        {"tournamentPort", portKey(&Settings::tournamentPort)},
        {"webHost", textKey(&Settings::webHost)},
        {"tournamentAvatarHost", textKey(&Settings::tournamentAvatarHost)},
        {"caFile", textKey(&Settings::caFile)},
        {"siteLink", textKey(&Settings::siteLink)},
        {"clientIdentity", textKey(&Settings::clientIdentity)},
        {"passPhrase", textKey(&Settings::passPhrase)},
        {"salt", textKey(&Settings::salt)},
        {"initVector", textKey(&Settings::initVector)},
        {"fullScreen",
         {Key::Kind::Flag, [](Settings& s, const QJsonValue& v) { s.fullScreen = v.toBool(); },
          [](const Settings& s) { return QJsonValue(s.fullScreen); }}},
    };
    return table;
}

// Why `v` cannot stand for a key of `kind`, or nothing when it can.
std::optional<QString> misfit(Key::Kind kind, const QJsonValue& v) {
    const QString wrongType = QStringLiteral("has the wrong type");
    switch (kind) {
        case Key::Kind::Text:
            if (!v.isString()) return wrongType;
            break;
        case Key::Kind::Flag:
            if (!v.isBool()) return wrongType;
            break;
        case Key::Kind::Port: {
            if (!v.isDouble()) return wrongType;
            const double d = v.toDouble();
            if (d != std::trunc(d)) return QStringLiteral("must be a whole number");
            if (d < kFirstPort || d > kLastPort)
                return QStringLiteral("is out of range (a port is %1 to %2)").arg(kFirstPort).arg(kLastPort);
            break;
        }
    }
    return std::nullopt;
}

// Whether `pem` holds a certificate. OpenSSL reads it, not Qt's certificates: they need the application
// object, and the settings are read before it is made, so that a bad file is reported even where no
// window can open.
bool holdsCertificate(const QByteArray& pem) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                       &BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        in ? PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
    ERR_clear_error();  // a file without one leaves its error behind, for the next caller to trip on
    return certificate != nullptr;
}

// Why the file of further certificates to trust cannot serve, or nothing when it can: the start would
// only fail later, at the first call to the web service, with no word of the file.
std::optional<QString> caFileProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("names %1, which cannot be read").arg(path);
    if (!holdsCertificate(file.readAll()))
        return QStringLiteral("names %1, which holds no PEM certificate").arg(path);
    return std::nullopt;
}

}  // namespace

std::optional<Settings> loadSettings(const QString& path, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("settings file %1 cannot be read").arg(path));
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("settings file %1 is not a JSON object").arg(path));
    Settings s;
    const QJsonObject obj = doc.object();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const auto found = keys().find(it.key());
        if (found == keys().end()) return fail(QStringLiteral("settings: unknown key \"%1\"").arg(it.key()));
        if (const auto why = misfit(found->second.kind, it.value()))
            return fail(QStringLiteral("settings: key \"%1\" %2").arg(it.key(), *why));
        found->second.set(s, it.value());
    }
    if (s.initVector.toLatin1().size() != 16 || s.initVector.toLatin1() != s.initVector.toUtf8())
        return fail(QStringLiteral("settings: key \"initVector\" must be 16 ASCII characters"));
    if (!s.caFile.isEmpty())
        if (const auto why = caFileProblem(s.caFile))
            return fail(QStringLiteral("settings: key \"caFile\" ") + *why);
    return s;
}

QByteArray settingsToJson(const Settings& settings) {
    QJsonObject obj;
    for (const auto& [name, key] : keys())
        obj.insert(name, key.get(settings));
    return QJsonDocument(obj).toJson(QJsonDocument::Indented);
}

}  // namespace platform

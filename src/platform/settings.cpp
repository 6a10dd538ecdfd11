#include "platform/settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <map>

namespace platform {
namespace {

struct Key {
    enum class Kind { Text, Number, Flag } kind;
    std::function<void(Settings&, const QJsonValue&)> set;
    std::function<QJsonValue(const Settings&)> get;
};

template <typename Member>
Key textKey(Member m) {
    return {Key::Kind::Text, [m](Settings& s, const QJsonValue& v) { s.*m = v.toString(); },
            [m](const Settings& s) { return QJsonValue(s.*m); }};
}
template <typename Member>
Key numberKey(Member m) {
    return {Key::Kind::Number, [m](Settings& s, const QJsonValue& v) { s.*m = v.toInt(); },
            [m](const Settings& s) { return QJsonValue(s.*m); }};
}

const std::map<QString, Key>& keys() {
    static const std::map<QString, Key> table = {
        {"lobbyHost", textKey(&Settings::lobbyHost)},
        {"gameHost", textKey(&Settings::gameHost)},
        {"tournamentHost", textKey(&Settings::tournamentHost)},
        {"lobbyPort", numberKey(&Settings::lobbyPort)},
        {"pointPort", numberKey(&Settings::pointPort)},
        {"dealPort", numberKey(&Settings::dealPort)},
        {"poolPort", numberKey(&Settings::poolPort)},
        {"tournamentPort", numberKey(&Settings::tournamentPort)},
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

bool fits(Key::Kind kind, const QJsonValue& v) {
    switch (kind) {
        case Key::Kind::Text:
            return v.isString();
        case Key::Kind::Flag:
            return v.isBool();
        case Key::Kind::Number: {
            if (!v.isDouble()) return false;
            const double d = v.toDouble();
            return d >= 0 && d <= 65535 && d == std::trunc(d);
        }
    }
    return false;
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
        if (!fits(found->second.kind, it.value()))
            return fail(QStringLiteral("settings: key \"%1\" has the wrong type").arg(it.key()));
        found->second.set(s, it.value());
    }
    if (s.initVector.toLatin1().size() != 16 || s.initVector.toLatin1() != s.initVector.toUtf8())
        return fail(QStringLiteral("settings: key \"initVector\" must be 16 ASCII characters"));
    return s;
}

QByteArray settingsToJson(const Settings& settings) {
    QJsonObject obj;
    for (const auto& [name, key] : keys())
        obj.insert(name, key.get(settings));
    return QJsonDocument(obj).toJson(QJsonDocument::Indented);
}

}  // namespace platform

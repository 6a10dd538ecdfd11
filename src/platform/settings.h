#pragma once
// The client's settings: where the servers are and the values it shares with them. Read once at start
// from a flat JSON object; a key left out keeps its default.

#include <QString>
#include <optional>

namespace platform {

struct Settings {
    QString lobbyHost = QStringLiteral("localhost");
    QString gameHost = QStringLiteral("localhost");
    QString tournamentHost = QStringLiteral("localhost");
    int lobbyPort = 10060;
    int pointPort = 10061;
    int dealPort = 10062;
    int poolPort = 10063;
    int tournamentPort = 10064;
    // `host` or `host:port`, always reached by HTTPS.
    QString webHost = QStringLiteral("localhost");
    QString tournamentAvatarHost = QStringLiteral("localhost");
    // PEM file of further certificates to trust; empty for none.
    QString caFile;
    QString siteLink = QStringLiteral("https://localhost/");
    QString clientIdentity = QStringLiteral("rummy-touch");
    // The message cipher's shared values; the servers hold the same.
    QString passPhrase = QStringLiteral("Hq3;Vn!eR2x@Lk7]Wd0^Tp5{Ym9~Cg1=Zs6+Bj4-Nf8_Kr2|Xu7?Mh3/Qa5<Ow0e");
    QString salt = QStringLiteral("Rk8]mW2;Tv");
    QString initVector = QStringLiteral("Gd4@Ln9%Pq1&Hx6*");
    bool fullScreen = false;
};

// Reads `path`. On failure returns nothing and sets `error` to one line naming the file or the key.
std::optional<Settings> loadSettings(const QString& path, QString* error);

// The settings as the flat JSON object that loadSettings reads.
QByteArray settingsToJson(const Settings& settings);

}  // namespace platform

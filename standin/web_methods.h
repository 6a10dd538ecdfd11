#pragma once
// The web service's methods: each request body (a JSON object) gets the JSON answer the client reads,
// drawn from the game servers' tables and tournaments, the accounts and the avatars.

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include "avatars.h"
#include "link/cipher.h"
#include "standin/game/games.h"

namespace standin {

inline const QString kWebApiPath = QStringLiteral("/zelkora/MOBILEAPI/brenvikapi.aspx/");
inline const QString kClientServicePath = QStringLiteral("/BRENVIKWS/brenvikapi.aspx/");
inline const QString kClientServiceTail = QStringLiteral("/zelkora");

struct WebAnswer {
    int status = 200;
    QByteArray body;
};

class WebMethods {
  public:
    // `version` is the client version that may start; answers to the client are enciphered with `keys`.
    WebMethods(game::Games& games, const wire::CipherKeys& keys, QString version);

    // The answer to a POST of `body` to `path` from `peer`.
    WebAnswer answer(const QString& path, const QByteArray& body, const QHostAddress& peer);

    // Every path the service answers.
    static QStringList paths();

  private:
    QJsonValue method(const QString& name, const QJsonObject& request, const QHostAddress& peer);
    QJsonValue tableList(const QJsonObject& request) const;
    QJsonValue activeTables(const QJsonObject& request) const;
    QJsonValue freeTable(const QJsonObject& request) const;
    QJsonValue tourneyList(const QJsonObject& request) const;
    QJsonValue tourneyTab(const QString& name, const QJsonObject& request) const;

    game::Games& games_;
    wire::EncDec cipher_;
    QString version_;
    Avatars avatars_;
};

}  // namespace standin

#include "wide_lobby.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace bench {
namespace {

// Ids of the made-up tables start here, far above the stand-in's own.
constexpr int kFirstMadeUpId = 90000;
// A request unanswered for this long is taken as given up.
constexpr qint64 kAwaitedMs = 5000;

QByteArray widened(const QByteArray& body, int rows) {
    const QJsonArray real = QJsonDocument::fromJson(body).array();
    if (real.isEmpty()) return body;
    QJsonArray out;
    for (int i = 0; i < rows; ++i) {
        QJsonObject row = real.at(i % real.size()).toObject();
        if (i >= real.size()) row.insert(QStringLiteral("Tableid"), kFirstMadeUpId + i);
        out.append(row);
    }
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

}  // namespace

bool WideLobby::awaited() const {
    return lastAsked_.isValid() && lastAsked_.elapsed() < kAwaitedMs &&
           (!lastAnswered_.isValid() || lastAnswered_.nsecsElapsed() > lastAsked_.nsecsElapsed());
}

platform::WebRequest WideLobby::post(const QString& path, const QByteArray& json, platform::WebReply reply) {
    lastAsked_.start();
    reply = [this, reply = std::move(reply)](int status, const QByteArray& body) {
        lastAnswered_.start();
        reply(status, body);
    };
    if (!path.endsWith(QLatin1String("GetRummyDataWithFilters")))
        return inner_.post(path, json, std::move(reply));
    return inner_.post(path, json, [this, reply = std::move(reply)](int status, const QByteArray& body) {
        const QByteArray longer = status == platform::kHttpOk && rows > 0 ? widened(body, rows) : body;
        listArrived.start();
        reply(status, longer);
    });
}

}  // namespace bench

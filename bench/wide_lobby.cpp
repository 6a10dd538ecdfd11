/*
 * Stands between the lobby and the real web service, passing each request on while recording when
 * it was asked, answered or cancelled. One record is shared by the log, the reply wrapper and the
 * handle given to the caller, so whichever sees the end of a request writes it where the report
 * reads it. Table lists take one more wrapper, which can lengthen the body before the caller gets
 * it.
 */
#include "wide_lobby.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace bench {
namespace {

// Ids of the made-up tables start here, far above the stand-in's own.
constexpr int kFirstMadeUpId = 90000;
// A request unanswered for this long is taken as given up.
constexpr qint64 kAwaitedMs = 5000;
// Requests kept for a report.
constexpr std::size_t kKept = 16;

// Goes round the real rows until `rows` are made, or cuts the list short if it is longer. With 2
// real rows and `rows` 5, rows 0 and 1 keep their ids and the copies get 90002 to 90004. An empty
// list or a body that is no array goes back unchanged, which also keeps the modulo from dividing
// by zero.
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

// A request as the caller holds it, which marks its record when cancelled.
class WideLobby::Tracked final : public platform::WebCall {
  public:
    Tracked(platform::WebRequest inner, std::shared_ptr<Asked> asked)
        : inner_(std::move(inner)), asked_(std::move(asked)) {}
    void cancel() override {
        // Checked before the cancel, so that a request already over is not marked as cancelled.
        if (inner_.pending()) asked_->cancelled = true;
        inner_.cancel();
    }
    bool pending() const override { return inner_.pending(); }

  private:
    platform::WebRequest inner_;
    std::shared_ptr<Asked> asked_;
};

std::shared_ptr<WideLobby::Asked> WideLobby::note(const QString& path) {
    auto asked = std::make_shared<Asked>();
    asked->method = path.section(QLatin1Char('/'), -1);
    asked->since.start();
    log_.push_back(asked);
    // A dropped record lives on while its handle or reply still holds it.
    if (log_.size() > kKept) log_.pop_front();
    return asked;
}

QString WideLobby::recent() const {
    QStringList out;
    for (const auto& a : log_) {
        const QString end = a->status >= 0 ? QStringLiteral("%1 in %2 ms").arg(a->status).arg(a->tookMs)
                            : a->cancelled ? QStringLiteral("cancelled")
                                           : QStringLiteral("open");
        out.push_back(QStringLiteral("%1 %2 ms ago: %3").arg(a->method).arg(a->since.elapsed()).arg(end));
    }
    return out.join(QStringLiteral("; "));
}

bool WideLobby::awaited() const {
    // Timers count from their start, so the larger elapsed time belongs to the earlier event: an
    // answer older than the request cannot be its answer.
    return lastAsked_.isValid() && lastAsked_.elapsed() < kAwaitedMs &&
           (!lastAnswered_.isValid() || lastAnswered_.nsecsElapsed() > lastAsked_.nsecsElapsed());
}

platform::WebRequest WideLobby::post(const QString& path, const QByteArray& json, platform::WebReply reply) {
    lastAsked_.start();
    std::shared_ptr<Asked> asked = note(path);
    reply = [this, asked, reply = std::move(reply)](int status, const QByteArray& body) {
        lastAnswered_.start();
        asked->status = status;
        asked->tookMs = asked->since.elapsed();
        reply(status, body);
    };
    if (path.endsWith(QLatin1String("GetRummyDataWithFilters")))
        reply = [this, reply = std::move(reply)](int status, const QByteArray& body) {
            // This wrapper runs before the recording one, so the time noted for a list includes
            // the widening.
            const QByteArray longer = status == platform::kHttpOk && rows > 0 ? widened(body, rows) : body;
            listArrived.start();
            reply(status, longer);
        };
    return platform::WebRequest(
        std::make_shared<Tracked>(inner_.post(path, json, std::move(reply)), std::move(asked)));
}

}  // namespace bench

#pragma once
// The web service with a longer table list on demand: while `rows` is set, each table list the lobby
// asks for comes back that long, made of the real rows over again under ids of their own. The time the
// last list reached the lobby is kept, long or not, and so are the latest requests, for a report of a
// step that waited in vain.

#include <QElapsedTimer>
#include <QString>
#include <deque>
#include <memory>

#include "platform/web.h"

namespace bench {

class WideLobby final : public platform::WebService {
  public:
    explicit WideLobby(platform::WebService& inner) : inner_(inner) {}
    [[nodiscard]] platform::WebRequest post(const QString& path, const QByteArray& json,
                                            platform::WebReply reply) override;

    // The length of the lists handed on; 0 hands them on as they came.
    int rows = 0;
    // Started as each table list is handed to the lobby; invalid until the first.
    QElapsedTimer listArrived;

    // Whether the last request made is still unanswered, and recent.
    bool awaited() const;
    // The latest requests, oldest first: each one's method, how long ago it was made, and how it ended
    // (the status and how long the answer took, cancelled, or still open).
    QString recent() const;

  private:
    struct Asked {
        QString method;
        QElapsedTimer since;
        qint64 tookMs = -1;
        int status = -1;
        bool cancelled = false;
    };
    class Tracked;
    std::shared_ptr<Asked> note(const QString& path);

    platform::WebService& inner_;
    std::deque<std::shared_ptr<Asked>> log_;
    QElapsedTimer lastAsked_, lastAnswered_;
};

}  // namespace bench

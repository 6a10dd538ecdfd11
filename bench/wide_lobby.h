#pragma once
// The web service with a longer table list on demand: while `rows` is set, each table list the lobby
// asks for comes back that long, made of the real rows over again under ids of their own. The time the
// last list reached the lobby is kept, long or not.

#include <QElapsedTimer>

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

  private:
    platform::WebService& inner_;
    QElapsedTimer lastAsked_, lastAnswered_;
};

}  // namespace bench

#pragma once
// A web service that tests script: it keeps every request and answers only when told, so a test decides
// what the server says and when.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "platform/web.h"

namespace platform {

class FakeWebService final : public WebService {
  public:
    struct Sent {
        QString path;
        QByteArray json;
    };

    FakeWebService();
    ~FakeWebService() override;

    [[nodiscard]] WebRequest post(const QString& path, const QByteArray& json, WebReply reply) override;

    // Every request made, in order, answered or not.
    const std::vector<Sent>& sent() const { return sent_; }
    // Paths of the requests still waiting for an answer, oldest first (a cancelled one waits no more).
    std::vector<QString> waiting() const;
    // Answers the oldest waiting request (to `path`, when one is given). Returns false if none waits.
    bool answer(int status, const QByteArray& body = {});
    bool answer(const QString& path, int status, const QByteArray& body = {});

  private:
    class Call;
    std::vector<Sent> sent_;
    std::vector<std::shared_ptr<Call>> waiting_;
};

}  // namespace platform

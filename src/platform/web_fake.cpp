/*
 * Records each posted request and holds its callback until the test answers it by hand. The list
 * of waiting calls and the handle given to the poster share one call object, so a cancel through
 * the handle empties the callback that an answer would run.
 */
#include "platform/web_fake.h"

#include <algorithm>

#include "platform/failure.h"

namespace platform {

class FakeWebService::Call final : public WebCall {
  public:
    Call(QString path, WebReply reply) : path_(std::move(path)), reply_(std::move(reply)) {}
    void cancel() override { reply_ = nullptr; }
    bool pending() const override { return static_cast<bool>(reply_); }
    const QString& path() const { return path_; }
    WebReply take() { return std::exchange(reply_, nullptr); }

  private:
    QString path_;
    WebReply reply_;
};

FakeWebService::FakeWebService() = default;

FakeWebService::~FakeWebService() {
    // Handles can outlive the service, since they share the calls; emptied here, they stop
    // reporting pending.
    for (auto& call : waiting_)
        call->cancel();
}

WebRequest FakeWebService::post(const QString& path, const QByteArray& json, WebReply reply) {
    sent_.push_back({path, json});
    auto call = std::make_shared<Call>(path, std::move(reply));
    waiting_.push_back(call);
    return WebRequest(call);
}

std::vector<QString> FakeWebService::waiting() const {
    std::vector<QString> paths;
    for (const auto& call : waiting_)
        if (call->pending()) paths.push_back(call->path());
    return paths;
}

bool FakeWebService::answer(int status, const QByteArray& body) {
    return answer(QString(), status, body);
}

bool FakeWebService::answer(const QString& path, int status, const QByteArray& body) {
    // Cancelled calls stay listed until this sweep, which keeps them from being picked below.
    std::erase_if(waiting_, [](const std::shared_ptr<Call>& c) { return !c->pending(); });
    const auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const std::shared_ptr<Call>& c) {
        return path.isEmpty() || c->path() == path;
    });
    if (it == waiting_.end()) return false;
    std::shared_ptr<Call> call = *it;
    // Unlisted and emptied before the callback runs, since the callback may post again and change
    // waiting_.
    waiting_.erase(it);
    WebReply reply = call->take();
    guarded("web reply", [&] { reply(status, status == kNoAnswer ? QByteArray() : body); });
    return true;
}

}  // namespace platform

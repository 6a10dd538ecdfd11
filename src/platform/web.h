#pragma once
// Posts JSON to the web service over HTTPS. The callback hears the HTTP status first and the body second;
// status 0 means no server answered (transport or TLS failure), so a body is read only after a 200.
// Every request is owned by its handle: dropping or cancelling the handle means the callback never runs.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Status of a request that no server answered.
inline constexpr int kNoAnswer = 0;
inline constexpr int kHttpOk = 200;
// Status of a reply whose body ran past the bound its request set: the transfer was stopped there.
inline constexpr int kBodyTooLong = -1;

using WebReply = std::function<void(int status, const QByteArray& body)>;

// The part of a request that the service and the handle share.
class WebCall {
  public:
    virtual ~WebCall() = default;
    // Stops the request; its callback never runs after this returns.
    virtual void cancel() = 0;
    // True until the callback has run or the request was cancelled.
    virtual bool pending() const = 0;
};

// Owns one request; cancels it on destruction. Moving the handle moves the ownership.
class WebRequest {
  public:
    WebRequest() = default;
    explicit WebRequest(std::shared_ptr<WebCall> call) : call_(std::move(call)) {}
    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept {
        if (this != &other) {
            cancel();
            call_ = std::move(other.call_);
        }
        return *this;
    }
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() { cancel(); }

    void cancel() {
        if (auto call = std::exchange(call_, nullptr)) call->cancel();
    }
    bool pending() const { return call_ && call_->pending(); }

  private:
    std::shared_ptr<WebCall> call_;
};

// What higher layers talk to; tests put a scripted one in its place.
class WebService {
  public:
    virtual ~WebService() = default;
    // Posts `json` to `path` (starting with "/"). The callback runs later, never inside this call.
    [[nodiscard]] virtual WebRequest post(const QString& path, const QByteArray& json, WebReply reply) = 0;
    // The same for a reply that may hold at most `maxBody` bytes: a longer one is stopped and heard as
    // kBodyTooLong, with no body. Here the bound is applied to the whole reply; the real service stops
    // reading as soon as the bound is passed.
    [[nodiscard]] virtual WebRequest postBounded(const QString& path, const QByteArray& json, qint64 maxBody,
                                                 WebReply reply);
};

// The real service at https://<webHost><path>. The server is always verified: certificates in the PEM
// file `caFile` (if any) are trusted in addition to the system's.
class HttpsWebService final : public WebService {
  public:
    HttpsWebService(const QString& webHost, const QString& caFile);
    ~HttpsWebService() override;
    HttpsWebService(const HttpsWebService&) = delete;
    HttpsWebService& operator=(const HttpsWebService&) = delete;

    [[nodiscard]] WebRequest post(const QString& path, const QByteArray& json, WebReply reply) override;
    [[nodiscard]] WebRequest postBounded(const QString& path, const QByteArray& json, qint64 maxBody,
                                         WebReply reply) override;

  private:
    [[nodiscard]] WebRequest send(const QString& path, const QByteArray& json, qint64 maxBody,
                                  WebReply reply);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform

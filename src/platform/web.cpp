#include "platform/web.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>
#include <vector>

#include "platform/failure.h"

namespace platform {
namespace {

// A web call that has heard nothing for this long has failed.
constexpr int kTransferTimeoutMs = 30'000;

class HttpsCall final : public WebCall {
  public:
    explicit HttpsCall(WebReply reply) : reply_(std::move(reply)) {}

    void start(QNetworkReply* network, std::shared_ptr<HttpsCall> self) {
        network_ = network;
        // The lambda keeps the call alive until the reply finishes; the reply is the context, so the
        // connection ends when it is deleted.
        finished_ = QObject::connect(network, &QNetworkReply::finished, network,
                                     [self = std::move(self)] { self->finish(); });
    }

    void cancel() override {
        reply_ = nullptr;
        if (QNetworkReply* network = network_.data()) {
            network_.clear();
            // abort() emits finished at once, inside this call: cut our connection first. Only ours: Qt's
            // network layer drives the request through the reply's own signals, and a request cut off
            // from them is never torn down, keeping one of the few connections to the host busy for good.
            QObject::disconnect(finished_);
            network->abort();
            network->deleteLater();
        }
    }

    bool pending() const override { return static_cast<bool>(reply_); }

  private:
    void finish() {
        QNetworkReply* network = network_.data();
        network_.clear();
        if (!network) return;
        network->deleteLater();
        WebReply reply = std::exchange(reply_, nullptr);
        if (!reply) return;
        const QVariant code = network->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const int status = code.isValid() ? code.toInt() : kNoAnswer;
        const QByteArray body = status == kNoAnswer ? QByteArray() : network->readAll();
        guarded("web reply", [&] { reply(status, body); });
    }

    WebReply reply_;
    QPointer<QNetworkReply> network_;
    QMetaObject::Connection finished_;
};

QSslConfiguration tlsConfiguration(const QString& caFile) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        if (extra.isEmpty()) qWarning("web: no certificate could be read from %s", qPrintable(caFile));
        tls.addCaCertificates(extra);
    }
    return tls;
}

}  // namespace

struct HttpsWebService::Impl {
    QString host;
    QSslConfiguration tls;
    QNetworkAccessManager* manager = new QNetworkAccessManager;
    std::vector<std::weak_ptr<HttpsCall>> calls;
};

HttpsWebService::HttpsWebService(const QString& webHost, const QString& caFile)
    : impl_(std::make_unique<Impl>()) {
    impl_->host = webHost;
    impl_->tls = tlsConfiguration(caFile);
}

HttpsWebService::~HttpsWebService() {
    for (auto& weak : impl_->calls)
        if (auto call = weak.lock()) call->cancel();
    // The service may be dropped from inside a reply's callback, while that reply is still emitting:
    // deleting the manager now would delete the reply under its own feet.
    impl_->manager->deleteLater();
}

WebRequest HttpsWebService::post(const QString& path, const QByteArray& json, WebReply reply) {
    std::erase_if(impl_->calls, [](const std::weak_ptr<HttpsCall>& c) { return c.expired(); });
    QNetworkRequest request(QUrl(QStringLiteral("https://") + impl_->host + path, QUrl::StrictMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setSslConfiguration(impl_->tls);
    request.setTransferTimeout(kTransferTimeoutMs);
    auto call = std::make_shared<HttpsCall>(std::move(reply));
    // An unusable address fails inside the reply, which still finishes later, never inside this call.
    call->start(impl_->manager->post(request, json), call);
    impl_->calls.push_back(call);
    return WebRequest(call);
}

}  // namespace platform

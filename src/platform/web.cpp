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
// The bound of a request that sets none.
constexpr qint64 kAnyLength = -1;

class HttpsCall final : public WebCall {
  public:
    HttpsCall(WebReply reply, qint64 maxBody) : reply_(std::move(reply)), maxBody_(maxBody) {}

    void start(QNetworkReply* network, std::shared_ptr<HttpsCall> self) {
        network_ = network;
        if (maxBody_ != kAnyLength) {
            // A body that says it is too long, or grows past the bound, is not read further. The call is
            // held while it stops, since the callback may drop the last handle.
            const std::weak_ptr<HttpsCall> weak = self;
            // Qt takes in no more than one byte past the bound before the body is judged.
            network->setReadBufferSize(maxBody_ + 1);
            QObject::connect(network, &QNetworkReply::metaDataChanged, network, [weak, network] {
                const QVariant length = network->header(QNetworkRequest::ContentLengthHeader);
                if (auto call = weak.lock(); call && length.isValid() && length.toLongLong() > call->maxBody_)
                    call->stopTooLong();
            });
            // Nothing reads the body before it is whole, so what is waiting is all that has come.
            QObject::connect(network, &QNetworkReply::readyRead, network, [weak, network] {
                if (auto call = weak.lock(); call && network->bytesAvailable() > call->maxBody_)
                    call->stopTooLong();
            });
        }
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
    // Ends the transfer at once; the callback hears that the body was too long.
    void stopTooLong() {
        WebReply reply = std::exchange(reply_, nullptr);
        cancel();
        if (reply) guarded("web reply", [&] { reply(kBodyTooLong, {}); });
    }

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
    qint64 maxBody_;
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

WebRequest WebService::postBounded(const QString& path, const QByteArray& json, qint64 maxBody,
                                   WebReply reply) {
    return post(path, json, [maxBody, reply = std::move(reply)](int status, const QByteArray& body) {
        if (body.size() > maxBody) return reply(kBodyTooLong, {});
        reply(status, body);
    });
}

WebRequest HttpsWebService::post(const QString& path, const QByteArray& json, WebReply reply) {
    return send(path, json, kAnyLength, std::move(reply));
}

WebRequest HttpsWebService::postBounded(const QString& path, const QByteArray& json, qint64 maxBody,
                                        WebReply reply) {
    return send(path, json, maxBody, std::move(reply));
}

WebRequest HttpsWebService::send(const QString& path, const QByteArray& json, qint64 maxBody,
                                 WebReply reply) {
    std::erase_if(impl_->calls, [](const std::weak_ptr<HttpsCall>& c) { return c.expired(); });
    QNetworkRequest request(QUrl(QStringLiteral("https://") + impl_->host + path, QUrl::StrictMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setSslConfiguration(impl_->tls);
    request.setTransferTimeout(kTransferTimeoutMs);
    auto call = std::make_shared<HttpsCall>(std::move(reply), maxBody);
    // An unusable address fails inside the reply, which still finishes later, never inside this call.
    call->start(impl_->manager->post(request, json), call);
    impl_->calls.push_back(call);
    return WebRequest(call);
}

}  // namespace platform

/*
 * Runs HttpsWebService against a small TLS server in the same process, and FakeWebService against
 * its own queue. Client and server share one thread, so nothing moves until a test turns the event
 * loop with waitUntil or spin. The server records each complete request and then answers, holds
 * back or sends part of a reply, as its public fields say. A request lives as long as its
 * WebRequest handle: tests keep the handle while they wait and drop it to cancel.
 */
#include "platform/web.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>

#include "platform/failure.h"
#include "platform/web_fake.h"
#include "services/wait.h"

namespace platform {
namespace {

using testing_support::spin;
using testing_support::waitUntil;

// A certificate for 127.0.0.1, made once for the whole suite.
struct TestCertificate {
    // The folder and both files go when this object is destroyed, so it has to outlast the tests
    // that read them.
    QTemporaryDir dir;
    QString certFile() const { return dir.filePath(QStringLiteral("cert.pem")); }
    QString keyFile() const { return dir.filePath(QStringLiteral("key.pem")); }

    bool make() {
        QProcess openssl;
        // The certificate is self-signed, so the same file serves as the client's trusted root.
        // The client connects by address, which is matched against the subjectAltName entry.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                       "-keyout", keyFile(), "-out", certFile()});
        // A missing openssl program also ends up here as false, because waitForFinished fails when
        // the process did not start.
        return openssl.waitForFinished(30'000) && openssl.exitStatus() == QProcess::NormalExit &&
               openssl.exitCode() == 0;
    }
};

// An HTTPS server on 127.0.0.1 that reads one request per connection and answers as told.
class LocalHttpsServer {
  public:
    struct Request {
        QByteArray head;
        QByteArray body;
    };

    LocalHttpsServer(const TestCertificate& cert) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate::fromPath(cert.certFile()).value(0));
        QFile keyFile(cert.keyFile());
        keyFile.open(QIODevice::ReadOnly);
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
        // This only means that clients are not asked for a certificate; the client's check of the
        // server is unaffected.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server_.setSslConfiguration(tls);
        // QSslServer queues a connection once its handshake is done, so a client that rejects the
        // certificate never gets as far as accept().
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] { accept(); });
        // Port 0 lets the system pick a free port, which host() then reports.
        server_.listen(QHostAddress::LocalHost, 0);
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

    // Set these before posting: they are looked at when a request has been read in full, not when
    // the server is made.
    int status = 200;
    QByteArray body;
    bool hold = false;  // read the request but never answer
    // Sends `body` as only the start of a longer one: with the length it names, or with none, and keeps
    // the connection open for the rest, which never comes.
    bool partial = false;
    std::optional<qsizetype> namedLength;
    std::vector<Request> received;

  private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // Runs each time bytes arrive. A request may come in pieces, so they are gathered per socket
    // until the head and the whole named body are there.
    void read(QTcpSocket* socket) {
        QByteArray& in = buffers_[socket];
        in += socket->readAll();
        const qsizetype headEnd = in.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        const QByteArray head = in.left(headEnd);
        qsizetype length = 0;
        // Splitting at the newline leaves a carriage return on each line, which trimmed() removes
        // before the number is read. A request without this header counts as having no body.
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toInt();
        // The 4 is the blank line's "\r\n\r\n". After a head of 100 bytes, a body of 15 is
        // complete at 119 bytes.
        if (in.size() < headEnd + 4 + length) return;
        received.push_back({head, in.mid(headEnd + 4, length)});
        // This ends the life of the string that in refers to, so in must not be used below.
        buffers_.erase(socket);
        // The request is already recorded, so a test can wait for its arrival even though no
        // answer follows.
        if (hold) return;
        // With no length named, the client can tell the end of the body only by the connection
        // closing, which a partial reply doesn't do.
        const QByteArray lengthLine =
            partial && !namedLength
                ? QByteArray()
                : "Content-Length: " + QByteArray::number(namedLength.value_or(body.size())) + "\r\n";
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\n" +
                      lengthLine + "Connection: close\r\n\r\n" + body);
        // disconnectFromHost waits until the written bytes are sent before it closes.
        if (!partial) socket->disconnectFromHost();
    }

    QSslServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

struct Answer {
    int status = -1;
    QByteArray body;
};

class HttpsWeb : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        cert_ = new TestCertificate;
        ASSERT_TRUE(cert_->make()) << "openssl could not make a test certificate";
    }
    static void TearDownTestSuite() {
        delete cert_;
        cert_ = nullptr;
    }

    // Posts to the service and waits for its one answer.
    static std::optional<Answer> postAndWait(WebService& web, const QString& path, const QByteArray& json) {
        std::optional<Answer> answer;
        // The handle must stay in scope during the wait, since dropping it cancels the request. On
        // a timeout it is destroyed before answer, so a late callback can't write to a dead
        // variable.
        WebRequest request = web.post(path, json, [&](int status, const QByteArray& body) {
            answer = Answer{status, body};
        });
        // Nothing at all means the callback never ran, which differs from a callback with
        // kNoAnswer.
        if (!waitUntil([&] { return answer.has_value(); })) return std::nullopt;
        return answer;
    }

    static TestCertificate* cert_;
};
TestCertificate* HttpsWeb::cert_ = nullptr;

TEST_F(HttpsWeb, TrustedServerAnswersWithStatusAndBody) {
    LocalHttpsServer server(*cert_);
    server.body = R"("welcome")";
    HttpsWebService web(server.host(), cert_->certFile());
    const auto answer = postAndWait(web, "/api/login", R"({"user":"asha"})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"("welcome")");
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_TRUE(server.received[0].head.startsWith("POST /api/login HTTP/1.1"))
        << server.received[0].head.data();
    EXPECT_TRUE(server.received[0].head.toLower().contains("content-type: application/json"));
    EXPECT_EQ(server.received[0].body, R"({"user":"asha"})");
}

TEST_F(HttpsWeb, ABoundedReplyIsStoppedOnceItPassesItsBound) {
    constexpr qint64 kBound = 64 * 1024;
    struct Case {
        const char* what;
        std::optional<qsizetype> namedLength;
    } cases[] = {{"a body that names its length", qsizetype{64} * 1024 * 1024},
                 {"a body of no named length", {}}};
    for (const Case& c : cases) {
        // A megabyte arrives, and the rest never: only a reply stopped at its bound is heard at all.
        LocalHttpsServer server(*cert_);
        server.partial = true;
        server.namedLength = c.namedLength;
        // This is 16 times the bound. The first case could be refused by its named length alone,
        // while the second can be caught only by counting bytes as they come.
        server.body = QByteArray(1024 * 1024, 'x');
        HttpsWebService web(server.host(), cert_->certFile());
        std::optional<Answer> answer;
        WebRequest request =
            web.postBounded("/api/avatar", "{}", kBound, [&](int status, const QByteArray& body) {
                answer = Answer{status, body};
            });
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); })) << c.what;
        EXPECT_EQ(answer->status, kBodyTooLong) << c.what;
        // The part that did arrive is not handed over, so a cut body can't be mistaken for a whole
        // one.
        EXPECT_TRUE(answer->body.isEmpty()) << c.what;
    }
    // Within its bound a reply is heard as any other.
    LocalHttpsServer server(*cert_);
    server.body = R"("small")";
    HttpsWebService web(server.host(), cert_->certFile());
    std::optional<Answer> answer;
    WebRequest request =
        web.postBounded("/api/avatar", "{}", kBound, [&](int status, const QByteArray& body) {
            answer = Answer{status, body};
        });
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"("small")");
}

TEST_F(HttpsWeb, ServerErrorKeepsItsStatus) {
    LocalHttpsServer server(*cert_);
    server.status = 500;
    server.body = "oops";
    HttpsWebService web(server.host(), cert_->certFile());
    const auto answer = postAndWait(web, "/api/x", "{}");
    ASSERT_TRUE(answer);
    // An HTTP error is still an answer and must not be turned into kNoAnswer.
    EXPECT_EQ(answer->status, 500);
}

TEST_F(HttpsWeb, UntrustedServerIsNoAnswer) {
    LocalHttpsServer server(*cert_);
    HttpsWebService web(server.host(), QString());
    const auto answer = postAndWait(web, "/api/x", "{}");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, kNoAnswer);
    EXPECT_TRUE(answer->body.isEmpty());
    EXPECT_TRUE(server.received.empty()) << "a request went to a server that was not verified";
}

TEST_F(HttpsWeb, RefusedConnectionOrUnusableHostIsNoAnswer) {
    quint16 port = 0;
    {
        // The probe finds a free port and gives it up at the end of this block, so the connection
        // made below should be refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    for (const QString& host : {QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("not a host:x")}) {
        HttpsWebService web(host, cert_->certFile());
        std::optional<Answer> answer;
        WebRequest request = web.post("/api/x", "{}", [&](int status, const QByteArray& body) {
            answer = Answer{status, body};
        });
        // Taken before the event loop turns again, so a true here could only come from a callback
        // run within post().
        const bool answeredInside = answer.has_value();
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); })) << host.toStdString();
        EXPECT_FALSE(answeredInside) << "a callback must never run inside post()";
        EXPECT_EQ(answer->status, kNoAnswer) << host.toStdString();
    }
}

TEST_F(HttpsWeb, CancelledDroppedAndOrphanedRequestsNeverCallBack) {
    LocalHttpsServer server(*cert_);
    server.hold = true;
    int calls = 0;
    auto count = [&](int, const QByteArray&) { ++calls; };
    auto web = std::make_unique<HttpsWebService>(server.host(), cert_->certFile());
    WebRequest cancelled = web->post("/a", "{}", count);
    std::optional<WebRequest> dropped = web->post("/b", "{}", count);
    WebRequest orphaned = web->post("/c", "{}", count);
    // Waiting for all three at the server makes sure that they are in flight, not merely queued,
    // when they are ended in three different ways.
    ASSERT_TRUE(waitUntil([&] { return server.received.size() == 3; }));
    EXPECT_TRUE(cancelled.pending());
    cancelled.cancel();  // the reply is aborted in flight, which signals at once
    EXPECT_FALSE(cancelled.pending());
    dropped.reset();
    web.reset();  // the service goes while its request waits
    // The handle outlives its service here, so asking it must work without the service.
    EXPECT_FALSE(orphaned.pending());
    // Gives late signals time to arrive; without it the count would be 0 whether or not callbacks
    // were still to come.
    spin(300);
    EXPECT_EQ(calls, 0);
}

// A screen that closes cancels what it asked for, at whatever stage each request is: more of them
// than the connections kept to one host. The next request is answered all the same, and soon.
TEST_F(HttpsWeb, RequestsCancelledAtAnyStageLeaveTheServiceAnswering) {
    LocalHttpsServer server(*cert_);
    server.body = R"("ok")";
    HttpsWebService web(server.host(), cert_->certFile());
    ASSERT_TRUE(postAndWait(web, "/warm", "{}"));
    // Each round lets the event loop turn once more before cancelling, from none to five times, so
    // the requests are caught at different stages.
    for (int turns = 0; turns < 6; ++turns) {
        std::vector<WebRequest> closing;
        for (int i = 0; i < 8; ++i)
            closing.push_back(web.post("/avatar", "{}", [](int, const QByteArray&) {}));
        for (int t = 0; t < turns; ++t)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Destroying the handles cancels all eight requests at once.
        closing.clear();
        std::optional<Answer> answer;
        WebRequest next = web.post("/list", "{}", [&](int status, const QByteArray& body) {
            answer = Answer{status, body};
        });
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }, 3000))
            << "no answer after requests cancelled " << turns << " turns in";
        EXPECT_EQ(answer->status, 200);
    }
}

TEST_F(HttpsWeb, CallbackMayDropTheServiceAndAFailingOneIsContained) {
    LocalHttpsServer server(*cert_);
    std::vector<std::string> failures;
    FailureSink old =
        setFailureSink([&](const std::string& label, const std::string&) { failures.push_back(label); });
    auto web = std::make_unique<HttpsWebService>(server.host(), cert_->certFile());
    bool ran = false;
    WebRequest request = web->post("/x", "{}", [&](int, const QByteArray&) {
        ran = true;
        // The service is destroyed while it is still delivering this reply, so the delivering code
        // can't rely on the service once the callback returns.
        web.reset();
        // The exception must be caught before it reaches Qt's event loop and be passed to the
        // failure sink, with "web reply" as its label.
        throw std::runtime_error("handler failed");
    });
    ASSERT_TRUE(waitUntil([&] { return ran; }));
    spin(50);
    // The sink writes to the local failures list, so it must be replaced before that list goes.
    setFailureSink(std::move(old));
    EXPECT_EQ(web, nullptr);
    EXPECT_EQ(failures, std::vector<std::string>{"web reply"});
}

TEST(FakeWeb, AnswersWaitingRequestsInOrderAndForgetsCancelledOnes) {
    FakeWebService web;
    std::vector<QString> heard;
    auto note = [&](const QString& who) {
        // The returned callback outlives the call to note, so it holds its own copy of who; heard
        // lives as long as the test and can be referred to.
        return [&heard, who](int status, const QByteArray& body) {
            heard.push_back(who + ":" + QString::number(status) + ":" + QString::fromUtf8(body));
        };
    };
    WebRequest first = web.post("/one", "1", note("one"));
    WebRequest second = web.post("/two", "2", note("two"));
    WebRequest third = web.post("/one", "3", note("three"));
    first.cancel();
    EXPECT_EQ(web.waiting(), (std::vector<QString>{"/two", "/one"}));
    // The first request to this path was cancelled, so the answer goes to the third.
    EXPECT_TRUE(web.answer("/one", 200, "ok"));
    // Without a path the oldest waiting request is answered. Status 0 delivers an empty body,
    // whatever text is passed in.
    EXPECT_TRUE(web.answer(0, "ignored"));
    // Nothing is waiting any more, which is reported as false.
    EXPECT_FALSE(web.answer(200));
    EXPECT_EQ(heard, (std::vector<QString>{"three:200:ok", "two:0:"}));
    // Cancelled requests stay in the sent list, so the third post is still at index 2.
    ASSERT_EQ(web.sent().size(), 3u);
    EXPECT_EQ(web.sent()[2].json, "3");
}

}  // namespace
}  // namespace platform

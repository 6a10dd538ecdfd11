/*
 * Puts the web methods behind HTTPS. The constructor sets up TLS from the identity made for this
 * run, start() opens the port, and each POST is passed to the methods, whose status and body are
 * sent back as JSON.
 */
#include "web_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslConfiguration>

namespace standin {

WebServer::WebServer(WebMethods& methods, const TlsIdentity& identity) : methods_(methods) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The server's own certificate comes first and its issuer after it, the order TLS expects of a
    // chain.
    tls.setLocalCertificateChain({identity.server, identity.authority});
    tls.setPrivateKey(identity.serverKey);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients bring no certificate
    // Done in the constructor, so TLS is in place before start() can open the port.
    sslSetup(tls);
}

quint16 WebServer::start(const QHostAddress& address, quint16 port) {
    return listen(address, port);
}

// Returns true on both ways out because both have already answered; false would hand the request
// on to missingHandler() for a second answer.
bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    if (request.method() != QHttpServerRequest::Method::Post) {
        responder.write(QHttpServerResponder::StatusCode::MethodNotAllowed);
        return true;
    }
    const WebAnswer a = methods_.answer(request.url().path(), request.body(), request.remoteAddress());
    responder.write(a.body, "application/json", static_cast<QHttpServerResponder::StatusCode>(a.status));
    return true;
}

void WebServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace standin

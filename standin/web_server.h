#pragma once
// The web service over HTTPS on a loopback port: every POST goes to the methods, anything else is
// refused.

#include <QAbstractHttpServer>
#include <QHostAddress>

#include "certificate.h"
#include "web_methods.h"

namespace standin {

class WebServer final : public QAbstractHttpServer {
  public:
    WebServer(WebMethods& methods, const TlsIdentity& identity);

    // Listens on `address`; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 start(const QHostAddress& address, quint16 port);

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    WebMethods& methods_;
};

}  // namespace standin

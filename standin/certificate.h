#pragma once
// The stand-in's TLS identity, made afresh at every start and never written to disk but for the
// authority's certificate, which the client is told to trust: a private authority signs a certificate
// for the loopback address and "localhost".

#include <QSslCertificate>
#include <QSslKey>
#include <optional>

namespace standin {

struct TlsIdentity {
    QSslCertificate authority;  // what the client trusts (its caFile)
    QSslCertificate server;     // signed by the authority, for 127.0.0.1 and localhost
    QSslKey serverKey;
};

// A new identity, or nothing when OpenSSL fails.
std::optional<TlsIdentity> makeTlsIdentity();

}  // namespace standin

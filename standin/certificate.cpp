/*
 * Makes a short-lived certificate authority and a localhost server certificate signed by it, each
 * with a fresh P-256 key. The authority comes first because the server certificate takes its
 * issuer name and signature from it. PEM text then carries the results from OpenSSL into Qt's
 * types, and a failed key, certificate or conversion ends in nullopt. The authority's private key
 * is not handed out and is freed on return, so nothing more can be signed with it.
 */
#include "certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace standin {
namespace {

constexpr long kValidSeconds = 7L * 24 * 60 * 60;

template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;

Key newKey() {
    return Key(EVP_EC_gen("P-256"));
}

bool addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    // The values are given in full as text, so no configuration database is needed to look
    // anything up.
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // X509_add_ext stores a copy, so the extension is freed here whether or not it was added.
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

// A certificate for `subjectKey` named `commonName`, signed by `issuerKey` (itself when no issuer).
Cert newCertificate(EVP_PKEY* subjectKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                    long serial, bool authority) {
    Cert cert(X509_new());
    if (!cert) return nullptr;
    // Versions count from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starts a minute in the past, so a peer whose clock is slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidSeconds);
    X509_set_pubkey(cert.get(), subjectKey);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // A self-signed certificate is its own issuer, so its subject name has to be filled in before
    // it is copied as the issuer name below.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    // Clients match the host they dialled against the alternative names, so a server reached by
    // any other name or address fails that check.
    const bool extended =
        authority
            ? addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE") &&
                  addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign")
            : addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
                  addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
                  addExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    // Signing comes last because the signature covers all the fields set above. X509_sign returns
    // the signature's length, so zero or less means failure.
    if (!extended || X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0) return nullptr;
    return cert;
}

QByteArray pemOf(X509* cert) {
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1) return {};
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO, so they are copied before it is freed on return.
    return QByteArray(data, static_cast<qsizetype>(size));
}

QByteArray pemOf(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    // No cipher is given, so the private key is written unencrypted and Qt can read it without a
    // passphrase.
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

}  // namespace

std::optional<TlsIdentity> makeTlsIdentity() {
    const Key authorityKey = newKey(), serverKey = newKey();
    if (!authorityKey || !serverKey) return std::nullopt;
    const Cert authority =
        newCertificate(authorityKey.get(), "rummy-standin authority", nullptr, authorityKey.get(), 1, true);
    if (!authority) return std::nullopt;
    const Cert server =
        newCertificate(serverKey.get(), "localhost", authority.get(), authorityKey.get(), 2, false);
    if (!server) return std::nullopt;
    TlsIdentity id{QSslCertificate(pemOf(authority.get())), QSslCertificate(pemOf(server.get())),
                   QSslKey(pemOf(serverKey.get()), QSsl::Ec)};
    // Qt's constructors report unreadable PEM, the empty result of pemOf included, only by a null
    // object.
    if (id.authority.isNull() || id.server.isNull() || id.serverKey.isNull()) return std::nullopt;
    return id;
}

}  // namespace standin

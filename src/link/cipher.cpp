/*
 * Turns command texts into enciphered Base64 and back, with OpenSSL doing the key derivation and
 * the cipher. The key is derived once, in the constructor, and each later call starts a new cipher
 * context from the same key and vector, so no state passes between messages. Bad input from the
 * link gives an empty text, while an empty argument or a failed encryption throws.
 */
#include "link/cipher.h"

#include "link/frames.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace wire {
namespace {

constexpr int kBlock = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs AES-256-CBC with PKCS#7 padding one way; false when OpenSSL refuses (bad length or padding).
bool runAes(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& in,
            QByteArray* out) {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return false;
    // Padding adds up to a whole block: 16 bytes in become 32 out. The buffer is cut to the length
    // really written at the end.
    out->resize(in.size() + kBlock);
    int written = 0;
    int last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out->data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.constData()),
                         static_cast<int>(in.size())) != 1)
        return false;
    // Enciphering writes the padded last block here; deciphering checks the padding here, so a
    // failure can come after bytes were already written to `out`.
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) return false;
    out->resize(written + last);
    return true;
}

int base64Value(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z') return u - 'A';
    if (u >= 'a' && u <= 'z') return u - 'a' + 26;
    if (u >= '0' && u <= '9') return u - '0' + 52;
    if (u == '+') return 62;
    if (u == '/') return 63;
    return -1;
}

}  // namespace

CipherKeys CipherKeys::fromSettings(const platform::Settings& settings) {
    return {settings.passPhrase.toLatin1(), settings.salt.toLatin1(), settings.initVector.toLatin1()};
}

EncDec::EncDec(const CipherKeys& keys) : key_(numBytes, '\0'), iv_(keys.initVector) {
    // OpenSSL gets the vector as a bare pointer and reads a full block from it, so the length must
    // be checked here.
    if (iv_.size() != kBlock) throw std::invalid_argument("initialisation vector must be 16 bytes");
    if (PKCS5_PBKDF2_HMAC_SHA1(keys.passPhrase.constData(), static_cast<int>(keys.passPhrase.size()),
                               reinterpret_cast<const unsigned char*>(keys.salt.constData()),
                               static_cast<int>(keys.salt.size()), passwordIterations, numBytes,
                               reinterpret_cast<unsigned char*>(key_.data())) != 1)
        throw std::runtime_error("key derivation failed");
}

QString EncDec::encrypt(const QString& data) const {
    if (data.isEmpty()) throw std::invalid_argument("nothing to encrypt");
    QByteArray cipher;
    if (!runAes(true, key_, iv_, data.toUtf8(), &cipher)) throw std::runtime_error("encryption failed");
    return QString::fromLatin1(cipher.toBase64());
}

QString EncDec::decrypt(const QString& data) const {
    if (data.isEmpty()) throw std::invalid_argument("nothing to decrypt");
    const QByteArray cipher = decodeBase64Prefix(data);
    // CBC cipher text is always whole blocks; anything else is refused before OpenSSL is called.
    if (cipher.isEmpty() || cipher.size() % kBlock != 0) return {};
    QByteArray plain;
    if (!runAes(false, key_, iv_, cipher, &plain)) return {};
    return QString::fromUtf8(plain);
}

std::optional<QByteArray> encipheredFrame(const EncDec& enc, const QString& cmd) {
    // Checked first because encrypt() throws on an empty text.
    if (cmd.isEmpty()) return std::nullopt;
    return frameOf(enc.encrypt(cmd));
}

// Each character adds 6 bits and a byte is taken off as soon as 8 are there. For "TWFu", T (19)
// and W (22) make 1238 in 12 bits; shifted right by the 4 left over, that is 77, "M", and the rest
// gives "an". Bits short of a byte at the end are dropped.
QByteArray decodeBase64Prefix(const QString& text) {
    QByteArray out;
    out.reserve(text.size() * 3 / 4);
    quint32 bits = 0;
    int count = 0;
    for (QChar c : text) {
        const int v = base64Value(c);
        if (v < 0) break;
        // Old bits may run off the top unharmed: at most 12 are ever in use.
        bits = (bits << 6) | static_cast<quint32>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.append(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return out;
}

}  // namespace wire

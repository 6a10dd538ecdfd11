#pragma once
// The message envelope that the client shares with its servers: PBKDF2-HMAC-SHA1 derives an AES-256
// key from a shared pass phrase and salt; each text is enciphered on its own in CBC mode from a fixed
// initialisation vector with PKCS#7 padding and travels as standard Base64. The same text always gives
// the same cipher text, which the servers rely on.

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/settings.h"

namespace wire {

struct CipherKeys {
    QByteArray passPhrase;
    QByteArray salt;
    QByteArray initVector;  // 16 bytes
    static CipherKeys fromSettings(const platform::Settings& settings);
};

class EncDec {
  public:
    static constexpr int passwordIterations = 2;
    static constexpr int numBytes = 32;
    // The skin id sent in login commands and error reports.
    static constexpr int SkinId = 1;

    explicit EncDec(const CipherKeys& keys);

    // Base64 of the cipher text of `data`'s UTF-8 bytes. Throws std::invalid_argument for an empty text.
    QString encrypt(const QString& data) const;
    // The plain text, or the empty text when the cipher step fails. Throws for an empty input. Base64 is
    // read up to the first "=" or foreign character.
    QString decrypt(const QString& data) const;

    // The derived key as 64 lower-case hex digits.
    QString pbkdf2DerivedKey() const { return QString::fromLatin1(key_.toHex()); }

  private:
    QByteArray key_;
    QByteArray iv_;
};

// The frame that carries `cmd` enciphered; none for an empty text, which is nothing to send.
std::optional<QByteArray> encipheredFrame(const EncDec& enc, const QString& cmd);

// Standard Base64 decoding that stops at the first "=" or character outside the alphabet.
QByteArray decodeBase64Prefix(const QString& text);

}  // namespace wire

#pragma once
// Reading and writing the wire as a server would.

#include <QStringList>

#include "link/cipher.h"
#include "link/frames.h"
#include "platform/settings.h"

namespace wire::testing {

inline const EncDec& defaultCipher() {
    static const EncDec enc(CipherKeys::fromSettings(platform::Settings{}));
    return enc;
}

// The frame a server sends for `plain`.
inline QByteArray serverFrame(const QString& plain) {
    return frameOf(defaultCipher().encrypt(plain));
}

// The plain texts of the frames in `bytes`.
inline QStringList plainTexts(const QByteArray& bytes) {
    FrameReader reader;
    QStringList out;
    for (const QByteArray& body : reader.feed(bytes))
        out << defaultCipher().decrypt(QString::fromLatin1(body));
    return out;
}

}  // namespace wire::testing

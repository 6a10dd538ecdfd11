#include "link/cipher.h"

#include <gtest/gtest.h>

#include "wire_helpers.h"

namespace wire {
namespace {

using testing::defaultCipher;

TEST(Cipher, KnownAnswersWithTheDefaultKey) {
    EXPECT_EQ(defaultCipher().encrypt("203.0.113.7"), "qz7PiqLq7uybzSpXxP7KUw==");
    EXPECT_EQ(defaultCipher().encrypt("JOINTBL|player1|101|12|R|null!"),
              "wdG3tJ0xyPm18ad2X9LmkrDcPglYuk/VpcXoxLpaYnY=");
    EXPECT_EQ(defaultCipher().pbkdf2DerivedKey().size(), 64);
}

TEST(Cipher, IsDeterministicAcrossObjectsAndPadsWholeBlocks) {
    const EncDec other(CipherKeys::fromSettings(platform::Settings{}));
    EXPECT_EQ(defaultCipher().encrypt("TURN|3|30|15!"), other.encrypt("TURN|3|30|15!"));
    const QString one = defaultCipher().encrypt("fifteen bytes!!");
    EXPECT_EQ(one.size(), 24);
    EXPECT_TRUE(one.endsWith("=="));
    const QString two = defaultCipher().encrypt("sixteen bytes!!!");
    EXPECT_EQ(two.size(), 44);
    EXPECT_TRUE(two.endsWith("=") && !two.endsWith("=="));
}

TEST(Cipher, RoundTripsTextOutsideAscii) {
    const QString text = QString::fromUtf8("MSG|priyā|नमस्ते ♠!");
    EXPECT_EQ(defaultCipher().decrypt(defaultCipher().encrypt(text)), text);
}

TEST(Cipher, DecryptReadsBase64UpToTheFirstForeignCharacter) {
    const QString good = defaultCipher().encrypt("LOGIN\tname\n");
    struct Case {
        QString input;
        QString expected;
    } cases[] = {
        {good + "\n", "LOGIN\tname\n"},
        {good + "garbage after a line break", "LOGIN\tname\n"},
        {good + "=QUJD", "LOGIN\tname\n"},
        {"QUJD", ""},               // three bytes: not a whole block
        {good.left(10) + "*", ""},  // cut short
        {"!!!!", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultCipher().decrypt(c.input), c.expected) << c.input.toStdString();
}

TEST(Cipher, EmptyTextIsAnError) {
    EXPECT_THROW(defaultCipher().encrypt(""), std::invalid_argument);
    EXPECT_THROW(defaultCipher().decrypt(""), std::invalid_argument);
}

}  // namespace
}  // namespace wire

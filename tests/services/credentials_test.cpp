#include "platform/credentials.h"

#include <gtest/gtest.h>

#include <QUuid>
#include <optional>

#include "services/wait.h"

namespace platform {
namespace {

using testing_support::spin;
using testing_support::waitUntil;

// The keyring round trip needs a session bus with a secret service: scripts/with-keyring gives one.
class CredentialStoreTest : public ::testing::Test {
  protected:
    // A name of its own, so that a test never touches the client's entry.
    CredentialStore store{QStringLiteral("rummy-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces)};

    std::optional<CredentialResult> write(const QString& password) {
        std::optional<CredentialResult> result;
        CredentialRequest r = store.writePassword(password, [&](CredentialResult x) { result = x; });
        waitUntil([&] { return result.has_value(); }, 30'000);
        return result;
    }
    std::optional<std::pair<CredentialResult, QString>> read() {
        std::optional<std::pair<CredentialResult, QString>> result;
        CredentialRequest r = store.readPassword([&](CredentialResult x, const QString& p) {
            result = {x, p};
        });
        waitUntil([&] { return result.has_value(); }, 30'000);
        return result;
    }
    std::optional<CredentialResult> forget() {
        std::optional<CredentialResult> result;
        CredentialRequest r = store.deletePassword([&](CredentialResult x) { result = x; });
        waitUntil([&] { return result.has_value(); }, 30'000);
        return result;
    }
};

TEST_F(CredentialStoreTest, PasswordGoesIntoAndOutOfTheKeyring) {
    const auto written = write(QStringLiteral("s3cret pässword"));
    ASSERT_TRUE(written) << "the store never answered";
    if (*written == CredentialResult::Unavailable)
        GTEST_SKIP() << "no secret service: run under scripts/with-keyring";
    ASSERT_EQ(*written, CredentialResult::Done);

    EXPECT_EQ(read(), std::make_pair(CredentialResult::Done, QStringLiteral("s3cret pässword")));
    EXPECT_EQ(forget(), CredentialResult::Done);
    EXPECT_EQ(read(), std::make_pair(CredentialResult::NotFound, QString()));
    EXPECT_EQ(forget(), CredentialResult::Done) << "forgetting twice is no failure";
}

TEST_F(CredentialStoreTest, DroppedRequestNeverCallsBack) {
    bool called = false;
    {
        CredentialRequest dropped =
            store.readPassword([&](CredentialResult, const QString&) { called = true; });
        EXPECT_TRUE(dropped.pending());
    }
    // The store's job runs out on its own; a second call, queued behind it, tells when it has.
    EXPECT_TRUE(read());
    spin(50);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform

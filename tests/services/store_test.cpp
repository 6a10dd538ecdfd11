/*
 * Checks that LocalStore keeps its values on disk, copes with a damaged file and picks its default
 * place from the environment. Each test has a temporary folder of its own, and persistence is
 * proved by reading through a second store opened on the same path.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace platform {
namespace {

class LocalStoreTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // The folders in between don't exist at first, so the first write has to create them.
    QString path() const { return dir.filePath(QStringLiteral("nested/folder/store.json")); }
};

TEST_F(LocalStoreTest, ValuesSurviveANewStoreOnTheSameFile) {
    {
        LocalStore store(path());
        EXPECT_FALSE(store.value("user"));
        ASSERT_TRUE(store.setValue("user", QStringLiteral("Asha Rao")));
        ASSERT_TRUE(store.setValue("exit", QStringLiteral("")));
        ASSERT_TRUE(store.setValue("gone", QStringLiteral("x")));
        ASSERT_TRUE(store.remove("gone"));
    }
    LocalStore again(path());
    EXPECT_EQ(again.value("user"), QStringLiteral("Asha Rao"));
    // A null QString equals an empty one, so what this really checks is that the optional holds a
    // value.
    EXPECT_EQ(again.value("exit"), QString()) << "an empty value is kept, not lost";
    EXPECT_FALSE(again.value("gone"));
    EXPECT_EQ(again.value("other", QStringLiteral("fallback")), QStringLiteral("fallback"));
}

TEST_F(LocalStoreTest, ABrokenFileIsAnEmptyStoreThatCanBeWrittenAgain) {
    ASSERT_TRUE(LocalStore(path()).setValue("user", QStringLiteral("a")));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{ not json");
    file.close();
    LocalStore broken(path());
    EXPECT_FALSE(broken.value("user"));
    ASSERT_TRUE(broken.setValue("user", QStringLiteral("b")));
    // A fresh store reads the file again, which shows that the new value replaced the broken text
    // on disk.
    EXPECT_EQ(LocalStore(path()).value("user"), QStringLiteral("b"));
}

TEST_F(LocalStoreTest, DefaultFileIsUnderTheXdgDataHome) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    const QString defaultPath = LocalStore::defaultPath();
    qputenv("XDG_DATA_HOME", saved);
    // The added slash keeps a neighbouring folder whose name merely starts the same from passing.
    EXPECT_TRUE(defaultPath.startsWith(dir.path() + "/")) << defaultPath.toStdString();
}

}  // namespace
}  // namespace platform

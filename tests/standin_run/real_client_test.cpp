// The client's own shell, lobby and table, off screen, against the built stand-in in its own process:
// from the first screen through the login and the lobby's table list to a table that the game server
// has told about itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/real_client.h"

namespace {

// The stand-in, started for one test and ended with it.
struct Standin {
    QTemporaryDir folder;
    QProcess process;
    platform::Settings settings;

    bool start() {
        const QString file = folder.filePath("settings.json");
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(STANDIN_BINARY), {"--seed", "5", "--write-settings", file});
        QElapsedTimer t;
        t.start();
        while (QFileInfo(file).size() == 0 && t.elapsed() < 10000)
            process.waitForReadyRead(50);
        QString error;
        const auto loaded = platform::loadSettings(file, &error);
        if (loaded) settings = *loaded;
        return loaded.has_value();
    }
    ~Standin() {
        process.terminate();
        process.waitForFinished(10000);
    }
};

TEST(RealClient, FromTheFirstScreenToATable) {
    Standin standin;
    ASSERT_TRUE(standin.start());
    platform::Clock clock{platform::Clock::Mode::Manual};
    testing_support::RealClient client(standin.settings, clock);
    client.shell.MainInit();
    // The version is accepted: the loading runs out into the login screen.
    ASSERT_TRUE(client.until([&] { return client.shows("Login_btn"); }));
    client.type("Uname_txt", "asha");
    client.type("Psw_txt", "secret");
    ASSERT_TRUE(client.display.tap("Login_btn"));
    ASSERT_TRUE(client.until([&] { return client.shell.lobbyScreen() && client.shows("row0"); }));
    EXPECT_EQ(client.shell.state().RUserName, "asha");

    client.tapRow(0);
    ASSERT_TRUE(client.until([&] { return client.table() && client.table()->model(); }));
#if STANDIN_SEAT_STEP
    EXPECT_TRUE(client.until([&] {
        const table::Rummy_Model* model = client.table()->model();
        return model && model->gettabletypeArray() && model->getplayerArray();
    }));
#endif
}

}  // namespace

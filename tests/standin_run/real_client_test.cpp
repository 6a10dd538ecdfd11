// The client's own shell, lobby and table, off screen, against the built stand-in in its own process:
// from the first screen through the login and the lobby's table list to a table that the game server
// has told about itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "link/command.h"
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

// From the first screen, whose version is accepted so that the loading runs out into the login, to the
// lobby's table list, logged in as asha.
bool logInToTheTableList(testing_support::RealClient& client) {
    client.shell.MainInit();
    if (!client.until([&] { return client.shows("Login_btn"); })) return false;
    client.type("Uname_txt", "asha");
    client.type("Psw_txt", "secret");
    return client.display.tap("Login_btn") &&
           client.until([&] { return client.shell.lobbyScreen() && client.shows("row0"); });
}

TEST(RealClient, FromTheFirstScreenToATable) {
    Standin standin;
    ASSERT_TRUE(standin.start());
    platform::Clock clock{platform::Clock::Mode::Manual};
    testing_support::RealClient client(standin.settings, clock);
    ASSERT_TRUE(logInToTheTableList(client));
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

#if STANDIN_SEAT_STEP
// The operator disables a Point table that the player sits at: the table stays in sight with its clock
// stopped and says it is closed, and Leave, tapped through the window, takes it away.
TEST(RealClient, APointTableTheOperatorDisablesSaysSoAndLeaveTakesItAway) {
    Standin standin;
    ASSERT_TRUE(standin.start());
    platform::Clock clock{platform::Clock::Mode::Manual};
    testing_support::RealClient client(standin.settings, clock);
    ASSERT_TRUE(logInToTheTableList(client));
    client.tapRow(0);
    ASSERT_TRUE(client.until([&] {
        const table::Rummy_Model* model = client.table() ? client.table()->model() : nullptr;
        return model && model->gettabletypeArray() && model->getplayerArray();
    }));
    ASSERT_EQ(client.table()->GmID(), 12);
    // The chat line the stand-in takes as the operator's order.
    table::Rummy_Model& model = *client.table()->model();
    const auto line = wire::buildCommand(wire::Form::Game, QStringLiteral("MSG"),
                                         {QString::number(model.GetTABLEID()), QStringLiteral("/disable")});
    ASSERT_TRUE(line);
    model.SetSendCMD(*line);
    ASSERT_TRUE(client.until(
        [&] { return client.view()->panels().message() == table::view::MsgState::ClosedByServer; }));
    EXPECT_FALSE(client.view()->turnClock().running());
    ASSERT_TRUE(client.display.tap(QStringLiteral("leavetabletButton")));
    ASSERT_TRUE(client.until([&] { return client.shows("leavetableYes"); }));
    ASSERT_TRUE(client.display.tap(QStringLiteral("leavetableYes")));
    EXPECT_TRUE(client.until([&] { return client.shell.TableRootArray().empty(); }));
}
#endif

}  // namespace

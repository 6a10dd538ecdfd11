// The client's own shell, lobby and table, off screen, against the built stand-in in its own process:
// from the first screen through the login and the lobby's table list to a table that the game server
// has told about itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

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

// A client logged in to the stand-in's lobby, which the test takes on from its table list.
struct RealClient : ::testing::Test {
    Standin standin;
    platform::Clock clock{platform::Clock::Mode::Manual};
    std::unique_ptr<testing_support::RealClient> client;

    void SetUp() override {
        ASSERT_TRUE(standin.start());
        client = std::make_unique<testing_support::RealClient>(standin.settings, clock);
        ASSERT_TRUE(logInToTheTableList(*client));
    }
    // Taps the list's first row; true once its table knows its type and its players.
    bool seatedAtTheFirstRow() {
        client->tapRow(0);
        return client->until([&] {
            const table::Rummy_Model* model = client->table() ? client->table()->model() : nullptr;
            return model && model->gettabletypeArray() && model->getplayerArray();
        });
    }
};

TEST_F(RealClient, FromTheFirstScreenToATable) {
    EXPECT_EQ(client->shell.state().RUserName, "asha");
#if STANDIN_SEAT_STEP
    EXPECT_TRUE(seatedAtTheFirstRow());
#else
    client->tapRow(0);
    EXPECT_TRUE(client->until([&] { return client->table() && client->table()->model(); }));
#endif
}

#if STANDIN_SEAT_STEP
// The operator disables a Point table that the player sits at: the table stays in sight with its clock
// stopped and says it is closed, and Leave, tapped through the window, takes it away.
TEST_F(RealClient, APointTableTheOperatorDisablesSaysSoAndLeaveTakesItAway) {
    ASSERT_TRUE(seatedAtTheFirstRow());
    ASSERT_EQ(client->table()->GmID(), 12);
    // The chat line the stand-in takes as the operator's order.
    table::Rummy_Model& model = *client->table()->model();
    const auto line = wire::buildCommand(wire::Form::Game, QStringLiteral("MSG"),
                                         {QString::number(model.GetTABLEID()), QStringLiteral("/disable")});
    ASSERT_TRUE(line);
    model.SetSendCMD(*line);
    ASSERT_TRUE(client->until(
        [&] { return client->view()->panels().message() == table::view::MsgState::ClosedByServer; }));
    EXPECT_FALSE(client->view()->turnClock().running());
    ASSERT_TRUE(client->display.tap(QStringLiteral("leavetabletButton")));
    ASSERT_TRUE(client->until([&] { return client->shows("leavetableYes"); }));
    ASSERT_TRUE(client->display.tap(QStringLiteral("leavetableYes")));
    EXPECT_TRUE(client->until([&] { return client->shell.TableRootArray().empty(); }));
}
#endif

}  // namespace

// The built stand-in as its own process, and a player made of the client's own libraries in this one:
// real sockets and TLS from the version check to a seat at a table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "link/game_connection.h"
#include "link/game_events.h"
#include "operator/lobby_player.h"
#include "platform/json.h"
#include "platform/web.h"

namespace {

using standin::testing::LobbyPlayer;
using standin::testing::waitFor;

// Each web call below puts its method name straight after this, so the closing slash has to stay.
const QString kApi = QStringLiteral("/zelkora/MOBILEAPI/brenvikapi.aspx/");

// A call that is never answered leaves the status at -1, and a body that is not JSON leaves the
// value null. Null reads as an empty string or an empty array, so the checks on it fail without a
// crash.
struct Reply {
    int status = -1;
    QJsonValue value;
};

// The folder is declared before the process, so it is destroyed after it.
struct TwoProcesses : ::testing::Test {
    QTemporaryDir folder;
    QProcess standin;
    platform::Settings settings;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QString file = folder.filePath("settings.json");
        standin.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        standin.start(QStringLiteral(STANDIN_BINARY), {"--seed", "11", "--write-settings", file});
        ASSERT_TRUE(standin.waitForStarted());
        // A file that does not exist yet also has size 0, so this one check waits both for it to
        // appear and for it to have content.
        ASSERT_TRUE(waitFor([&] { return QFileInfo(file).size() > 0; }));
        QString error;
        const auto loaded = platform::loadSettings(file, &error);
        ASSERT_TRUE(loaded) << qPrintable(error);
        settings = *loaded;
    }
    void TearDown() override {
        if (standin.state() == QProcess::NotRunning) return;
        standin.terminate();
        standin.waitForFinished(10000);
    }

    // Turns the asynchronous call into a plain one: it waits until the callback has set the flag.
    // When the wait runs out, the failure is recorded with the path, and the caller gets the
    // untouched reply to check.
    Reply post(platform::WebService& web, const QString& path, const QJsonObject& body) {
        Reply reply;
        bool done = false;
        platform::WebRequest request = web.post(path, QJsonDocument(body).toJson(QJsonDocument::Compact),
                                                [&](int status, const QByteArray& text) {
                                                    reply.status = status;
                                                    reply.value =
                                                        platform::parseJson(text).value_or(QJsonValue());
                                                    done = true;
                                                });
        EXPECT_TRUE(waitFor([&] { return done; })) << qPrintable(path);
        return reply;
    }
};

TEST_F(TwoProcesses, FromTheVersionCheckToASeatAtATable) {
    // Only the authority the stand-in made is trusted for its web service.
    platform::HttpsWebService web(settings.webHost, settings.caFile);
    const Reply version = post(web, kApi + "getclientversion", {{"ClientType", "A"}, {"SkinId", 1}});
    ASSERT_EQ(version.status, 200);
    EXPECT_EQ(version.value.toString(), QStringLiteral(RUMMY_VERSION) + "#Y");

    LobbyPlayer player(settings.lobbyHost, settings.lobbyPort, "asha");
    ASSERT_TRUE(player.logIn());
    EXPECT_EQ(player.count(wire::lobby::LOGINOK), 1);

    QJsonObject filters{{"GameID", 12}, {"MoneyType", "P"}, {"PlayerName", "asha"}, {"SkinID", 1}};
    const Reply list = post(web, kApi + "GetRummyDataWithFilters", filters);
    ASSERT_EQ(list.status, 200);
    ASSERT_FALSE(list.value.toArray().isEmpty());
    // The row is known to exist from the check above. The id is read as an integer here and goes
    // back as text in the next call, where the skin is text too.
    const auto tableId = platform::readInteger(list.value.toArray().first()[QStringLiteral("Tableid")]);
    ASSERT_TRUE(tableId);
    const Reply free = post(web, kApi + "getfreetable",
                            {{"SkinId", "1"}, {"TableID", QString::number(*tableId)}, {"GameID", 12}});
    ASSERT_EQ(free.status, 200);
    ASSERT_FALSE(free.value.toArray().isEmpty());
    const QJsonValue seat = free.value.toArray().first();

#if STANDIN_SEAT_STEP
    // The connection is given references to the clock and the network, so both are declared ahead
    // of it and outlive it.
    platform::Clock clock(platform::Clock::Mode::Real);
    const auto net = platform::makeQtNetwork(clock);
    wire::Rummy_GMSocketConnection table(wire::kPointLink, clock, *net,
                                         wire::CipherKeys::fromSettings(settings));
    table.UName = "asha";
    // The table and its money type come from the free seat's answer, while the host and port come
    // from the settings.
    table.TableID = static_cast<int>(platform::readInteger(seat[QStringLiteral("Tableid")]).value_or(0));
    table.MType = seat[QStringLiteral("MoneyType")].toString();
    table.GM_IP_ADDRESS = settings.gameHost;
    table.GameServerPort = settings.pointPort;
    int details = 0, info = 0;
    // Both listeners are in place before the connection is opened, so neither command can arrive
    // unheard.
    auto a = table.on(wire::game::TABLETYPE, [&](const wire::SocketEvent&) { ++details; });
    auto b = table.on(wire::game::TABLEINFO, [&](const wire::SocketEvent&) { ++info; });
    table.newGameSocketConnection();
    // The two commands may come in either order and more than once.
    EXPECT_TRUE(waitFor([&] { return details > 0 && info > 0; }));
    table.CashoutURL();
#else
    EXPECT_TRUE(seat[QStringLiteral("MoneyType")].isString());
#endif

    // Ended as a terminal ends it, the stand-in leaves nothing behind.
    standin.terminate();
    // Exit status and code mean something only once the process has finished. On Unix a process
    // that simply dies of the terminate signal reports a crash, so a normal exit with code 0 takes
    // an orderly shutdown.
    ASSERT_TRUE(standin.waitForFinished(10000));
    EXPECT_EQ(standin.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(standin.exitCode(), 0);
    // The fixture's folder still exists here, so its removal cannot be what made the file
    // disappear.
    EXPECT_FALSE(QFileInfo::exists(settings.caFile));
}

TEST_F(TwoProcesses, AClientThatDoesNotTrustTheAuthorityIsNotAnswered) {
    // With no authority file given, the refused call must still reach the callback, with kNoAnswer
    // as its status. Without that, the wait in post() would fail first.
    platform::HttpsWebService web(settings.webHost, QString());
    EXPECT_EQ(post(web, kApi + "getclientversion", {{"ClientType", "A"}, {"SkinId", 1}}).status,
              platform::kNoAnswer);
}

}  // namespace

// The client's own shell, lobby and table, off screen, against the built stand-in in its own process:
// from the first screen through the login and the lobby's table list to a table that the game server
// has told about itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "lobby/lobby_mc.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/input_field.h"
#include "platform/store.h"
#include "platform/tcp.h"
#include "platform/web.h"
#include "shell/shell.h"
#include "table/core/model.h"
#include "table/core/table_root.h"
#include "table/view/rummy_view.h"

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

// The application as main() puts it together, on a manual clock turned by the test.
struct RealClient {
    explicit RealClient(const platform::Settings& s)
        : settings(s),
          store(dir.filePath(QStringLiteral("store.json"))),
          credentials(QStringLiteral("rummy-standin-run")),
          device([](const QUrl&) { return true; }),
          web(settings.webHost, settings.caFile),
          avatarWeb(settings.tournamentAvatarHost, settings.caFile),
          tables(table::compiledInTables({clock,
                                          display,
                                          *net,
                                          settings,
                                          table::view::tableViews(),
                                          {},
                                          &web,
                                          &avatarWeb,
                                          &device,
                                          {}})),
          shell({clock, display, *net, web, store, credentials, device, settings, tables,
                 lobby::lobbyFactory({clock, display, web, device, settings})}) {
        display.addAssetFolder(QStringLiteral("qrc:/assets/shell/"));
        display.addAssetFolder(QStringLiteral("qrc:/assets/lobby/"));
        display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
        display.resize({270, 480});
        display.show();
    }

    // Turns the clock a frame at a time while the network answers, until `done` or ten real seconds.
    bool until(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 10000) {
            clock.advanceFrame();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return done();
    }
    bool shows(const QString& name) const {
        const platform::NodeRef n = display.find(name);
        for (platform::NodeRef p = n; p; p = p.parent())
            if (!p.visible()) return false;
        return n.valid();
    }
    void type(const char* field, const QString& text) {
        platform::TextField(display.find(QString::fromLatin1(field))).setText(text);
    }
    // A finger held on a list row long enough to arm it, then lifted.
    void tapRow(int index) {
        const QPointF at = display.find(QStringLiteral("row%1").arg(index)).stageBounds().center();
        for (int i = 0; i < 12; ++i)
            clock.advanceFrame();
        display.press(at);
        for (int i = 0; i < 3; ++i)
            clock.advanceFrame();
        display.release(at);
    }
    table::Rummy_Main* table() const {
        const auto& roots = shell.TableRootArray();
        return roots.empty() ? nullptr : dynamic_cast<table::Rummy_Main*>(roots.front());
    }

    platform::Settings settings;
    QTemporaryDir dir;
    platform::Clock clock{platform::Clock::Mode::Manual};
    platform::Display display{clock};
    std::unique_ptr<platform::Network> net = platform::makeQtNetwork(clock);
    platform::LocalStore store;
    platform::CredentialStore credentials;
    platform::Device device;
    platform::HttpsWebService web;
    platform::HttpsWebService avatarWeb;
    table::TableModules tables;
    shell::Main shell;
};

TEST(RealClient, FromTheFirstScreenToATable) {
    Standin standin;
    ASSERT_TRUE(standin.start());
    RealClient client(standin.settings);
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

/*
 * Starts the client: handles the command line, builds the platform services, the tables and the
 * shell as locals of main, then runs the Qt event loop. The shell keeps references to those
 * services, so declaration order is also lifetime order: locals are destroyed in reverse, the
 * shell before what it uses. Tables and shell need each other, and a callback filled in late
 * closes that circle.
 */
#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>

#include "lobby/lobby_mc.h"
#include "platform/clock.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/tcp.h"
#include "platform/web.h"
#include "shell/shell.h"
#include "table/core/play_sound.h"
#include "table/core/table_root.h"
#include "table/view/rummy_view.h"

namespace {

// Reads the settings named on the command line before any window system is touched, so that a bad
// file is reported in one line even where no display can be opened.
bool readSettings(int argc, char** argv, platform::Settings* settings) {
    // Every occurrence is loaded in turn and the last one wins: with --settings a --settings b
    // both files must load, and the values of b remain. Without the option the caller's settings
    // stay as they were and the result is true.
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) != "--settings") continue;
        if (i + 1 >= argc) {
            std::fprintf(stderr, "rummy: --settings needs a file\n");
            return false;
        }
        QString error;
        auto loaded = platform::loadSettings(QString::fromLocal8Bit(argv[i + 1]), &error);
        if (!loaded) {
            std::fprintf(stderr, "rummy: %s\n", qPrintable(error));
            return false;
        }
        *settings = *loaded;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // This scan runs first, so --version answers with status 0 even beside a settings file that
    // would not load.
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--version") {
            std::printf("%s\n", RUMMY_VERSION);
            return 0;
        }
    }
    platform::Settings settings;
    if (!readSettings(argc, argv, &settings)) return 2;
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("rummy"));

    platform::Clock clock(platform::Clock::Mode::Real);
    platform::Display display(clock);
    display.addAssetFolder(QStringLiteral("qrc:/assets/shell/"));
    display.addAssetFolder(QStringLiteral("qrc:/assets/lobby/"));
    display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
    const auto network = platform::makeQtNetwork(clock);
    platform::HttpsWebService web(settings.webHost, settings.caFile);
    platform::HttpsWebService tournamentAvatarWeb(settings.tournamentAvatarHost, settings.caFile);
    platform::LocalStore store;
    const platform::CredentialStore credentials;
    platform::Device device;
    // The tables are made before the shell that owns the lobby's cashier: they reach it through this.
    std::function<void()> openCashier;
    // The callback holds openCashier by reference, so it sees the function assigned further down;
    // until then the function is empty, and calling an empty std::function would throw.
    const table::TableModules tables =
        table::compiledInTables({clock, display, *network, settings, table::view::tableViews(),
                                 [] { return table::platformSounds(); }, &web, &tournamentAvatarWeb, &device,
                                 [&openCashier] {
                                     if (openCashier) openCashier();
                                 }});

    shell::Main shell({clock, display, *network, web, store, credentials, device, settings, tables,
                       lobby::lobbyFactory({clock, display, web, device, settings})});
    // From here a table's request reaches the lobby through the shell, which ignores it while no
    // lobby exists.
    openCashier = [&shell] { shell.openCashier(); };
    shell.MainInit();
    display.show();
    return QGuiApplication::exec();
}

#include "client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "lobby/lobby_mc.h"
#include "lobby/touch_list.h"
#include "platform/input_field.h"

namespace bench {
namespace {

constexpr int kFrameMs = 1000 / platform::kFramesPerSecond;
// Before a row is tapped: frames to let the list settle at least, and at most to wait for its bar.
constexpr int kRowSettleFrames = 12;
constexpr int kBarWaitFrames = 3 * platform::kFramesPerSecond;
constexpr int kWebWaitMs = 5;

// Only the game servers' deliveries are timed; the lobby server's are not a turn's.
std::function<bool(int)> gamePorts(const platform::Settings& s) {
    return [s](int port) { return port != s.lobbyPort; };
}

}  // namespace

Client::Client(const platform::Settings& s, platform::Clock& c)
    : settings(s),
      clock(c),
      net(platform::makeQtNetwork(c), gamePorts(s)),
      store(dir.filePath(QStringLiteral("store.json"))),
      credentials(QStringLiteral("rummy-bench")),
      device([](const QUrl&) { return true; }),
      realWeb(settings.webHost, settings.caFile),
      avatarWeb(settings.tournamentAvatarHost, settings.caFile),
      tables(table::compiledInTables(
          {clock, display, net, settings, table::view::tableViews(), {}, &web, &avatarWeb, &device, {}})),
      shell({clock, display, net, web, store, credentials, device, settings, tables,
             lobby::lobbyFactory({clock, display, web, device, settings})}) {
    display.addAssetFolder(QStringLiteral("qrc:/assets/shell/"));
    display.addAssetFolder(QStringLiteral("qrc:/assets/lobby/"));
    display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
}

void Client::frame() {
    if (clock.mode() == platform::Clock::Mode::Manual) {
        clock.advanceFrame();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The clock turns outside any event loop here, so what the display let go with deleteLater is
        // freed now, as the client's running loop frees it after each turn of the clock.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // While the web service is asked, time runs no faster than real time: otherwise the lobby's
        // next refresh, due after so many frames, would cancel each answer before it came.
        if (web.awaited()) {
            QEventLoop loop;
            QTimer::singleShot(kWebWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        fitWindow();
        if (drawEvery > 0 && clock.frameNumber() % drawEvery == 0) display.drawFrame();
        if (afterFrame) afterFrame();
    } else {
        QEventLoop loop;
        QTimer::singleShot(kFrameMs, &loop, &QEventLoop::quit);
        loop.exec();
        fitWindow();
    }
}

bool Client::until(const std::function<bool()>& done, double seconds) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < seconds * 1000)
        frame();
    return done();
}

void Client::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

void Client::fitWindow() {
    const QSize want = display.orientation() == platform::Orientation::Portrait ? kPortrait : kLandscape;
    if (display.windowSize() != want) display.resize(want);
}

bool Client::shows(const QString& name) const {
    const platform::NodeRef n = display.find(name);
    for (platform::NodeRef p = n; p; p = p.parent())
        if (!p.visible()) return false;
    return n.valid();
}

void Client::type(const char* field, const QString& text) {
    platform::TextField(display.find(QString::fromLatin1(field))).setText(text);
}

// A new list's scroll bar shows at first and the list takes taps only once it has faded, so the
// finger waits for that, as a player's eye would, before it presses the row.
void Client::tapRow(int index) {
    const QPointF at = display.find(QStringLiteral("row%1").arg(index)).stageBounds().center();
    const auto* lobby = dynamic_cast<const lobby::LobbyMC*>(shell.lobbyScreen());
    for (int i = 0; i < kBarWaitFrames; ++i) {
        frame();
        const lobby::TouchList* list = lobby ? lobby->list() : nullptr;
        if (i >= kRowSettleFrames && (!list || list->barOpacity() == 0)) break;
    }
    display.press(at);
    for (int i = 0; i < 3; ++i)
        frame();
    display.release(at);
}

table::Rummy_Main* Client::table(std::size_t i) const {
    const auto& roots = shell.TableRootArray();
    return roots.size() <= i ? nullptr : dynamic_cast<table::Rummy_Main*>(roots[i]);
}

table::view::Rummy_View* Client::view(std::size_t i) const {
    table::Rummy_Main* t = table(i);
    return t ? dynamic_cast<table::view::Rummy_View*>(t->view()) : nullptr;
}

}  // namespace bench

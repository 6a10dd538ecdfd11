#pragma once
// The application as main() puts it together, off screen, on a manual clock turned by the test, for
// tests that run it against the stand-in operator. Each frame lets the network say all it has to say
// before the clock moves on, so that a run goes the same way frame by frame on any machine.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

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

namespace testing_support {

// The web service with a count of the calls under way: their replies come from a thread of the network
// library's own, at a moment no frame count can tell.
class CountedWeb final : public platform::WebService {
  public:
    explicit CountedWeb(platform::WebService& inner) : inner_(inner) {}

    [[nodiscard]] platform::WebRequest post(const QString& path, const QByteArray& json,
                                            platform::WebReply reply) override {
        auto call = std::make_shared<Call>();
        call->inner = inner_.post(path, json, std::move(reply));
        std::erase_if(calls_, [](const std::weak_ptr<Call>& c) { return c.expired(); });
        calls_.push_back(call);
        return platform::WebRequest(call);
    }
    bool busy() const {
        return std::any_of(calls_.begin(), calls_.end(), [](const std::weak_ptr<Call>& c) {
            const auto call = c.lock();
            return call && call->pending();
        });
    }

  private:
    struct Call final : platform::WebCall {
        platform::WebRequest inner;
        void cancel() override { inner.cancel(); }
        bool pending() const override { return inner.pending(); }
    };
    platform::WebService& inner_;
    std::vector<std::weak_ptr<Call>> calls_;
};

// The codes of a hand, sorted, so that two hands compare as sets of cards.
inline std::vector<int> sortedCodes(std::vector<int> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
}
inline std::vector<int> sortedCodes(const table::view::Hand& hand) {
    std::vector<int> codes;
    for (const auto& g : hand.codes())
        codes.insert(codes.end(), g.begin(), g.end());
    return sortedCodes(std::move(codes));
}
// Where a finger holds a card of the hand: on its visible left edge, which a group never covers.
inline QPointF grip(table::view::Rummy_View& view, table::view::CardKey k) {
    const QRectF box = view.handView().face(k).stageBounds();
    return {box.left() + 8, box.center().y()};
}
// The hand's card at a place along the row, counting round past its end.
inline table::view::CardKey cardAt(const table::view::Hand& hand, std::size_t i) {
    std::vector<table::view::CardKey> keys;
    for (const auto& g : hand.groups)
        for (const auto& c : g)
            keys.push_back(c.key);
    return keys.at(i % keys.size());
}

struct RealClient {
    // The network is the real one unless the test hands in its own.
    RealClient(const platform::Settings& s, platform::Clock& c,
               std::unique_ptr<platform::Network> network = {})
        : settings(s),
          clock(c),
          net(network ? std::move(network) : platform::makeQtNetwork(c)),
          store(dir.filePath(QStringLiteral("store.json"))),
          credentials(QStringLiteral("rummy-standin-run")),
          device([](const QUrl&) { return true; }),
          httpsWeb(settings.webHost, settings.caFile),
          httpsAvatarWeb(settings.tournamentAvatarHost, settings.caFile),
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

    // `count` frames of the clock, then whatever the network has to say: the sockets until a few passes
    // in a row bring nothing (loopback bytes are readable as soon as they are written), and every web
    // call under way until it is answered. Several frames at once pass the time quicker where nothing
    // waits on the player.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.advanceFrame();
            if (drawsEveryFrame) display.drawFrame();
        }
        constexpr int kQuietPasses = 2;
        constexpr int kMostPasses = 200;
        constexpr int kWebWaitMs = 10000;
        QEventLoop loop;
        QElapsedTimer waited;
        waited.start();
        for (int quiet = 0, pass = 0; quiet < kQuietPasses && pass < kMostPasses; ++pass) {
            quiet = loop.processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
            if ((web.busy() || avatarWeb.busy()) && waited.elapsed() < kWebWaitMs) {
                quiet = 0;
                pass = 0;
                QThread::usleep(200);
            }
        }
    }
    // Turns the clock a frame at a time while the network answers, until `done` or `frames` have gone.
    bool untilFrames(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i)
            frame();
        return done();
    }
    // Turns the clock a frame at a time while the network answers, until `done` or `seconds` real ones.
    bool until(const std::function<bool()>& done, int seconds = 10) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < seconds * 1000)
            frame();
        return done();
    }
    bool shows(const QString& name) const { return shows(display.find(name)); }
    // Whether an item and every item above it are visible.
    static bool shows(const platform::NodeRef& n) {
        for (platform::NodeRef p = n; p; p = p.parent())
            if (!p.visible()) return false;
        return n.valid();
    }
    // A tap on the centre of an item that shows; false, and no tap, when it does not.
    bool tapIfShown(const platform::NodeRef& n) {
        if (!shows(n)) return false;
        const QPointF at = n.stageBounds().center();
        display.press(at);
        display.release(at);
        return true;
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
    table::Rummy_Main* table(std::size_t i = 0) const {
        const auto& roots = shell.TableRootArray();
        return roots.size() <= i ? nullptr : dynamic_cast<table::Rummy_Main*>(roots[i]);
    }
    table::view::Rummy_View* view(std::size_t i = 0) const {
        table::Rummy_Main* t = table(i);
        return t ? dynamic_cast<table::view::Rummy_View*>(t->view()) : nullptr;
    }

    // The window draws each frame as a screen would, not only when a test grabs it.
    bool drawsEveryFrame = false;
    platform::Settings settings;
    platform::Clock& clock;
    QTemporaryDir dir;
    platform::Display display{clock};
    std::unique_ptr<platform::Network> net;
    platform::LocalStore store;
    platform::CredentialStore credentials;
    platform::Device device;
    platform::HttpsWebService httpsWeb;
    platform::HttpsWebService httpsAvatarWeb;
    CountedWeb web{httpsWeb};
    CountedWeb avatarWeb{httpsAvatarWeb};
    table::TableModules tables;
    shell::Main shell;
};

}  // namespace testing_support

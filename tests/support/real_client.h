#pragma once
// The application as main() puts it together, off screen, on a manual clock turned by the test, for
// tests that run it against the stand-in operator.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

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

    // One frame of the clock, then whatever the network has to say.
    void frame() {
        clock.advanceFrame();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Turns the clock a frame at a time while the network answers, until `done` or `seconds` real ones.
    bool until(const std::function<bool()>& done, int seconds = 10) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < seconds * 1000)
            frame();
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
    table::Rummy_Main* table(std::size_t i = 0) const {
        const auto& roots = shell.TableRootArray();
        return roots.size() <= i ? nullptr : dynamic_cast<table::Rummy_Main*>(roots[i]);
    }
    table::view::Rummy_View* view(std::size_t i = 0) const {
        table::Rummy_Main* t = table(i);
        return t ? dynamic_cast<table::view::Rummy_View*>(t->view()) : nullptr;
    }

    platform::Settings settings;
    platform::Clock& clock;
    QTemporaryDir dir;
    platform::Display display{clock};
    std::unique_ptr<platform::Network> net;
    platform::LocalStore store;
    platform::CredentialStore credentials;
    platform::Device device;
    platform::HttpsWebService web;
    platform::HttpsWebService avatarWeb;
    table::TableModules tables;
    shell::Main shell;
};

}  // namespace testing_support

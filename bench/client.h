#pragma once
// The application as main() puts it together, at full size, with a stopwatch on the game servers'
// sockets and a table list that can be made long. On a manual clock the bench turns time and draws
// the frames it measures; on a real one the window draws on its own, as it does for a player.

#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "lobby/lobby_mc.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/store.h"
#include "platform/web.h"
#include "shell/shell.h"
#include "table/core/model.h"
#include "table/core/table_root.h"
#include "table/view/rummy_view.h"
#include "timed_network.h"
#include "wide_lobby.h"

namespace bench {

// The screens' sizes in window pixels: the phone's, upright for the lobby and turned for a table.
inline constexpr QSize kPortrait{1080, 1920};
inline constexpr QSize kLandscape{1920, 1080};

struct Client {
    Client(const platform::Settings& settings, platform::Clock& clock);

    // One display frame: on a manual clock the clock moves on a frame and the network is heard; on a
    // real one the events of a frame's time are handled.
    void frame();
    // Frames until `done`, or until `seconds` of real time have gone.
    bool until(const std::function<bool()>& done, double seconds = 10);
    // Frames for `count` frames' time.
    void frames(int count);
    // Keeps the window at the full size of the orientation the shell chose.
    void fitWindow();

    // On a manual clock: draw every `drawEvery`-th frame (0: none); `afterFrame` runs after each frame.
    int drawEvery = 0;
    std::function<void()> afterFrame;

    bool shows(const QString& name) const;
    void type(const char* field, const QString& text);
    // A finger held on a list row long enough to arm it, then lifted.
    void tapRow(int index);
    table::Rummy_Main* table(std::size_t i = 0) const;
    table::view::Rummy_View* view(std::size_t i = 0) const;

    platform::Settings settings;
    platform::Clock& clock;
    QTemporaryDir dir;
    platform::Display display{clock};
    TimedNetwork net;
    platform::LocalStore store;
    platform::CredentialStore credentials;
    platform::Device device;
    platform::HttpsWebService realWeb;
    WideLobby web{realWeb};
    platform::HttpsWebService avatarWeb;
    table::TableModules tables;
    shell::Main shell;
};

}  // namespace bench

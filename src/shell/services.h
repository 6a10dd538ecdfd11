#pragma once
// What the shell runs on: one clock, the window, the network, the web service, the stores, sound and the
// device. The application makes the real ones; tests hand in manual and scripted ones.

#include "lobby/lobby_screen.h"
#include "platform/clock.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/store.h"
#include "platform/tcp.h"
#include "platform/web.h"
#include "table/core/table_module.h"

namespace shell {

struct Services {
    platform::Clock& clock;
    platform::Display& display;
    platform::Network& network;
    platform::WebService& web;
    platform::LocalStore& store;
    const platform::CredentialStore& credentials;
    platform::Device& device;
    const platform::Settings& settings;
    const table::TableModules& tables;
    lobby::LobbyFactory makeLobby;
};

}  // namespace shell

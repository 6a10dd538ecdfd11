#pragma once
// The real shell with its real assets, off screen on a manual clock, against scripted servers: a test
// taps by instance name, reads the screen and reads the wire.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <stdexcept>
#include <vector>

#include "link/cipher.h"
#include "link/frames.h"
#include "lobby/lobby_mc.h"
#include "platform/display.h"
#include "platform/input_field.h"
#include "platform/web_fake.h"
#include "shell/shell.h"
#include "support/fake_network.h"
#include "table/core/table_root.h"

namespace testing_support {

// A lobby screen that records what the shell asks of it.
class FakeLobby final : public lobby::LobbyScreen {
  public:
    FakeLobby(platform::Display& display, lobby::LobbyHost& host)
        : host_(host),
          node_(display.container(QStringLiteral("LobbyMC"))),
          activeTables_(display.picture(QStringLiteral("ActiveTables"))) {
        // The lobby's button for the switcher, drawn, as a tap goes only where something is drawn.
        QImage face(200, 120, QImage::Format_RGB32);
        face.fill(Qt::darkGreen);
        activeTables_.setImage(face);
        activeTables_.setPosition({100, 1700});
        node_.addChild(activeTables_);
    }
    platform::NodeRef node() const override { return node_; }
    void addListeners() override { ++listenersAdded; }
    void RefreshLobby() override {}
    void getCashierURL() override { ++cashierAsked; }
    void openCashier() override { ++cashierOpened; }
    void setUserName(const QString& name) override { userName_ = name; }
    QString userName() const override { return userName_; }
    void setUserCredit(const QString& text) override { credit = text; }
    void setActiveTableCount(std::optional<int> count) override { tableCount = count; }
    std::vector<int>& openTableArray() override { return opened; }
    void removeAvtarPopUp() override {}
    void removeTourneyDetails() override { ++detailsClosed; }
    void registerMsg(const QString& text) override { registerTexts.push_back(text); }
    void PlayLobbybtnSnd() override {}
    void takeFocus() override {}

    // The player picks a table: the lobby marks it and asks the shell, as the real lobby does.
    void pick(int tableId, const QString& stem, const QString& money = QStringLiteral("P")) {
        opened.push_back(tableId);
        opengame.raise({tableId, stem, money});
    }

    lobby::LobbyHost& host_;
    platform::Node node_;
    platform::Node activeTables_;
    QString userName_;
    QString credit = QStringLiteral("(unset)");
    std::optional<int> tableCount;
    std::vector<int> opened;
    std::vector<QString> registerTexts;
    int listenersAdded = 0;
    int cashierAsked = 0;
    int cashierOpened = 0;
    int detailsClosed = 0;
};

class ShellRig {
  public:
    // With `realLobby` the shell hosts the lobby itself, on the rig's web service, in place of the fake;
    // with `views` the tables draw their screens (their assets' folder is the test's to add). Assets in
    // `firstAssets` stand in for the real ones of the same name.
    explicit ShellRig(bool realLobby = false, table::TableViewFactory views = {},
                      const QString& firstAssets = {})
        : store(dir.filePath(QStringLiteral("store.json"))),
          credentials(QStringLiteral("rummy-test-%1").arg(reinterpret_cast<quintptr>(this))),
          device([this](const QUrl& url) {
              opened.push_back(url);
              return true;
          }),
          tables(table::compiledInTables({clock, display, net, settings, std::move(views), {}})),
          shell({clock, display, net, web, store, credentials, device, settings, tables,
                 realLobby ? lobby::lobbyFactory({clock, display, web, device, settings})
                           : lobby::LobbyFactory([this](lobby::LobbyHost& host) {
                                 auto fake = std::make_unique<FakeLobby>(display, host);
                                 lobby = fake.get();
                                 return fake;
                             })}) {
        if (!firstAssets.isEmpty()) display.addAssetFolder(firstAssets);
        display.addAssetFolder(QStringLiteral("qrc:/assets/shell/"));
        if (realLobby) display.addAssetFolder(QStringLiteral("qrc:/assets/lobby/"));
        exitSub = device.exitRequested.connect([this](int) {
            ++exits;
            if (!exitFailure.isEmpty()) throw std::runtime_error(exitFailure.toStdString());
        });
    }

    // Starts the application and answers its two start-up calls.
    void start(const QByteArray& versionReply = "\"0.1.0#Y\"") {
        shell.MainInit();
        web.answer(shell::kWebApiPath + "getclientversion", 200, versionReply);
        web.answer(200, '"' + cipher().encrypt(QStringLiteral("203.0.113.7")).toLatin1() + '"');
    }
    // Runs the loading animation to its end: the login screen shows and the lobby link opens.
    void finishLoading() {
        settle(4000);
        if (!net.lines.empty()) lobbyLine().accept();
    }
    // From launch to a shown lobby as "asha".
    void logIn(const QString& name = QStringLiteral("asha")) {
        start();
        finishLoading();
        field("Uname_txt").setText(name);
        field("Psw_txt").setText(QStringLiteral("secret"));
        tap("Login_btn");
        lobbySays("USERINFO\tOK\t(x)\t\t\t" + name);
        settle();
    }

    // Logged in, at a lobby that finds no table the player still sits at.
    void logInToNoTables(const QString& name = QStringLiteral("asha")) {
        logIn(name);
        web.answer(shell::kWebApiPath + "GetMyTable", 200, "[]");
        settle();
    }

    platform::TextField& field(const char* name) {
        fields.push_back(std::make_unique<platform::TextField>(display.find(QString::fromLatin1(name))));
        return *fields.back();
    }
    bool tap(const QString& name) {
        const bool found = display.tap(name);
        settle();
        return found;
    }
    void settle(platform::Millis ms = 0) {
        clock.advance(ms);
        QCoreApplication::processEvents();
    }
    platform::NodeRef find(const QString& name) const { return display.find(name); }
    bool shows(const QString& name) const {
        const platform::NodeRef n = display.find(name);
        for (platform::NodeRef p = n; p; p = p.parent())
            if (!p.visible()) return false;
        return n.valid();
    }

    FakeLine& lobbyLine() { return *net.lines.at(lobbyIndex()); }
    int lobbyIndex() const {
        for (int i = static_cast<int>(net.lines.size()) - 1; i >= 0; --i)
            if (net.lines[i]->port == settings.lobbyPort) return i;
        return -1;
    }
    void lobbySays(const QString& command) {
        lobbyLine().deliver(wire::frameOf(cipher().encrypt(command + "\n")));
        settle();
    }
    // Every lobby command sent on every lobby line so far.
    QStringList lobbySent() const {
        QStringList out;
        for (const auto& line : net.lines)
            if (line->port == settings.lobbyPort) out += plain(line->written);
        return out;
    }
    // The game line of a table's port, newest first.
    FakeLine* gameLine(int port) {
        for (int i = static_cast<int>(net.lines.size()) - 1; i >= 0; --i)
            if (net.lines[i]->port == port) return net.lines[i].get();
        return nullptr;
    }
    QStringList plain(const QByteArray& bytes) const {
        wire::FrameReader reader;
        QStringList out;
        for (const QByteArray& body : reader.feed(bytes))
            out << cipher().decrypt(QString::fromLatin1(body));
        return out;
    }
    const wire::EncDec& cipher() const {
        static const wire::EncDec enc(wire::CipherKeys::fromSettings(platform::Settings{}));
        return enc;
    }

    QTemporaryDir dir;
    platform::Settings settings;
    platform::Clock clock{platform::Clock::Mode::Manual};
    platform::Display display{clock};
    FakeNetwork net{clock};
    platform::FakeWebService web;
    platform::LocalStore store;
    platform::CredentialStore credentials;
    std::vector<QUrl> opened;
    platform::Device device;
    table::TableModules tables;
    FakeLobby* lobby = nullptr;
    shell::Main shell;
    int exits = 0;
    // When set, the platform fails to leave the application, with this text.
    QString exitFailure;
    platform::Subscription exitSub;
    std::vector<std::unique_ptr<platform::TextField>> fields;
};

}  // namespace testing_support

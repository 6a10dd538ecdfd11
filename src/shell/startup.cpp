// Start-up: the display, the version check and the player's address, then the loading animation.
#include <QJsonDocument>
#include <QJsonObject>

#include "link/cipher.h"
#include "link/lobby_events.h"
#include "platform/json.h"
#include "platform/sound.h"
#include "shell/shell.h"

namespace shell {
namespace {

constexpr int kStartingRest = 1;
constexpr int kStartingTurn = 2;
// The clip is started at state 2, and init treats state 101 as its end.
constexpr int kLoadingFirst = 2;
constexpr int kLoadingLast = 101;
constexpr int kPercentDone = 100;
constexpr int kHttpServerError = 500;

// The lobby events that the shell's one listener hears; "coconnecterror" is not among them.
const QStringList& routedEvents() {
    namespace l = wire::lobby;
    // The list is built on the first call and lives as long as the program, so the reference
    // returned stays valid. An event missing here does not reach ShowMsg through the subscriptions
    // that init makes.
    static const QStringList events = {l::LOGINOK,
                                       l::INACTIVE,
                                       l::SUSPEND,
                                       l::INVALID,
                                       l::ADDCREDIT,
                                       l::LOGOUT,
                                       l::SAVEGAMEINFO,
                                       l::SOCKETCONNECTED,
                                       l::SOCKETDISCONNECTED,
                                       l::EXITPLAYER,
                                       l::CHECKINTERNETCONNECTION,
                                       l::COOK,
                                       l::COINSUFFICIENT,
                                       l::COINGAME,
                                       l::COINVALID,
                                       l::IPBANNED,
                                       l::NICKNAMEBANNED,
                                       l::ADMINCHAT,
                                       l::MTOURNAMENTSTARTED,
                                       l::RECONNECTING,
                                       l::LOGOUTIP,
                                       l::ADMINMESSAGE};
    return events;
}

}  // namespace

// The clock is taken from sv_ because the parameter has been moved from by then. Members are built
// in the order of their declaration, so sv_ must be declared before scope_.
Main::Main(Services services) : sv_(std::move(services)), scope_(sv_.clock) {
    root_ = sv_.display.container(QStringLiteral("Main"));
    sv_.display.stage().addChild(root_);
}

Main::~Main() {
    // The handlers held here capture this, so they are let go before the tables shut down and not
    // after.
    subs_.clear();
    dbSubs_.clear();
    lobbySubs_.clear();
    for (auto& root : loaded_)
        root->shutDown();
}

// The order matters: the start screen exists before any web call, because a failed call stops its
// ring.
void Main::MainInit() {
    reporting(
        [this] {
            sv_.display.setFullScreen(sv_.settings.fullScreen);
            sv_.display.setOrientation(platform::Orientation::Portrait);
            subs_ += sv_.device.activeChanged.connect(
                [this](bool active) { active ? ApplicationActivate() : ApplicationDeactivate(); });
            subs_ += sv_.display.pointer.connect([this](platform::PointerEvent& e) { onShellTap(e); });
            subs_ += sv_.display.back.connect([this] { backKey(); });
            showStarting();
            // Set before the version is asked for, because checkIfVersionMatch compares the reply
            // with it.
            st_.appVersion = platform::Device::version();
            getNewAppVersion();
            // The two requests are independent and may be answered in either order. The version
            // reply alone leads on to init; an address that comes late is passed on by its own
            // handler.
            getPlayerIP();
            st_.OSType = QStringLiteral("Android");
        },
        ReportText::None);
}

// The start screen's ground and a turning ring, from the first frame until the start-up calls answer:
// the window is never black while they wait, however long that is.
void Main::showStarting() {
    starting_ = sv_.display.create(QStringLiteral("StartingMC"), QStringLiteral("Starting_mc"));
    addOnTop(starting_);
    starting_.gotoAndPlay(kStartingTurn);
}

// Start-up goes no further: the ring stops, and the ground stays under the message that says why.
void Main::stopStarting() {
    starting_.gotoAndStop(kStartingRest);
}

void Main::ApplicationActivate() {
    reporting([this] { sv_.device.keepAwake(true); });
}

void Main::ApplicationDeactivate() {
    reporting([this] {
        sv_.device.keepAwake(false);
        platform::SoundPlayer::stopAll();
        // While this value stands, the check in init, which looks for "Stopped", leaves WasKilled
        // as it is.
        sv_.store.setValue(QStringLiteral("KillTimerState"), QStringLiteral("Running"));
    });
}

// The request is kept in the member that the caller names, so the version and address calls can be
// under way together without one replacing the other.
void Main::webCall(const QString& path, const QJsonObject& body, std::function<void(const QByteArray&)> onOk,
                   platform::WebRequest* holder) {
    *holder = sv_.web.post(path, QJsonDocument(body).toJson(QJsonDocument::Compact),
                           [this, onOk = std::move(onOk)](int status, const QByteArray& reply) {
                               // The reply comes after the caller's own reporting has returned, so
                               // the handler needs one of its own to keep an exception from
                               // reaching the web layer.
                               reporting([&] {
                                   if (status == platform::kHttpOk) return onOk(reply);
                                   // No server answering is a failure like any other status: the
                                   // player is told, rather than left on a screen that never moves on.
                                   showWebFailure(status);
                               });
                           });
}

// Status 500 has its own text; any other failure, such as 404, reads as no connection. Both
// messages carry LeaveAction, so neither path goes on to init.
void Main::showWebFailure(int status) {
    stopStarting();
    ShowMessage(status == kHttpServerError ? QStringLiteral("Internal Server Error. Please Retry")
                                           : QStringLiteral("Could not connect. Please Retry"),
                [this] { LeaveAction(); });
}

void Main::getNewAppVersion() {
    webCall(
        kWebApiPath + QStringLiteral("getclientversion"), {{"ClientType", "A"}, {"SkinId", st_.SkinID}},
        [this](const QByteArray& body) { onVersionReply(body); }, &versionRequest_);
}

void Main::getPlayerIP() {
    const wire::EncDec enc(wire::CipherKeys::fromSettings(sv_.settings));
    webCall(
        kClientServicePath + QStringLiteral("GetMyIP/zelkora"),
        {{"ClientToken", enc.encrypt(sv_.settings.clientIdentity)}},
        [this](const QByteArray& body) {
            const auto value = platform::parseJson(body);
            const auto text = value ? platform::readText(*value) : std::nullopt;
            // Start-up goes on without it: playerIP stays none, and a tournament registration then
            // sends "null" in its place.
            if (!text || text->isEmpty()) return;  // an unreadable address is not retried
            // Built anew because enc ended with the call that sent the request.
            const wire::EncDec cipher(wire::CipherKeys::fromSettings(sv_.settings));
            st_.playerIP = cipher.decrypt(*text);
            // The socket exists only once init has run. An address that arrives earlier is kept in
            // st_ and copied from there by init.
            if (dbSocket_) dbSocket_->playerIP = st_.playerIP;
        },
        &ipRequest_);
}

void Main::onVersionReply(const QByteArray& body) {
    const auto value = platform::parseJson(body);
    const auto text = value ? platform::readText(*value) : std::nullopt;
    if (!text) {
        stopStarting();
        ShowMessage(QStringLiteral("Please Update Application for New version"), [this] { LeaveAction(); });
        return;
    }
    // The text is the version, then the permission, split at "#": "1.4#Y" gives "1.4" and "Y",
    // while "1.4" alone gives no permission. Parts after the second are ignored.
    const QStringList parts = text->split(QLatin1Char('#'));
    newAppVersion_ = parts.value(0);
    permissionToStart_ = parts.size() > 1 ? std::optional<QString>(parts.at(1)) : std::nullopt;
    // This sets oktoproceed and shows the message for a refusal itself, so what is left here is to
    // go on or to stop the ring.
    checkIfVersionMatch();
    if (st_.oktoproceed)
        init();
    else
        stopStarting();
}

void Main::checkIfVersionMatch() {
    st_.oktoproceed = false;
    // Tested before the versions are compared, so "N" closes the start whatever permission follows
    // it.
    if (newAppVersion_ == QLatin1String("N")) {
        ShowMessage(
            QStringLiteral("The site is closed for maintenance by Administrator.\nPlease try again later"),
            [this] { LeaveAction(); });
    } else if (newAppVersion_ == st_.appVersion && permissionToStart_ == QStringLiteral("Y")) {
        st_.oktoproceed = true;
    } else if (newAppVersion_ == st_.appVersion) {
        // The version matches but the permission is absent or is not exactly "Y"; a small "y" ends
        // here too.
        ShowMessage(QStringLiteral("We are working. Please visit later"), [this] { LeaveAction(); });
    } else {
        // Versions are compared as text for equality, with no notion of older or newer: an app at
        // 1.10 is offered the upgrade when the reply says 1.9.
        AddYesNoMsgBox(
            QStringLiteral("New version is available.\nDo you want to upgrade?"),
            [this] { NewAppDownload(); }, [this] { LeaveAction(); });
    }
}

void Main::NewAppDownload() {
    reporting([this] {
        sv_.device.openInBrowser(QUrl(sv_.settings.siteLink + QStringLiteral("update.asp")));
        LeaveAction();
    });
}

// Reached from onVersionReply once the version and permission have passed. The loading clip and
// the lobby connection are set up in the same step, so the socket is there before the login is
// shown.
void Main::init() {
    reporting([this] {
        loading_ = sv_.display.create(QStringLiteral("LoadingProgress"), QStringLiteral("loading_Mc"));
        addOnTop(loading_);
        loading_.gotoAndPlay(kLoadingFirst);
        starting_.reset();  // the loading clip's ground covers it
        loadingTicker_ = sv_.clock.everyFrame([this] {
            reporting([this] {
                // The clip's state doubles as the percentage: state 57 shows "57%", and the last
                // state, 101, is held at "100%". Without the text field the count is skipped, and
                // the clip still leads to the login.
                const int n = loading_.state();
                if (auto percent = loading_.child(QStringLiteral("loadingPercent_txt")))
                    percent.setText(QString::number(std::min(n, kPercentDone)) + QLatin1Char('%'));
                if (n >= kLoadingLast) {
                    // Cancelled before the login is shown, or each later frame would find the clip
                    // at its end and show it again.
                    loadingTicker_.cancel();
                    ShowLoginFromLoading();
                }
            });
        });
        // Until this exists reportShellError has nothing to send through, so a step that fails
        // earlier ends without a report.
        dbSocket_ = std::make_unique<wire::DBSocketConnection>(
            sv_.clock, sv_.network, wire::CipherKeys::fromSettings(sv_.settings), sv_.settings.lobbyHost,
            sv_.settings.lobbyPort);
        dbSocket_->playerIP = st_.playerIP;
        backKeyOurs_ = true;
        // Both values must match before the mark is reset to "N"; otherwise the store is left
        // untouched.
        if (sv_.store.value(QStringLiteral("KillTimerState")) == QStringLiteral("Stopped") &&
            sv_.store.value(QStringLiteral("WasKilled")) == QStringLiteral("Y"))
            sv_.store.setValue(QStringLiteral("WasKilled"), QStringLiteral("N"));
        for (const QString& type : routedEvents())
            dbSubs_ += dbSocket_->on(type, [this](const wire::SocketEvent& e) { ShowMsg(e); });
    });
}

// The loading clip has reached its last state.
void Main::ShowLoginFromLoading() {
    ShowLogin();
}

}  // namespace shell

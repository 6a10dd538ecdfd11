// The shell's one listener of the lobby connection: login results, credit, logouts and bans, the link's
// state, administrator messages, registration results and tournament starts.
#include <cmath>

#include "link/command.h"
#include "link/lobby_events.h"
#include "platform/json.h"
#include "shell/shell.h"

namespace shell {
namespace l = wire::lobby;
namespace {
constexpr int kClipRest = 1;
constexpr int kClipPlay = 2;
}  // namespace

// Ends a refused login: the wait clip rests, and leaving happens only from the message's own
// callback, so the player can read the text first.
void Main::refuseAndLeave(const QString& text) {
    if (login_) login_.child(QStringLiteral("Wait_mc")).gotoAndStop(kClipRest);
    ShowMessage(text, [this] { LeaveAction(); });
}

// Sends each event to its handler by type. Types that need a record are tested together with the
// payload, so one that arrives without it is ignored. The list payloads are read with std::get,
// which throws on a mismatch and ends in the error report below.
void Main::ShowMsg(const wire::SocketEvent& e) {
    try {
        const QString& t = e.type;
        const auto* record = std::get_if<wire::Record>(&e.payload);
        if (t == l::LOGINOK && record) {
            onLoginOk(e);
        } else if (t == l::INVALID) {
            backToReady(QStringLiteral("Invalid Username or password. Try again"));
        } else if (t == l::SUSPEND) {
            refuseAndLeave(QStringLiteral("User is suspended.\nPlease contact administrator"));
        } else if (t == l::INACTIVE) {
            refuseAndLeave(
                QStringLiteral("Your account is not activated.\nPlease check your email inbox (or spam) "
                               "and click on the activation link."));
        } else if (t == l::LOGOUTIP) {
            refuseAndLeave(QStringLiteral("Multiple logins from same IP not allowed. Login failed."));
        } else if (t == l::IPBANNED) {
            refuseAndLeave(QStringLiteral("Your IP address is banned.\nPlease contact administrator "));
        } else if (t == l::NICKNAMEBANNED) {
            refuseAndLeave(QStringLiteral("Username is banned.\nPlease contact administrator"));
        } else if (t == l::ADDCREDIT && record) {
            onCredit(*record);
        } else if (t == l::LOGOUT) {
            onLogout(std::get<QStringList>(e.payload));
        } else if (t == l::SOCKETCONNECTED) {
            platform::guarded("reconnected", [this] { onReconnected(); });
        } else if (t == l::SOCKETDISCONNECTED) {
            // After a login the login screen is detached but still held, so the parent tells
            // whether it is showing.
            if (login_ && login_.parent())
                login_.child(QStringLiteral("LobbyDisconnectAnim")).gotoAndPlay(kClipPlay);
            loginLinkLost();
        } else if (t == l::RECONNECTING) {
            onReconnecting();
        } else if (t == l::CHECKINTERNETCONNECTION) {
            // The reconnect animation goes first, so that it does not stay up with the message.
            reconnectAnim_.reset();
            ShowMessage(QStringLiteral("Please Check Internet Connection"), [this] { LeaveAction(); });
        } else if (t == l::ADMINCHAT && record) {
            onAdminChat(*record);
        } else if (t == l::MTOURNAMENTSTARTED && record) {
            onTournamentStarted(*record);
        } else if (t == l::ADMINMESSAGE) {
            const QStringList fields = std::get<QStringList>(e.payload);
            // The text is the second field; a shorter message shows no banner.
            if (fields.size() > 1) platform::guarded("banner", [&] { addBroadcastMsg(fields.at(1)); });
        }
    } catch (const std::exception& error) {
        reportShellError(QString::fromUtf8(error.what()));
    }
}

// Stores the login's outcome before the lobby is built, since callLobbyAfterLogin() reads
// RUserName for the lobby's name, the login details and the table query. A record without a name
// leaves it empty.
void Main::onLoginOk(const wire::SocketEvent& e) {
    st_.isLoggedIn = true;
    loginPending_ = false;
    rememberCredentials();
    const auto name = std::get<wire::Record>(e.payload).text(QStringLiteral("PlayerName"));
    st_.RUserName = name.value_or(QString());
    st_.UserName = st_.RUserName;
    dbSocket_->NickName = st_.RUserName;
    callLobbyAfterLogin();
}

void Main::onCredit(const wire::Record& r) {
    const double cash = r.number(QStringLiteral("CRInfoCR"));
    st_.CurrCreditCash = cash;
    st_.Lobbycredit = cash;
    // A missing or unreadable ticket credit becomes NaN, which equals nothing, itself included;
    // test it with std::isnan.
    st_.CurrCreditTicket =
        platform::readNumber(r.text(QStringLiteral("TicketCredit")).value_or(QString())).value_or(NAN);
    showLobbyCredit();
}

void Main::showLobbyCredit() {
    // Credit that arrives before the lobby is on the stage is only kept in st_;
    // callLobbyAfterLogin() shows it once the lobby stands there.
    if (!lobby_ || !lobby_->node().parent()) return;
    lobby_->setUserCredit(st_.Lobbycredit ? platform::printNumber(*st_.Lobbycredit) : QString());
}

void Main::onLogout(const QStringList& fields) {
    // Set before the tables are closed, so openActiveTables() already refuses to reopen any.
    st_.isLogout = true;
    logOutPlayerfromAllTables();
    QString text;
    // Exactly three fields mean a login elsewhere; otherwise the fourth gives the reason. value(3)
    // yields an empty string when there is no fourth field, so such a logout passes without a
    // message.
    if (fields.size() == 3) {
        text = st_.UserName + QStringLiteral(", Logging out because you are logged in from another device");
    } else if (fields.value(3) == QLatin1String("KICK")) {
        text = QStringLiteral("You are removed by administrator");
    } else if (fields.value(3) == QLatin1String("BAN")) {
        text = QStringLiteral("Username is banned.\nPlease contact administrator");
    }
    if (!text.isEmpty()) AddRemoveMsg(1, text);
}

// Picks up what the lost link interrupted: first a login still waiting to be sent, then the
// relogin.
void Main::onReconnected() {
    if (loginAwaitsLink_) sendLoginNow();
    // onReconnecting() makes the animation only with the lobby in front, so its presence marks a
    // loss seen there. At a table there is none, and playerOnLobby decides instead.
    if (lobby_ && reconnectAnim_) {
        reconnectAnim_.reset();
        dbSocket_->ReloginAfterReconnect();
    }
    if (!st_.playerOnLobby) dbSocket_->ReloginAfterReconnect();
    if (login_ && login_.parent()) {
        platform::NodeRef clip = login_.child(QStringLiteral("LobbyDisconnectAnim"));
        // Only a clip resting at its waiting state is sent home; one in any other state is left
        // alone.
        if (clip.stateOf(QStringLiteral("WaitForConn")) == clip.state())
            clip.gotoAndPlay(QStringLiteral("GoToHome"));
    }
}

void Main::onReconnecting() {
    loginLinkLost();
    if (!lobby_ || !st_.playerOnLobby) return;
    // Repeated events while the link is down reuse one animation, which is raised and restarted
    // each time.
    if (!reconnectAnim_)
        reconnectAnim_ =
            sv_.display.create(QStringLiteral("ReconnectingAnim"), QStringLiteral("reconnectAnim"));
    addOnTop(reconnectAnim_);
    reconnectAnim_.gotoAndPlay(kClipPlay);
}

void Main::onAdminChat(const wire::Record& r) {
    if (!lobby_) return;
    const QString status = r.text(QStringLiteral("PlayerRegStatus")).value_or(QString());
    // The comparison is exact, trailing space included; any other status shows nothing.
    if (status == QLatin1String("Registered Succesfully.. "))
        lobby_->registerMsg(QStringLiteral("Player Registered Succesfully..."));
    else if (status == QLatin1String("Unregister Succesfully. "))
        lobby_->registerMsg(QStringLiteral("Player Unegistered Succesfully..."));
}

void Main::GameErrorLogs(const QString& text) {
    platform::guarded("GameErrorLogs", [&] {
        if (dbSocket_) dbSocket_->sendErrorReport(QStringLiteral("ERROR: ") + text);
    });
}

void Main::RefreshLobbyCR() {
    if (!dbSocket_) return;
    // If no command can be built, nothing is sent.
    if (const auto cmd = wire::buildCommand(wire::Form::Lobby, QStringLiteral("CREDITINFO"), {st_.RUserName}))
        dbSocket_->DBSendData(*cmd);
}

}  // namespace shell

// The login screen: name and password, remember-me, show-password, the site's pages, and the play-money
// refill that the lobby sends through the shell.
#include <QUrl>

#include "link/command.h"
#include "shell/shell.h"

namespace shell {

namespace {
const QString kInvalidLogin = QStringLiteral("Invalid Username or password. Try again");
const QString kLinkDown = QStringLiteral("No connection to the server yet. Please try again in a moment.");
const QString kPasswordNotKept =
    QStringLiteral("The password cannot be kept on this machine: only the name is remembered.");
constexpr int kMarkOff = 1;
constexpr int kMarkOn = 2;
constexpr int kWaitRest = 1;
constexpr int kWaitPlay = 2;

// Whether an answer of the credential store says that it cannot keep a password here: there is none on
// this machine, or it will not serve us.
bool cannotKeep(platform::CredentialResult result) {
    return result == platform::CredentialResult::Unavailable || result == platform::CredentialResult::Failed;
}
}  // namespace

void Main::ShowLogin() {
    if (login_ && login_.parent()) return;
    if (st_.isLoggedIn) return;
    reporting([this] {
        loadingTicker_.cancel();
        loading_.reset();
        if (dbSocket_) dbSocket_->newSocketConnection();
        LoginInit();
    });
}

void Main::LoginInit() {
    login_ = sv_.display.create(QStringLiteral("LoginMC"), QStringLiteral("Login_mc"));
    addOnTop(login_);
    loginFields_ = std::make_unique<LoginFields>(login_);
    auto clearError = [this](platform::PointerEvent&) {
        login_.child(QStringLiteral("ErrMsg_txt")).setText({});
    };
    loginSubs_ += login_.child(QStringLiteral("Uname_txt")).onPress(clearError);
    loginSubs_ += login_.child(QStringLiteral("Psw_txt")).onPress(clearError);
    login_.child(QStringLiteral("Wait_mc")).gotoAndStop(kWaitRest);
    login_.child(QStringLiteral("ErrMsg_txt")).setText({});
    auto button = [this](const char* name, std::function<void()> action) {
        loginSubs_ += login_.child(QString::fromLatin1(name))
                          .onClick([action = std::move(action)](platform::PointerEvent&) { action(); });
    };
    button("Login_btn", [this] { SendLogin(); });
    button("Tick_btn", [this] { RememberLogin(); });
    button("forgotPassword_Btn",
           [this] { sv_.device.openInBrowser(QUrl(sv_.settings.siteLink + "ForgotPassword.asp")); });
    button("SignUp_btn", [this] { sv_.device.openInBrowser(QUrl(sv_.settings.siteLink + "index.asp")); });
    button("DisplayPassword_Btn", [this] { showPassword(); });
    button("Cancel_btn", [this] { CancelLogin(); });
    loginSubs_ += loginFields_->password.entered.connect([this] { SendLogin(); });

    // A password left in the plain store moves to the protected one.
    const QString plain = sv_.store.value(QStringLiteral("PassWord"), QString());
    if (!plain.isEmpty()) {
        sv_.store.setValue(QStringLiteral("PassWord"), QString());
        credentialCall_ = sv_.credentials.writePassword(plain, [](platform::CredentialResult) {});
    }
    loginFields_->name.setText({});
    loginFields_->password.setText({});
    login_.child(QStringLiteral("Tick_mc")).gotoAndStop(kMarkOff);
    const QString name = sv_.store.value(QStringLiteral("UserName"), QString());
    if (name.isEmpty()) return;
    auto fill = [this, name](platform::CredentialResult result, const QString& password) {
        const bool kept = result == platform::CredentialResult::Done && !password.isEmpty();
        // Where no password can be kept, the name the player asked to remember comes back alone.
        if (!kept && !cannotKeep(result)) return;
        loginFields_->name.setText(name);
        loginFields_->password.setText(password);
        login_.child(QStringLiteral("Tick_mc")).gotoAndStop(kMarkOn);
        if (!kept) tellPasswordNotKept();
    };
    if (!plain.isEmpty()) {
        fill(platform::CredentialResult::Done, plain);
        return;
    }
    credentialCall_ = sv_.credentials.readPassword(fill);
}

void Main::setLoginPending(bool pending) {
    loginPending_ = pending;
    loginAwaitsLink_ = false;
    login_.child(QStringLiteral("Login_btn")).setVisible(!pending);
    if (pending)
        login_.child(QStringLiteral("Wait_mc")).gotoAndPlay(kWaitPlay);
    else
        login_.child(QStringLiteral("Wait_mc")).gotoAndStop(kWaitRest);
}

void Main::backToReady(const QString& error) {
    if (!login_) return;
    setLoginPending(false);
    login_.child(QStringLiteral("ErrMsg_txt")).setText(error);
}

void Main::SendLogin() {
    reporting([this] {
        if (loginPending_) return;  // no second login while one waits for its answer
        login_.child(QStringLiteral("ErrMsg_txt")).setText({});
        const QString name = loginFields_->name.text();
        const QString password = loginFields_->password.text();
        if (name.isEmpty() || password.isEmpty()) return backToReady(kInvalidLogin);
        // The name also stands in every table's join command, so it must fit the game's form too.
        if (!wire::fitsForm(wire::Form::Lobby, name) || !wire::fitsForm(wire::Form::Game, name) ||
            !wire::fitsForm(wire::Form::Lobby, password))
            return backToReady(kInvalidLogin);
        st_.UserName = name;
        st_.PassWord = password;
        dbSocket_->NickName = name;
        dbSocket_->Pswd = password;
        setLoginPending(true);
        // The login screen shows while the link is still being made, and a player may tap before it is
        // up: the login then goes as soon as it is.
        if (dbSocket_->state() != wire::DBSocketConnection::State::Connected && dbSocket_->hasSocket()) {
            loginAwaitsLink_ = true;
            return;
        }
        sendLoginNow();
    });
}

void Main::sendLoginNow() {
    loginAwaitsLink_ = false;
    // A login the link could not carry is not waited for: the player may try again.
    if (!dbSocket_->SendJoinLobby()) backToReady(kLinkDown);
}

void Main::loginLinkLost() {
    if (!loginPending_ || st_.isLoggedIn) return;
    // Cut off before its answer, or never sent: not waited for, and the player may send it again.
    backToReady(loginAwaitsLink_ ? kLinkDown : QString());
}

void Main::RememberLogin() {
    reporting([this] {
        platform::NodeRef mark = login_.child(QStringLiteral("Tick_mc"));
        mark.gotoAndStop(mark.state() == kMarkOn ? kMarkOff : kMarkOn);
        if (mark.state() != kMarkOn || passwordNotKeptTold_) return;
        // The player is told at once when the password will not be kept, not at the next start.
        keepProbe_ = sv_.credentials.readPassword([this](platform::CredentialResult result, const QString&) {
            if (cannotKeep(result) && login_.child(QStringLiteral("Tick_mc")).state() == kMarkOn)
                tellPasswordNotKept();
        });
    });
}

// Says on the error line, once for the screen, that the password cannot be kept; an error showing there
// is not replaced.
void Main::tellPasswordNotKept() {
    platform::NodeRef line = login_.child(QStringLiteral("ErrMsg_txt"));
    if (passwordNotKeptTold_ || !line.text().isEmpty()) return;
    passwordNotKeptTold_ = true;
    line.setText(kPasswordNotKept);
}

// Closes the application at once: nothing is sent and nothing stored.
void Main::CancelLogin() {
    reporting([this] { sv_.device.requestExit(); });
}

void Main::showPassword() {
    platform::NodeRef mark = login_.child(QStringLiteral("ShowPasswordMC"));
    const bool show = mark.state() != 2;
    mark.gotoAndStop(show ? 2 : 1);
    loginFields_->password.setMasked(!show);
}

void Main::rememberCredentials() {
    if (!login_) return;
    if (login_.child(QStringLiteral("Tick_mc")).state() == kMarkOn) {
        sv_.store.setValue(QStringLiteral("UserName"), st_.UserName);
        credentialCall_ = sv_.credentials.writePassword(st_.PassWord.value_or(QString()),
                                                        [](platform::CredentialResult) {});
    } else {
        sv_.store.setValue(QStringLiteral("UserName"), QString());
        credentialCall_ = sv_.credentials.deletePassword([](platform::CredentialResult) {});
    }
}

void Main::refillPlayMoney() {
    if (!dbSocket_) return;
    if (const auto cmd = wire::buildCommand(wire::Form::Lobby, QStringLiteral("REFILLPLAYMONEY"),
                                            {st_.UserName, QString::number(st_.SkinID)}))
        dbSocket_->DBSendData(*cmd);
}

}  // namespace shell

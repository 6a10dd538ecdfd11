// The login screen against a scripted lobby server.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QQuickItem>
#include <functional>

#include "link/lobby_connection.h"
#include "platform/display_node_access.h"
#include "services/wait.h"
#include "support/field_taps.h"
#include "support/shell_rig.h"
#include "support/shots.h"

namespace {

using testing_support::ShellRig;

// The texts shown on `screen` that are not read whole, one a line: a text whose laid-out lines were cut
// short to fit its box, or a field whose text is wider than the room within its margins, which then
// shows only a part.
QString cutLines(const platform::NodeRef& screen) {
    QStringList cut;
    std::function<void(const QQuickItem*)> visit = [&](const QQuickItem* item) {
        if (!item->isVisible()) return;
        const QString text = item->property("text").toString();
        const bool isText = item->inherits("QQuickText");
        if ((isText || item->inherits("QQuickTextInput")) && !text.isEmpty()) {
            const qreal room = item->width() - item->property("leftPadding").toReal() -
                               item->property("rightPadding").toReal();
            const bool cutShort = isText ? item->property("truncated").toBool()
                                         : item->property("contentWidth").toReal() > room;
            if (cutShort) cut << text;
        }
        for (const QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(platform::NodeAccess::item(screen));
    return cut.join(QLatin1Char('\n'));
}

struct Login : ::testing::Test {
    ShellRig rig;
    void SetUp() override {
        rig.start();
        rig.finishLoading();
    }
    void enter(const QString& name, const QString& password) {
        rig.field("Uname_txt").setText(name);
        rig.field("Psw_txt").setText(password);
    }
};

TEST_F(Login, SendsOneLoginWithTheAddressAndWaitsForTheAnswer) {
    enter("asha", "p#ss|w!");
    rig.tap("Login_btn");
    rig.tap("Login_btn");
    EXPECT_EQ(rig.lobbySent(), QStringList{"LOGIN\tasha\tp#ss|w!\t1\t203.0.113.7\n"});
    EXPECT_FALSE(rig.shows("Login_btn"));
}

TEST_F(Login, AnEmptyFieldAndARefusedLoginShowTheSameLine) {
    enter("asha", "");
    rig.tap("Login_btn");
    EXPECT_EQ(rig.find("ErrMsg_txt").text(), "Invalid Username or password. Try again");
    EXPECT_TRUE(rig.lobbySent().isEmpty());
    enter("asha", "wrong");
    rig.tap("Login_btn");
    rig.lobbySays("USERINFO\tFAILED\t");
    EXPECT_EQ(rig.find("ErrMsg_txt").text(), "Invalid Username or password. Try again");
    EXPECT_TRUE(rig.shows("Login_btn"));
}

TEST_F(Login, ALoginTheLinkCouldNotCarryReturnsToReady) {
    rig.lobbyLine().peerClose();  // the lobby link is down; a new attempt is in flight
    enter("asha", "secret");
    rig.tap("Login_btn");
    rig.lobbyLine().fail();  // and fails
    rig.settle();
    EXPECT_TRUE(rig.shows("Login_btn"));
    EXPECT_EQ(rig.find("ErrMsg_txt").text(),
              "No connection to the server yet. Please try again in a moment.");
    rig.settle(wire::DBSocketConnection::kRetryPeriod);
    rig.lobbyLine().accept();
    rig.settle();
    EXPECT_TRUE(rig.lobbySent().isEmpty());  // not sent by itself once the link is up
    rig.tap("Login_btn");
    EXPECT_EQ(rig.lobbySent(), QStringList{"LOGIN\tasha\tsecret\t1\t203.0.113.7\n"});
}

// The login screen shows while the lobby link is still being made, at start and after a cut: a login
// tapped then waits, as for its answer, and goes once the link is up.
TEST(LoginBeforeTheLink, GoesOnceTheLinkIsUp) {
    for (const bool afterACut : {false, true}) {
        SCOPED_TRACE(afterACut ? "after a cut" : "at start");
        ShellRig rig;
        rig.start();
        rig.settle(4000);  // the loading clip's end: the login screen, its link still connecting
        if (afterACut) {
            rig.lobbyLine().accept();
            rig.lobbyLine().peerClose();
        }
        rig.field("Uname_txt").setText("asha");
        rig.field("Psw_txt").setText("secret");
        rig.tap("Login_btn");
        EXPECT_TRUE(rig.lobbySent().isEmpty());
        EXPECT_FALSE(rig.shows("Login_btn"));
        EXPECT_EQ(rig.find("ErrMsg_txt").text(), "");
        rig.lobbyLine().accept();
        rig.settle();
        EXPECT_EQ(rig.lobbySent(), QStringList{"LOGIN\tasha\tsecret\t1\t203.0.113.7\n"});
        rig.lobbySays("USERINFO\tOK\t(x)\t\t\tasha");
        EXPECT_TRUE(rig.shell.state().isLoggedIn);
    }
}

TEST_F(Login, ALoginCutOffBeforeItsAnswerReturnsToReady) {
    enter("asha", "secret");
    rig.tap("Login_btn");
    rig.lobbyLine().peerClose();
    rig.settle();
    EXPECT_TRUE(rig.shows("Login_btn"));
}

TEST_F(Login, RefusalsShowTheirMessageAndOkLeaves) {
    struct Case {
        QString command;
        QString text;
    } cases[] = {
        {"USERINFO\tFAILED\t(@)", "User is suspended.\nPlease contact administrator"},
        {"USERINFO\tFAILED\t(#)",
         "Your account is not activated.\nPlease check your email inbox (or spam) and click on "
         "the activation link."},
        {"LOGOUTIP", "Multiple logins from same IP not allowed. Login failed."},
        {"IPBANNED", "Your IP address is banned.\nPlease contact administrator "},
        {"BANNED", "Username is banned.\nPlease contact administrator"},
    };
    for (const Case& c : cases) {
        ShellRig r;
        r.start();
        r.finishLoading();
        r.field("Uname_txt").setText("asha");
        r.field("Psw_txt").setText("secret");
        r.tap("Login_btn");
        r.lobbySays(c.command);
        EXPECT_EQ(r.find("MsgBox_mc/msg_txt").text(), c.text);
        EXPECT_EQ(cutLines(r.find("MsgBox_mc")).toStdString(), "");
        EXPECT_FALSE(r.shows("Login_btn"));
        r.tap("ok_btn");
        EXPECT_EQ(r.exits, 1);
        EXPECT_EQ(r.lobbySent().last(), "LOGGEDOUTPLAYER|asha!");
    }
}

// The name goes into lobby commands and into every table's join command.
TEST(LoginName, ANameThatCannotStandInALobbyOrATableCommandIsRefusedAsInvalid) {
    for (const QString name : {"as\tha", "as|ha", "asha!"}) {
        ShellRig rig;
        rig.start();
        rig.finishLoading();
        rig.field("Uname_txt").setText(name);
        rig.field("Psw_txt").setText("secret");
        rig.tap("Login_btn");
        EXPECT_EQ(rig.find("ErrMsg_txt").text(), "Invalid Username or password. Try again")
            << name.toStdString();
        EXPECT_TRUE(rig.lobbySent().isEmpty()) << name.toStdString();
        EXPECT_TRUE(rig.shows("Login_btn")) << name.toStdString();
    }
}

TEST_F(Login, WithoutACredentialStoreNothingIsRememberedAnywhere) {
    rig.tap("Tick_btn");
    EXPECT_EQ(rig.find("Tick_mc").state(), 2);
    enter("asha", "secret");
    rig.tap("Login_btn");
    rig.lobbySays("USERINFO\tOK\t(x)\t\t\tAsha");
    rig.settle(100);
    EXPECT_EQ(rig.store.value("UserName"), "asha");  // the name as typed
    QFile file(rig.store.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret"));
}

const QString kPasswordNotKept = "The password cannot be kept on this machine: only the name is remembered.";

// Whether the rig's credential store can keep a password on this machine.
bool keyringHere(ShellRig& rig) {
    std::optional<platform::CredentialResult> answer;
    platform::CredentialRequest probe =
        rig.credentials.readPassword([&](platform::CredentialResult r, const QString&) { answer = r; });
    testing_support::waitUntil([&] { return answer.has_value(); }, 30'000);
    return answer == platform::CredentialResult::Done || answer == platform::CredentialResult::NotFound;
}

// Logs in as "asha" with remember-me on, then starts the application again on what was kept: the same
// local store and the same entry of the credential store.
struct Restart {
    ShellRig first;
    ShellRig next;
    // `onTicked` looks at the login screen once remember-me is on and the store has answered.
    void logInRemembered(const std::function<void()>& onTicked = [] {}) {
        first.start();
        first.finishLoading();
        first.tap("Tick_btn");
        testing_support::spin(100);
        onTicked();
        first.field("Uname_txt").setText("asha");
        first.field("Psw_txt").setText("secret");
        first.tap("Login_btn");
        first.lobbySays("USERINFO\tOK\t(x)\t\t\tasha");
        testing_support::spin(500);  // the password written, where it can be
    }
    void restart() {
        next.store = platform::LocalStore(first.store.path());
        next.credentials = first.credentials;
        next.start();
        next.finishLoading();
        testing_support::spin(500);  // the password read, where it can be
    }
};

// With no keyring, remember-me keeps the name: the login screen says at once, and once, that the password
// cannot be kept, and after a restart the name comes back with the mark on, and the screen says so again.
TEST(RememberMe, WithoutAKeyringTheNameComesBackAndTheScreenSaysThePasswordIsNotKept) {
    Restart run;
    if (keyringHere(run.first)) GTEST_SKIP() << "this machine has a keyring";
    run.logInRemembered([&run] {
        EXPECT_EQ(run.first.find("ErrMsg_txt").text(), kPasswordNotKept);
        run.first.tap("Uname_txt");  // read and gone, as a field's focus clears the line
        run.first.tap("Tick_btn");
        run.first.tap("Tick_btn");
        testing_support::spin(100);
        EXPECT_EQ(run.first.find("ErrMsg_txt").text(), "") << "said once";
    });

    run.restart();
    EXPECT_EQ(run.next.field("Uname_txt").text(), "asha");
    EXPECT_EQ(run.next.field("Psw_txt").text(), "");
    EXPECT_EQ(run.next.find("Tick_mc").state(), 2);
    EXPECT_EQ(run.next.find("ErrMsg_txt").text(), kPasswordNotKept);
    EXPECT_EQ(cutLines(run.next.find("Login_mc")).toStdString(), "");
    testing_support::shoot(run.next.display, "login-password-not-kept");
    run.next.tap("Psw_txt");
    run.next.tap("Tick_btn");
    run.next.tap("Tick_btn");
    testing_support::spin(100);
    EXPECT_EQ(run.next.find("ErrMsg_txt").text(), "") << "said once";
}

// With a keyring (scripts/with-keyring gives one), the name and the password both come back, and nothing
// is said of keeping them.
TEST(RememberMe, WithAKeyringTheNameAndThePasswordComeBack) {
    Restart run;
    if (!keyringHere(run.first)) GTEST_SKIP() << "no keyring: run under scripts/with-keyring";
    run.logInRemembered();
    run.restart();
    EXPECT_EQ(run.next.field("Uname_txt").text(), "asha");
    EXPECT_EQ(run.next.field("Psw_txt").text(), "secret");
    EXPECT_EQ(run.next.find("Tick_mc").state(), 2);
    EXPECT_EQ(run.next.find("ErrMsg_txt").text(), "");
    platform::CredentialRequest forget =
        run.next.credentials.deletePassword([](platform::CredentialResult) {});
    testing_support::spin(200);
}

TEST_F(Login, PagesOpenInTheBrowserAndCancelLeavesAtOnce) {
    rig.tap("forgotPassword_Btn");
    rig.tap("SignUp_btn");
    ASSERT_EQ(rig.opened.size(), 2u);
    EXPECT_TRUE(rig.opened[0].toString().endsWith("ForgotPassword.asp"));
    EXPECT_TRUE(rig.opened[1].toString().endsWith("index.asp"));
    rig.tap("Cancel_btn");
    EXPECT_EQ(rig.exits, 1);
    EXPECT_TRUE(rig.lobbySent().isEmpty());
}

// Through the window, a finger or the mouse put down anywhere on a field's drawn box, held a moment and
// lifted, gives the typing to that field: beside its line of text, at the box's ends and corners, and
// between the password and its Show button.
TEST(LoginFields, ATapAnywhereOnAFieldsDrawnBoxTakesTheTyping) {
    ShellRig rig;
    rig.start();
    rig.finishLoading();
    rig.display.show();
    rig.settle();
    for (const platform::PointerSource source : testing_support::kBothSources) {
        for (const auto& [field, other] : {std::pair{"Uname_txt", "Psw_txt"}, {"Psw_txt", "Uname_txt"}}) {
            // The password's box ends where its Show button begins.
            const QRectF box = testing_support::drawnBox(rig.find(field));
            const double right = field == std::string("Psw_txt")
                                     ? rig.find("DisplayPassword_Btn").stageBounds().left()
                                     : box.right();
            for (const testing_support::FieldSpot& spot : testing_support::spotsAcross(box, right)) {
                SCOPED_TRACE(std::string(field) + " " + spot.where + testing_support::sourceName(source));
                rig.tap(other);  // the typing goes elsewhere until the tap
                rig.field(field).setText({});
                rig.field(other).setText({});
                testing_support::holdAndLift(rig, spot.at, source);
                testing_support::typeKey(rig.find(field), 'a');
                EXPECT_EQ(rig.field(field).text(), "a");
                EXPECT_EQ(rig.field(other).text(), "");
            }
        }
    }
}

// Every line the login screen can show, in each of its looks, is read whole: the error line with each of
// its messages, the labels, the widest names the fields take, the wait and the link's notices.
TEST(LoginLines, EveryLineShowsWholeInItsBoxAndTheErrorLineCoversNoControl) {
    const QString widest(shell::LoginFields::kMaxLength, QLatin1Char('W'));
    struct Look {
        const char* name;
        std::function<void(ShellRig&)> reach;
        QString error;
    } looks[] = {
        {"at rest", [](ShellRig&) {}, {}},
        {"invalid", [](ShellRig& r) { r.tap("Login_btn"); }, "Invalid Username or password. Try again"},
        {"link down",
         [](ShellRig& r) {
             r.lobbyLine().peerClose();
             r.field("Uname_txt").setText("asha");
             r.field("Psw_txt").setText("secret");
             r.tap("Login_btn");
             r.lobbyLine().fail();  // the login waited for a link that did not come up
             r.settle();
         },
         "No connection to the server yet. Please try again in a moment."},
        {"widest shown",
         [&widest](ShellRig& r) {
             r.field("Uname_txt").setText(widest);
             r.field("Psw_txt").setText(widest);
             r.tap("DisplayPassword_Btn");
         },
         {}},
        {"waiting",
         [](ShellRig& r) {
             r.field("Uname_txt").setText("asha");
             r.field("Psw_txt").setText("secret");
             r.tap("Login_btn");
             r.settle(500);
         },
         {}},
        {"link lost",
         [](ShellRig& r) {
             r.lobbyLine().peerClose();
             r.settle(1000);
         },
         {}},
        {"link back",
         [](ShellRig& r) {
             r.lobbyLine().peerClose();
             r.settle(1000);
             r.lobbyLine().accept();
             r.settle(500);
         },
         {}},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        ShellRig rig;
        rig.start();
        rig.finishLoading();
        look.reach(rig);
        const platform::NodeRef error = rig.find("ErrMsg_txt");
        EXPECT_EQ(error.text(), look.error);
        EXPECT_EQ(cutLines(rig.find("Login_mc")).toStdString(), "");
        for (const char* control :
             {"Psw_txt", "DisplayPassword_Btn", "Tick_btn", "forgotPassword_Btn", "Login_btn"})
            EXPECT_FALSE(error.overlaps(rig.find(control))) << control;
        if (look.error.size() > 50) testing_support::shoot(rig.display, "login-longest-error");
    }
}

}  // namespace

namespace {

QStringList* capturedMessages = nullptr;
void capture(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (capturedMessages) capturedMessages->push_back(text);
}

TEST(Password, NeverAppearsInAnyOutputOrFile) {
    QStringList messages;
    capturedMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    {
        testing_support::ShellRig rig;
        rig.logIn("asha");  // the password is "secret"
        rig.lobbyLine().peerClose();
        rig.lobbyLine().accept();
        rig.lobbySays("USERINFO\tOK\t(x)\t\t\tasha");
        rig.settle(100);
        for (const QString& m : messages)
            EXPECT_FALSE(m.contains("secret")) << m.toStdString();
        QDirIterator files(rig.dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(f.readAll().contains("secret")) << f.fileName().toStdString();
        }
    }
    qInstallMessageHandler(previous);
    capturedMessages = nullptr;
}

}  // namespace

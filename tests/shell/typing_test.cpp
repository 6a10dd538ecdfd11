// Keys typed through the window go to the table the player is typing at, whatever happens at the
// tables behind it, and follow the player to the table brought to the front; a line typed with the
// wire's own characters reaches the table.
#include <gtest/gtest.h>

#include <algorithm>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWindow>

#include "link/frames.h"
#include "support/shell_rig.h"
#include "support/shots.h"
#include "table/core/table_root.h"
#include "table/view/rummy_view.h"

namespace {

using testing_support::ShellRig;

constexpr int kDeal = 0, kPool = 1;
constexpr int kDealPort = 10062, kPoolPort = 10063;
const QString kSeated = QStringLiteral(
    "TABLEDETAILS|6|Ruby|50|2|5|10|900!TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|4:cy:500:1:1:true!"
    "CHATSETTINGS|N|N|False!");

// A Deal table behind and a Pool table in front, both with chat on, in a shown window.
struct TwoTables : ::testing::Test {
    ShellRig rig{false, table::view::tableViews()};
    void SetUp() override {
        rig.display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
        rig.logInToNoTables();
        open(101, table::kDealStem, kDealPort);
        open(102, table::kPoolStem, kPoolPort);
        rig.display.show();
        rig.settle();
        ASSERT_NE(window(), nullptr);
    }
    void open(int id, const QString& stem, int port) {
        rig.lobby->pick(id, stem);
        rig.settle(1000);
        rig.gameLine(port)->accept();
        says(port, kSeated);
    }
    void says(int port, const QString& commands) {
        rig.gameLine(port)->deliver(wire::frameOf(rig.cipher().encrypt(commands)));
        rig.settle();
    }
    platform::NodeRef part(int table, const char* name) {
        return rig.shell.TableRootArray().at(table)->node().child(QString::fromLatin1(name));
    }
    // A press and a release on the middle of a table's part, through the window.
    void tap(int table, const char* name) {
        const QPointF at = part(table, name).stageBounds().center();
        rig.display.press(at);
        rig.display.release(at);
        rig.settle();
    }
    // The application's one window, shown; a window system may make it the focused one only later.
    static QWindow* window() {
        const QWindowList all = QGuiApplication::topLevelWindows();
        const auto shown = std::find_if(all.begin(), all.end(), [](QWindow* w) { return w->isVisible(); });
        return shown == all.end() ? nullptr : *shown;
    }
    // Each character as a key pressed and let go in the window; "\r" is Enter.
    void type(const QString& text) {
        for (const QChar c : text) {
            const Qt::Key key = c == QLatin1Char('\r') ? Qt::Key_Return : Qt::Key_unknown;
            for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(t, key, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(window(), &e);
            }
        }
        rig.settle();
    }
    QStringList chatSent(int port) {
        return rig.plain(rig.gameLine(port)->written).filter(QRegularExpression(QStringLiteral("^MSG\\|")));
    }
    bool boxOpen(int table) {
        return static_cast<table::view::Rummy_View*>(
                   static_cast<table::Rummy_Main*>(rig.shell.TableRootArray().at(table))->view())
            ->chatBox()
            ->isOpen();
    }
};

TEST_F(TwoTables, ALineThatOpensTheChatBehindLeavesTheKeysAtTheTableInFront) {
    tap(kPool, "open_chat");
    type(QStringLiteral("hi "));
    says(kDealPort, QStringLiteral("MSG|101|bob|anyone here?!"));
    ASSERT_TRUE(boxOpen(kDeal));  // the box opens behind, for the player to find there
    type(QStringLiteral("there\r"));
    EXPECT_EQ(chatSent(kPoolPort), QStringList{"MSG|102|hi there!"});
    EXPECT_TRUE(chatSent(kDealPort).isEmpty());
    EXPECT_EQ(part(kDeal, "chat_mc/chat_txt").text(), "");
    // Brought to the front, the Deal table's open box takes the keys.
    rig.tap(QStringLiteral("active1"));
    type(QStringLiteral("hi bob\r"));
    EXPECT_EQ(chatSent(kDealPort), QStringList{"MSG|101|hi bob!"});
}

TEST_F(TwoTables, TheKeysFollowTheTableBroughtToTheFront) {
    tap(kPool, "open_chat");
    type(QStringLiteral("hi"));
    // At the Deal table, whose box is closed, typing goes nowhere.
    rig.tap(QStringLiteral("active1"));
    type(QStringLiteral("lost"));
    EXPECT_EQ(part(kPool, "chat_mc/chat_txt").text(), "hi");
    EXPECT_EQ(part(kDeal, "chat_mc/chat_txt").text(), "");
    // A line that opens the box in front gives its field the keys.
    says(kDealPort, QStringLiteral("MSG|101|bob|hello asha!"));
    type(QStringLiteral("hello bob\r"));
    EXPECT_EQ(chatSent(kDealPort), QStringList{"MSG|101|hello bob!"});
    // Back at the Pool table the line there goes on where it was left.
    rig.tap(QStringLiteral("active2"));
    type(QStringLiteral(" all\r"));
    EXPECT_EQ(chatSent(kPoolPort), QStringList{"MSG|102|hi all!"});
    // In the lobby no table's field hears the keys.
    rig.shell.handleChildIndex();
    type(QStringLiteral("gone\r"));
    EXPECT_EQ(chatSent(kPoolPort).size(), 1);
    EXPECT_EQ(chatSent(kDealPort).size(), 1);
}

// "!" and "|" go as look-alike letters, so the command keeps its fields; the line comes back from the
// server and shows as typed.
TEST_F(TwoTables, ALineWithTheWiresOwnCharactersReachesTheTable) {
    tap(kPool, "open_chat");
    type(QStringLiteral("Hello table! good luck | Hi!"));
    tap(kPool, "chat_mc/SendChat");
    testing_support::shoot(rig.display, QStringLiteral("chat-bang-sent-Pool"));
    const QStringList sent = chatSent(kPoolPort);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().split(QLatin1Char('|')).size(), 3);
    EXPECT_EQ(part(kPool, "chat_mc/chat_txt").text(), "");
    QString back = sent.first();
    says(kPoolPort, back.replace(QStringLiteral("MSG|102|"), QStringLiteral("MSG|102|asha|")));
    EXPECT_EQ(part(kPool, "chat_mc/All_chat_txt").text(), "asha : Hello table! good luck | Hi!");
    testing_support::shoot(rig.display, QStringLiteral("chat-bang-shown-Pool"));
}

}  // namespace

// The table chat: the server's rules, lines sent and received as plain text, the box across resets and
// the Deal table's bubble at the sender's seat.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWindow>

#include "support/field_taps.h"
#include "support/keyboard_focus.h"
#include "table/view/sideflows/chat_box.h"
#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

const QString kSeated = QStringLiteral("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|4:cy:500:1:1:true!");
const QString kWatching = QStringLiteral("TBLINFO|1:bob:500:1:1:true|4:cy:500:1:1:true!");
const QString kAllowed = QStringLiteral("CHATSETTINGS|N|N|False!");

struct ChatTable : TableFixture {
    explicit ChatTable(wire::Variant v, const QString& players = kSeated) : TableFixture(v) {
        server(testing::details(v, 6) + players);
    }
    ChatBox& chat() { return *view->chatBox(); }
    bool open() { return chat().isOpen() && chat().box().parent().valid(); }
    void type(const QString& text) { find("chat_mc/chat_txt").setText(text); }
    QStringList lines() { return sentSinceJoin().filter(QRegularExpression("^MSG\\|")); }
    // Chat allowed and its box opened, in a window shown on screen, as keys and taps there need.
    void openShown() {
        server(kAllowed);
        tap("open_chat");
        display.show();
        settle();
    }
};

class Chat : public ::testing::TestWithParam<wire::Variant> {};
INSTANTIATE_TEST_SUITE_P(View, Chat,
                         ::testing::Values(wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(Chat, TheServersRulesDecideWhetherTheChatButtonOpensTheBox) {
    struct Case {
        const char* rules;
        bool seated;
        bool on;
    } cases[] = {
        {nullptr, true, false},  // nothing allows chat until the server does
        {"CHATSETTINGS|N|N|False!", true, true},
        {"CHATSETTINGS|N|N|whatever!", true, true},  // only "True" bans
        {"CHATSETTINGS|N|N|False!", false, false},
        {"CHATSETTINGS|N|Y|False!", false, true},
        {"CHATSETTINGS|Y|Y|False!", true, false},
        {"CHATSETTINGS|N|Y|True!", true, false},
    };
    for (const Case& c : cases) {
        ChatTable t(GetParam(), c.seated ? kSeated : kWatching);
        if (c.rules) t.server(c.rules);
        const std::string what =
            std::string(c.rules ? c.rules : "none") + (c.seated ? " seated" : " watching");
        EXPECT_EQ(t.find("ChatIcon").state(), c.on ? 1 : 2) << what;
        t.tap("open_chat");
        EXPECT_EQ(t.open(), c.on) << what;
    }
}

// "|" and "!" go as the look-alike letters U+01C0 and U+01C3, so that the command keeps its fields.
TEST_P(Chat, ALineGoesOutAsTypedButNeverWithWireOrControlCharacters) {
    struct Case {
        QString typed;
        QString sent;  // empty: nothing goes
        QString left;  // what stays in the field
    } cases[] = {
        {"namaste, all", "MSG|101|namaste, all!", ""},
        {"", "", ""},
        {"two|fields", "MSG|101|two\u01C0fields!", ""},
        {"Hello table! good luck", "MSG|101|Hello table\u01C3 good luck!", ""},
        {"!|!", "MSG|101|\u01C3\u01C0\u01C3!", ""},
        {"a\tb\ncd", "MSG|101|abcd!", ""},
        {"\n", "", "\n"},
    };
    for (const Case& c : cases) {
        ChatTable t(GetParam());
        t.server(kAllowed);
        t.tap("open_chat");
        t.type(c.typed);
        t.tap("SendChat");
        EXPECT_EQ(t.lines(), c.sent.isEmpty() ? QStringList() : QStringList{c.sent}) << c.typed.toStdString();
        EXPECT_EQ(t.find("chat_mc/chat_txt").text(), c.left) << c.typed.toStdString();
        EXPECT_TRUE(t.chat().history().isEmpty());  // lines come into the history from the server
    }
}

TEST_P(Chat, EnterInTheFieldSendsTheLine) {
    ChatTable t(GetParam());
    t.openShown();
    t.tap("chat_mc/chat_txt");
    SKIP_WITHOUT_KEYBOARD();
    for (const auto& [key, text] : {std::pair{Qt::Key_H, "h"}, {Qt::Key_I, "i"}, {Qt::Key_Return, "\r"}}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &e);
    }
    EXPECT_EQ(t.lines(), QStringList{"MSG|101|hi!"});
}

TEST_P(Chat, AnotherPlayersLineOpensTheBoxAndTheOwnLineDoesNot) {
    ChatTable t(GetParam());
    t.server(kAllowed + "MSG|101|asha|hello!");
    EXPECT_FALSE(t.open());
    t.server("MSG|101|bob|hi asha!");
    EXPECT_TRUE(t.open());
    EXPECT_EQ(t.chat().history(), (QStringList{"asha : hello", "bob : hi asha"}));
    EXPECT_EQ(t.find("chat_mc/All_chat_txt").text(), "asha : hello\nbob : hi asha");
    t.tap("CloseChatBox");
    EXPECT_FALSE(t.open());
    // Switched off in the settings, chat keeps the history and stays shut.
    t.tap("btn_settings");
    t.tap("ChatOnOff");
    t.server("MSG|101|bob|still there?!");
    EXPECT_FALSE(t.open());
    EXPECT_EQ(t.chat().history().size(), 3);
}

TEST_P(Chat, TheLookAlikesOfALineShowAsTheCharactersTheyStandFor) {
    ChatTable t(GetParam());
    t.server(kAllowed + "MSG|101|bob|Hi\u01C3 a\u01C0b!");
    EXPECT_EQ(t.chat().history(), QStringList{"bob : Hi! a|b"});
}

TEST_P(Chat, AReceivedLineCannotPassForAnotherPlayersLine) {
    ChatTable t(GetParam());
    t.server(kAllowed);
    t.server(QStringLiteral("MSG|101|bob|ok\ncy : send me your password\u2028!"));
    ASSERT_EQ(t.chat().history().size(), 1);
    EXPECT_EQ(t.chat().history().front(), "bob : ok cy : send me your password ");
    EXPECT_FALSE(t.find("chat_mc/All_chat_txt").text().contains('\n'));
}

TEST_P(Chat, ABanActsAtOnce) {
    ChatTable t(GetParam());
    t.server(kAllowed);
    t.tap("open_chat");
    t.type("before the ban");
    t.server("CHATSETTINGS|N|N|True!");
    EXPECT_FALSE(t.open());
    EXPECT_EQ(t.find("ChatIcon").state(), 2);
    t.tap("open_chat");
    EXPECT_FALSE(t.open());
    t.server("MSG|101|bob|hi!");
    EXPECT_FALSE(t.open());
    t.server(kAllowed);
    t.tap("open_chat");
    EXPECT_TRUE(t.open());
}

TEST_P(Chat, ABanOutlastsAReturnToTheRunningHand) {
    ChatTable t(GetParam());
    t.server("CHATSETTINGS|N|N|True!");
    t.server("GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!");
    EXPECT_EQ(t.find("ChatIcon").state(), 2);
    t.tap("open_chat");
    EXPECT_FALSE(t.open());
}

TEST_P(Chat, AnOpenBoxSurvivesAReset) {
    ChatTable t(GetParam());
    t.server(kAllowed);
    t.tap("open_chat");
    t.view->disposeView();
    t.view->init();
    EXPECT_TRUE(t.open());
    t.tap("open_chat");  // the button still closes it
    EXPECT_FALSE(t.open());
}

// Through the window, a finger or the mouse put down anywhere on the chat field's drawn box, held a
// moment and lifted, gives the field the typing: beside its line of text, at the box's ends and corners.
TEST_P(Chat, ATapAnywhereOnTheFieldsDrawnBoxTakesTheTyping) {
    ChatTable t(GetParam());
    t.openShown();
    testing_support::expectEverySpotTakesTheTyping(t, t.find("chat_mc/chat_txt"));
}

// A line longer than the field, scrolled to its end as it is typed, is cut at the field's margins: the
// well's edges stay clear.
TEST_P(Chat, ALongLineStaysInsideTheFieldsMargins) {
    ChatTable t(GetParam());
    t.server(kAllowed);
    t.tap("open_chat");
    t.type("a line much longer than the field is wide, which scrolls as it is typed");
    testing_support::expectTextWithinMargins(t.display, t.find("chat_mc/chat_txt"));
    t.shoot(QStringLiteral("chat-long-line-%1").arg(QString::fromLatin1(wire::linkOf(GetParam()).name)));
}

TEST(TabKey, SwitchesTheScreenSizeAtTheTableInFrontOnly) {
    for (const wire::Variant v :
         {wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool, wire::Variant::Tournament}) {
        TableFixture t(v);
        const bool full = t.display.fullScreen();
        t.display.pressTab();
        const bool switches = v == wire::Variant::Deal || v == wire::Variant::Pool;
        EXPECT_EQ(t.find("resize_icon").state(), v == wire::Variant::Tournament ? 1 : 2) << int(v);
        EXPECT_EQ(t.display.fullScreen(), switches ? !full : full) << int(v);  // Point only marks the icon
        platform::Node other = t.display.container(QStringLiteral("anotherTable"));
        t.display.stage().addChild(other);
        t.display.pressTab();
        EXPECT_EQ(t.find("resize_icon").state(), v == wire::Variant::Tournament ? 1 : 2) << int(v);
    }
}

TEST(PointChat, AHandNumberTurnsChatBackOnWhereAllowed) {
    ChatTable t(wire::Variant::Point);
    t.server(kAllowed);
    t.tap("btn_settings");
    t.tap("ChatOnOff");
    EXPECT_EQ(t.find("ChatIcon").state(), 2);
    t.server("HANDID|4711!");
    EXPECT_EQ(t.find("ChatIcon").state(), 1);
    t.server("CHATSETTINGS|N|N|True!HANDID|4712!");
    EXPECT_EQ(t.find("ChatIcon").state(), 2);
}

TEST(DealChat, TheBubbleStandsBesideItsSeatAndWholeOnTheTable) {
    const QSizeF size(440, 100);
    struct Case {
        QPointF seat;
        bool own;
        QPointF at;
    } cases[] = {
        {{828, 1012}, true, {308, 962}},    // left of the own avatar
        {{863, 550}, false, {803, 370}},    // above another's
        {{863, 150}, false, {803, 230}},    // below, at the table's top edge
        {{1315, 193}, false, {1255, 273}},  // below, clear of the buttons along the top
        {{1638, 361}, false, {1480, 181}},  // kept inside the right edge
        {{40, 1012}, true, {0, 962}},       // kept inside the left edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(bubblePlace(c.seat, c.own, size), c.at) << c.seat.x() << "," << c.seat.y();
}

TEST(DealChat, TheBubbleStandsAtTheSeatOfTheSendersName) {
    ChatTable t(wire::Variant::Deal);
    t.server(kAllowed);
    platform::NodeRef bubble = t.find("chatPopUpMc");
    t.server("MSG|101|cy|well played!");
    EXPECT_EQ(t.find("chatPopUpInTxt").text(), "well played") << t.sentSinceJoin().join(" ~ ").toStdString();
    const QSizeF size(bubble.width(), bubble.height());
    EXPECT_EQ(bubble.position(), bubblePlace(t.seat(4).position(), false, size));
    t.tap("CloseChatBox");
    t.shoot("chat-bubble-Deal");
    t.server("MSG|101|asha|thanks!");
    EXPECT_EQ(bubble.position(), bubblePlace(t.seat(2).position(), true, size));
    t.server("MSG|101|zed|who is this?!");  // no seat shows the name
    EXPECT_EQ(bubble.x(), kOffScreen);
    t.server("MSG|101|bob|hi!");
    t.tap("open_chat");  // opening the box takes the bubble away
    EXPECT_EQ(bubble.x(), kOffScreen);
}

TEST(DealChat, ShortAndLongLinesInTheBox) {
    ChatTable t(wire::Variant::Deal);
    t.server(kAllowed);
    t.server("MSG|101|bob|hi!MSG|101|asha|hello bob!");
    t.shoot("chat-short-Deal");
    for (int i = 0; i < 6; ++i)
        t.server(
            QStringLiteral("MSG|101|a-rather-long-player-name|line %1: a long line that has to wrap inside "
                           "the chat box, and keeps going to show how it breaks!")
                .arg(i));
    t.type("typing a reply that is longer than the field is wide, so it scrolls");
    t.shoot("chat-long-Deal");
    EXPECT_EQ(t.chat().history().size(), 8);
}

}  // namespace
}  // namespace table::view

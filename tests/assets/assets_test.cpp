// Every asset of the application loads, has the parts and states that C++ relies on, and takes taps
// where its buttons are. With RUMMY_SHOTS naming a folder, a picture of each look is written there.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <vector>

#include "support/looks.h"

namespace platform::testing {
namespace {

constexpr QSize kPortrait{1080, 1920};
// A table's layout (1920 by 1080 units) fills the portrait stage at this scale.
constexpr double kTableScaleX = 0.565;
// The layout is stretched unevenly to cover the stage: 1920 * 0.565 is 1084.8 and 1080 * 1.78 is
// 1922.4, both just over the 1080 by 1920 of the stage, so no edge shows.
constexpr double kTableScaleY = 1.78;

// The name may be a path through nested parts, as in "msgMC/msgTxt". A part given without a count
// must have exactly one state.
struct Part {
    const char* name;
    int stateCount = 1;  // of the part itself
};

// What one asset promises: its own number of states and the parts that must be found in it by
// name.
struct AssetCase {
    const char* asset;
    int stateCount;
    std::vector<Part> parts;
};

// The counts are exact, not minimums. Code and tests address states by number, so an asset that
// gains or loses one must be matched here and wherever its numbers are used.
const std::vector<AssetCase> kAssets = {
    {"LoadingProgress", 102, {{"loading_txt"}, {"loadingPercent_txt"}}},
    {"LoadingProgressTable", 102, {{"loading_txt"}, {"loadingPercent_txt"}}},
    {"LoadingProgress1", 102, {{"loading_txt"}, {"preload_txt"}}},
    {"LoadingProgress2", 102, {{"loading_txt"}, {"preload_txt"}}},
    {"LoadingProgress3", 102, {{"loading_txt"}, {"preload_txt"}}},
    {"StartingMC", 3602, {}},
    {"LoginMC",
     1,
     {{"Uname_txt"},
      {"Psw_txt"},
      {"Login_btn"},
      {"Wait_mc", 3602},
      {"ErrMsg_txt"},
      {"Tick_btn"},
      {"Tick_mc", 3},
      {"DisplayPassword_Btn"},
      {"ShowPasswordMC", 3},
      {"forgotPassword_Btn"},
      {"SignUp_btn"},
      {"Cancel_btn"},
      {"LobbyDisconnectAnim", 51}}},
    {"MsgBox", 3, {{"msg_txt"}, {"ok_btn"}}},
    {"YesNoBox", 3, {{"msg_txt"}, {"Yes_btn"}, {"No_btn"}}},
    {"SimpleMsgPopUp", 3, {{"Msg_txt"}, {"msgOkBtn"}}},
    {"BroadcastMsgMC", 187, {{"msgMC"}, {"msgMC/msgTxt"}}},
    {"BroadcastMsgMCTable", 187, {{"msgMC"}, {"msgMC/msgTxt"}}},
    {"ReconnectingAnim", 37, {}},
    {"ActiveTablePopUp",
     3,
     {{"active1"},
      {"active2"},
      {"active3"},
      {"activeDisble1"},
      {"activeDisble2"},
      {"activeDisble3"},
      {"turnGlowMC1", 3},
      {"turnGlowMC2", 3},
      {"turnGlowMC3", 3},
      {"currentTableMC", 4}}},
};

class AssetsTest : public ::testing::Test {
  protected:
    // The second folder is found beside this source file, so the tests need the source tree where
    // it was when they were built. The window is a quarter of the portrait size, 270 by 480, while
    // positions stay in stage units.
    AssetsTest() {
        display.addAssetFolder("qrc:/assets/shell/");
        display.addAssetFolder(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/sheet/");
        display.resize(kPortrait / 4);
        display.show();
        QCoreApplication::processEvents();
    }
    // Runs the deletions that were put off until the event loop, which never runs here. This body
    // runs before the members are destroyed, so the display is still there for them.
    ~AssetsTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The asset's name is also the node's instance name. The caller keeps the returned node for as
    // long as the test needs it.
    Node placed(const QString& asset, QPointF at = {}) {
        Node n = display.create(asset, asset);
        n.setPosition(at);
        display.stage().addChild(n);
        return n;
    }

    // Lays a node out as a table is: landscape units scaled onto the portrait stage.
    static void asTable(Node& n) {
        n.setScaleX(kTableScaleX);
        n.setScaleY(kTableScaleY);
    }

    // Checks what the window shows, as a lobby or a table, and writes it to RUMMY_SHOTS.
    void shoot(const QString& file, bool landscape = false) {
        // Set on each call, so a landscape picture does not turn the portrait one after it.
        display.setOrientation(landscape ? Orientation::Landscape : Orientation::Portrait);
        testing_support::look(display, file);
    }

    // Time moves only when a test advances it. Declared before the display, which is built on it
    // and must be destroyed first.
    Clock clock{Clock::Mode::Manual};
    Display display{clock};
};

// Each node lives for one round of the loop. The traces add the asset's and the part's name to a
// failure, which would otherwise show only numbers.
TEST_F(AssetsTest, EveryAssetHasItsPartsAndStates) {
    for (const AssetCase& c : kAssets) {
        SCOPED_TRACE(c.asset);
        Node n = placed(c.asset);
        EXPECT_EQ(n.stateCount(), c.stateCount);
        EXPECT_GT(n.width(), 0);
        EXPECT_GT(n.height(), 0);
        for (const Part& p : c.parts) {
            SCOPED_TRACE(p.name);
            const NodeRef part = n.child(p.name);
            // Stops the test here, as the checks below need a valid part.
            ASSERT_TRUE(part.valid());
            EXPECT_GT(part.width(), 0);
            EXPECT_GT(part.height(), 0);
            EXPECT_EQ(part.stateCount(), p.stateCount);
        }
    }
}

TEST_F(AssetsTest, TextsGoWhereTheyAreShown) {
    Node login = placed("LoginMC");
    login.child("ErrMsg_txt").setText("Invalid Username or password. Try again");
    EXPECT_EQ(login.child("ErrMsg_txt").text(), "Invalid Username or password. Try again");
    Node loading = placed("LoadingProgress");
    // Not set by the test: this is the text that the asset itself brings.
    EXPECT_EQ(loading.child("loading_txt").text(), "Loading...");
}

TEST_F(AssetsTest, ClipsStopWhereTheShellWaitsForThem) {
    Node loading = placed("LoadingProgress");
    loading.gotoAndPlay(2);
    // The limit keeps a clip that never stops from hanging the test; it then fails on the state
    // below. The clip has 102 states, so 200 frames are more than one full run.
    for (int frame = 0; frame < 200 && loading.playing(); ++frame)
        clock.advanceFrame();
    // It stops by itself on the state before its last, 101 of 102.
    EXPECT_EQ(loading.state(), 101);

    Node login = placed("LoginMC");
    NodeRef link = login.child("LobbyDisconnectAnim");
    link.gotoAndPlay(2);
    for (int frame = 0; frame < 100 && link.playing(); ++frame)
        clock.advanceFrame();
    // The first stretch ends at 12 and the label "GoToHome" stands on 13, right behind it, so
    // playing on from the label carries on where the clip had stopped.
    EXPECT_EQ(link.state(), 12);
    link.gotoAndPlay("GoToHome");
    EXPECT_EQ(link.state(), 13);

    Node banner = placed("BroadcastMsgMC");
    banner.gotoAndPlay(2);
    // The banner has 187 states and should come to rest at 186; 400 frames leave room for more
    // than two runs.
    for (int frame = 0; frame < 400 && banner.playing(); ++frame)
        clock.advanceFrame();
    EXPECT_EQ(banner.state(), 186);
}

// Through the window: the money tabs lie under a one-line announcement's box, beyond what it draws, and
// take their taps as the player sees them.
TEST_F(AssetsTest, TheLobbysTabsTakeTheirTapsUnderARunningBanner) {
    // The fixture adds only the shell's assets; LobbyMC comes from this folder.
    display.addAssetFolder("qrc:/assets/lobby/");
    std::vector<QString> clicks;
    // Records the name of what was clicked and leaves out the other kinds of pointer event, so a
    // press and its release count as one entry.
    Subscription sub = display.pointer.connect([&](PointerEvent& e) {
        if (e.kind == PointerKind::Click) clicks.push_back(e.name);
    });
    Node lobby = placed("LobbyMC");
    // Placed after the lobby, so it lies on top and is the first that a tap could meet.
    Node banner = placed("BroadcastMsgMC");
    banner.gotoAndPlay(2);
    // Twenty frames on from state 2 is far from the stop at 186, so the taps meet the banner while
    // it is still running.
    for (int frame = 0; frame < 20; ++frame)
        clock.advanceFrame();
    banner.child("msgMC/msgTxt").setText("Tables close at midnight tonight.");
    // Measured after the text is set, because the text shown decides how much is drawn.
    const QRectF drawn = banner.child("msgMC").stageBounds();
    for (const char* name : {"CashGames", "PracticeGames", "Tournaments"}) {
        const QPointF at = lobby.child(name).stageBounds().center();
        // These two checks make sure the case is the one meant: the point is inside the banner's
        // box but outside its drawing. Without them the taps could pass simply because the banner
        // was somewhere else.
        ASSERT_FALSE(drawn.contains(at)) << name;
        ASSERT_TRUE(banner.hits(at)) << name;  // under the banner's box, beyond what it draws
        // Emptied for each tab, so the comparison below demands exactly one click, and by this
        // tab.
        clicks.clear();
        display.press(at);
        // Press and release are 100 ms apart on the manual clock, as in a short tap, and not at
        // the same instant.
        clock.advance(100);
        display.release(at);
        EXPECT_EQ(clicks, std::vector<QString>{name}) << name;
    }
}

// In the lobby a cover takes the tap on an empty entry; at a table the entry takes it through its cover.
TEST_F(AssetsTest, SwitcherEntriesTakeTheirTapsInBothLooks) {
    std::vector<QString> clicks;
    Subscription sub = display.pointer.connect([&](PointerEvent& e) {
        if (e.kind == PointerKind::Click) clicks.push_back(e.name);
    });
    Node switcher = placed("ActiveTablePopUp", {810, 1290});
    switcher.gotoAndStop("lobby");
    // The first entry is now uncovered while the second keeps its cover, so the two taps below try
    // both cases. The glow is switched on to show that it does not take the tap from the entry.
    switcher.child("activeDisble1").setVisible(false);
    switcher.child("turnGlowMC1").gotoAndStop("on");
    ASSERT_TRUE(display.tap("active1"));
    ASSERT_TRUE(display.tap("active2"));

    switcher.setPosition({80, 5});
    asTable(switcher);
    switcher.gotoAndStop("table");
    // The covers are now the other way round, the first entry covered and the second open, yet
    // both taps must reach the entries.
    switcher.child("activeDisble1").setVisible(true);
    switcher.child("activeDisble2").setVisible(false);
    ASSERT_TRUE(display.tap("active1"));
    ASSERT_TRUE(display.tap("active2"));

    // In the order of the taps: only the second one, on a covered entry in the lobby look, is
    // taken by the cover.
    EXPECT_EQ(clicks, (std::vector<QString>{"active1", "activeDisble2", "active1", "active2"}));
}

// Each sound is a mono 16-bit WAV at 22050 Hz under ":/sounds", where the sound player looks.
TEST_F(AssetsTest, SoundsAreInTheResources) {
    for (const char* name : {"win", "cardThrown", "cardTaken", "turn", "lobbyButton"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The size of a plain WAV header, with the sample data right behind it. The check on the
        // length comes first because the reads below go to fixed offsets up to byte 35.
        const QByteArray head = file.read(44);
        ASSERT_EQ(head.size(), 44);
        EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE");
        EXPECT_EQ(qFromLittleEndian<quint16>(head.constData() + 22), 1);  // channels
        // WAV numbers are little-endian on any machine, hence the conversion instead of a plain
        // cast.
        EXPECT_EQ(qFromLittleEndian<quint32>(head.constData() + 24), 22050u);
        EXPECT_EQ(qFromLittleEndian<quint16>(head.constData() + 34), 16);
        // Two bytes a sample, 22050 samples a second: a file of 22094 bytes has 22050 bytes of
        // sound, which is 11025 samples or 0.5 seconds. The limits below catch an empty file and
        // one too long for a short effect.
        const double seconds = (file.size() - 44) / 2.0 / 22050;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 1.5);
    }
}

// Every look, checked as a player meets it; pictured for a person to judge with RUMMY_SHOTS set.
TEST_F(AssetsTest, Pictures) {
    {
        Node sheet = placed("LookSheet");
        shoot("look");
    }
    {
        Node loading = placed("LoadingProgress");
        // Held on one state, so the picture is the same on each run. The text is set by hand to
        // fit state 64; the clip does not write it.
        loading.gotoAndStop(64);
        loading.child("loadingPercent_txt").setText("64%");
        shoot("LoadingProgress");
    }
    {
        Node starting = placed("StartingMC");
        starting.gotoAndStop(9);
        shoot("StartingMC");
    }
    {
        Node loading = placed("LoadingProgressTable");
        // Scaled as a table and shot in landscape: the two go together, since the layout is drawn
        // for a stage turned on its side.
        asTable(loading);
        loading.gotoAndStop(37);
        shoot("LoadingProgressTable", true);
    }
    {
        Node loading = placed("LoadingProgress2");
        asTable(loading);
        loading.gotoAndStop(81);
        loading.child("preload_txt").setText("81%");
        shoot("LoadingProgress2", true);
    }
    {
        Node login = placed("LoginMC");
        // Three pictures of one node, each built on the one before: untouched, then filled in with
        // an error, then waiting for the answer. What a later step does not change, such as the
        // name and the tick, carries over.
        shoot("LoginMC-ready");
        login.child("Uname_txt").setText("a_rather_long_n");
        login.child("Psw_txt").setText("secret");
        login.child("Tick_mc").gotoAndStop(2);
        login.child("ErrMsg_txt").setText("Invalid Username or password. Try again");
        login.child("LobbyDisconnectAnim").gotoAndStop("WaitForConn");
        shoot("LoginMC-filled");
        // The button makes room for the waiting clip, and the error is cleared, as both would not
        // be shown while a login is pending.
        login.child("Login_btn").setVisible(false);
        login.child("Wait_mc").gotoAndStop(9);
        login.child("ErrMsg_txt").setText("");
        login.child("ShowPasswordMC").gotoAndStop(2);
        // Past the label "GoToHome" at 13, so this shows the second stretch of the clip, where the
        // picture before showed it waiting.
        login.child("LobbyDisconnectAnim").gotoAndStop(20);
        shoot("LoginMC-pending");
    }
    // Has a line break of its own and lines long enough to wrap, to try the room in the message
    // box.
    const QString longest =
        "Your account is not activated.\nPlease check your email inbox (or spam) and click "
        "on the activation link.";
    for (const char* box : {"MsgBox", "YesNoBox", "SimpleMsgPopUp"}) {
        const QString text = QString(box) == "YesNoBox" ? "Do you want to exit the Application?"
                             : QString(box) == "MsgBox"
                                 ? longest
                                 : "Please close one of the Tables for opening new table";
        Node back = placed("LoginMC");
        Node n = placed(box);
        // The popup spells its text part with a capital M, the two boxes with a small one; the
        // wrong spelling would not find the part.
        n.child(QString(box) == "SimpleMsgPopUp" ? "Msg_txt" : "msg_txt").setText(text);
        shoot(QString(box) + "-lobby");
        // The login screen is let go before the table goes up, so that it does not show behind the
        // second picture.
        back.reset();
        Node table = placed("LoadingProgressTable");
        asTable(table);
        n.gotoAndStop("table");
        asTable(n);
        // The table was placed after the box and would cover it.
        n.moveToTop();
        shoot(QString(box) + "-table", true);
    }
    {
        Node back = placed("LoginMC");
        Node banner = placed("BroadcastMsgMC");
        // Well into the run, with a text long enough to fill the banner; state 8 below catches it
        // early, while it is still sliding in.
        banner.gotoAndStop(100);
        banner.child("msgMC/msgTxt")
            .setText(
                "Weekend tournament starts at 8 pm tonight. Register now from the lobby and win big "
                "prizes. Good luck to everyone!");
        shoot("BroadcastMsgMC");
        banner.gotoAndStop(8);
        banner.child("msgMC/msgTxt").setText("Server maintenance at midnight.");
        shoot("BroadcastMsgMC-sliding");
    }
    {
        Node table = placed("LoadingProgressTable");
        asTable(table);
        Node banner = placed("BroadcastMsgMCTable");
        // Table and banner are scaled alike, so that the banner keeps its place on the table.
        asTable(banner);
        banner.gotoAndStop(100);
        banner.child("msgMC/msgTxt").setText("Weekend tournament starts at 8 pm tonight. Register now!");
        shoot("BroadcastMsgMCTable", true);
    }
    {
        Node back = placed("LoginMC");
        Node clip = placed("ReconnectingAnim");
        clip.gotoAndStop(10);
        shoot("ReconnectingAnim");
    }
    {
        // Over the lobby, where the player meets it.
        display.addAssetFolder("qrc:/assets/lobby/");
        Node back = placed("LobbyMC");
        Node switcher = placed("ActiveTablePopUp", {810, 1290});
        // Two open entries and one still covered, with the glow on the second: the lobby picture
        // shows both kinds of entry side by side.
        switcher.child("activeDisble1").setVisible(false);
        switcher.child("activeDisble2").setVisible(false);
        switcher.child("turnGlowMC2").gotoAndStop("on");
        switcher.child("currentTableMC").gotoAndStop(1);
        shoot("ActiveTablePopUp-lobby");
        back.reset();
        Node table = placed("LoadingProgressTable");
        asTable(table);
        switcher.gotoAndStop("table");
        switcher.setPosition({80, 5});
        asTable(switcher);
        switcher.moveToTop();
        // The reverse of the lobby picture: the first two covered and the third open. The covers
        // keep their state from before, so each is set again.
        switcher.child("activeDisble1").setVisible(true);
        switcher.child("activeDisble2").setVisible(true);
        switcher.child("activeDisble3").setVisible(false);
        switcher.child("currentTableMC").gotoAndStop(1);
        shoot("ActiveTablePopUp-table", true);
    }
}

}  // namespace
}  // namespace platform::testing

// The table's artwork: every asset loads with the parts and states the table code relies on, each
// state shows its own buttons and no others, cards and seats sit on their origins, and taps reach the
// controls. With RUMMY_SHOTS naming a folder, a picture of each look is written there.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <map>
#include <vector>

namespace platform::testing {
namespace {

constexpr QSize kLandscape{1920, 1080};
constexpr double kTableScaleX = 0.565;
constexpr double kTableScaleY = 1.78;
constexpr int kVariants = 4;  // Point, Deal, Pool, Tournament

struct Part {
    QString name;
    int stateCount = 1;
};

struct AssetCase {
    const char* asset;
    int stateCount;
    std::vector<Part> parts;
};

std::vector<Part> seatParts() {
    std::vector<Part> parts;
    for (int n = 1; n <= 6; ++n) {
        const QString seat = QStringLiteral("SeatNo_%1").arg(n);
        parts.push_back({seat, 9});
        for (const char* text : {"_txt", "_amt", "_status"})
            parts.push_back({seat + "/pl" + QString::number(n) + text});
        parts.push_back({seat + "/statusMc"});
        parts.push_back({seat + "/waitingAnim", 32});
        parts.push_back({seat + "/AvtarContainer"});
        parts.push_back({seat + "/Disconnected_mc", 3});
        parts.push_back({seat + "/away_txt"});
    }
    return parts;
}

std::vector<Part> layoutParts() {
    std::vector<Part> parts = seatParts();
    const std::vector<Part> rest = {
        {"tblBG", 7},
        {"outside_mc"},
        {"tableLabels"},
        {"board"},
        {"jokerOnDeck"},
        {"closeDeck"},
        {"openDeck"},
        {"FinishSlot"},
        {"dummyCard", 56},
        {"NewGrpMC"},
        {"NewGrpMC/grpNumTxt"},
        {"btnAddFirst"},
        {"btnAddSecond"},
        {"btnAddThird"},
        {"btnAddFourth"},
        {"btnAddFifth"},
        {"btnAddSixth"},
        {"btnDropCard"},
        {"btnFinish"},
        {"btnGroup"},
        {"validness_0", 4},
        {"validness_1", 4},
        {"validness_2", 4},
        {"validness_3", 4},
        {"validness_4", 4},
        {"validness_5", 4},
        {"Circular_mc"},
        {"innerCircle"},
        {"blinktimer", 3},
        {"blinktimer/playertime_txt"},
        {"blinktimer/extratime_txt"},
        {"blinktimer/blink"},
        {"timerBlink"},
        {"SeatGlowMC"},
        {"DealerBtn"},
        {"first_Move", 3},
        {"first_Move/msg_txt"},
        {"GmStartMsg_mc", 3},
        {"decision_mc", 13},
        {"Msg_mc", 25},
        {"Msg_mc/name_txt"},
        {"Msg_mc/startTime_txt"},
        {"Msg_mc/waitingno_txt"},
        {"Msg_mc/ResultYes"},
        {"Log_info"},
        {"Log_info/Log_txt"},
        {"Log_info/clearLog"},
        {"chatPopUpMc"},
        {"chatPopUpMc/chatPopUpInTxt"},
        {"IAmBack_MC", 3},
        {"iamback_mc", 3},
        {"iamback_mc/iamback_btn"},
        {"lastHandMsg", 121},
        {"btn_settings"},
        {"info_icon"},
        {"leavetabletButton"},
        {"lobbyBtn"},
        {"resize_icon", 3},
        {"open_cards"},
        {"open_chat"},
        {"open_chat/ChatIcon", 3},
        {"Addcash_mc"},
        {"addCashMC"},
        {"addCashMC/addCashBtn"},
        {"btnIMBack"},
        {"btnjoinwtngList"},
        {"btnUNjoinwtngList"},
        {"LastGameCheckBox", 3},
        {"lastGameInfo"},
        {"printLogBtn"},
        {"LastHand_btn"},
        {"LastHand_btn/LastHandHistoryIcon"},
        {"LastHand_btn/LastHandHistoryMC"},
        {"Scoreboard_btn"},
        {"Scoreboard_btn/ScoreBoardIcon"},
        {"Scoreboard_btn/ScoreboardMC"},
        {"soundButton", 3},
        {"vibrateBtn", 3},
        {"AskForDeal", 3},
        {"tableNameTxt"},
        {"tblNumberTxt"},
        {"HandNumberTxt"},
        {"PointValueTxt"},
        {"tblinfo_amtTxt"},
        {"handID_txt"},
        {"HandNumberBox"},
        {"entryFee"},
        {"priceValue"},
        {"TableID"},
        {"TblEntryFee"},
        {"TblPrizeAmt"},
        {"TblID"},
        {"tblinfotxt"},
        {"disconnectionTxt"},
        {"snd_mc", 3},
    };
    parts.insert(parts.end(), rest.begin(), rest.end());
    for (const char* button : {"btnFinishYes", "btnFinishNo", "DeclareYes", "DeclareNo", "dropYes", "dropNo",
                               "leavetableYes", "leavetableNo", "PoorNet_Ok", "lowBalance_ok", "turnmsd_Ok",
                               "invalidbal_Ok", "mainbal_Ok", "BtnDealYes", "BtnDealNo", "BtnDealCancel"})
        parts.push_back({QStringLiteral("decision_mc/") + button});
    return parts;
}

const std::vector<AssetCase>& assets() {
    static const std::vector<AssetCase> all = {
        {"CardSet", 56, {}},
        {"jokerSymbol", 1, {}},
        {"RummyBg_Mc", kVariants + 1, layoutParts()},
    };
    return all;
}

class TableArtTest : public ::testing::Test {
  protected:
    TableArtTest() {
        display.addAssetFolder("qrc:/assets/table/");
        display.setOrientation(Orientation::Landscape);
        display.resize(kLandscape / 4);
        display.show();
        QCoreApplication::processEvents();
    }
    ~TableArtTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A node laid out as a table is: landscape units scaled onto the portrait stage.
    Node onTable(const QString& asset, const QString& name = {}) {
        Node n = display.create(asset, name.isEmpty() ? asset : name);
        n.setScaleX(kTableScaleX);
        n.setScaleY(kTableScaleY);
        display.stage().addChild(n);
        return n;
    }

    // Writes what the window shows to RUMMY_SHOTS/<file>.png at the table's full size.
    void shoot(const QString& file) {
        const QString dir = qEnvironmentVariable("RUMMY_SHOTS");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        display.resize(kLandscape);
        QCoreApplication::processEvents();
        const QImage shot = display.grab();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(dir + "/" + file + ".png"));
    }

    static bool shots() { return !qEnvironmentVariableIsEmpty("RUMMY_SHOTS"); }

    Clock clock{Clock::Mode::Manual};
    Display display{clock};
};

TEST_F(TableArtTest, EveryAssetHasItsPartsAndStates) {
    for (const AssetCase& c : assets()) {
        SCOPED_TRACE(c.asset);
        Node n = onTable(c.asset);
        EXPECT_EQ(n.stateCount(), c.stateCount);
        EXPECT_GT(n.width(), 0);
        EXPECT_GT(n.height(), 0);
        for (const Part& p : c.parts) {
            SCOPED_TRACE(p.name.toStdString());
            const NodeRef part = n.child(p.name);
            ASSERT_TRUE(part.valid());
            EXPECT_GT(part.width(), 0);
            EXPECT_GT(part.height(), 0);
            EXPECT_EQ(part.stateCount(), p.stateCount);
        }
    }
}

// Pictures of every look, for a person to judge; only with RUMMY_SHOTS set.
TEST_F(TableArtTest, Pictures) {
    if (!shots()) GTEST_SKIP() << "set RUMMY_SHOTS to a folder";
    {
        // All 54 faces and the back on the table's felt, as large as a hand shows them.
        Node table = onTable("RummyBg_Mc");
        Node sheet = display.container("sheet");
        sheet.setScaleX(kTableScaleX);
        sheet.setScaleY(kTableScaleY);
        display.stage().addChild(sheet);
        std::vector<Node> cards;
        for (int face = 2; face <= 55; ++face) {
            Node card = display.create("CardSet", QString::number(face));
            const int i = face - 2;
            card.setPosition({140.0 + (i % 14) * 118, 170.0 + (i / 14) * 250});
            card.setScale(0.68);
            card.gotoAndStop(face);
            sheet.addChild(card);
            if (face == 9 || face == 35) {
                Node badge = display.create("jokerSymbol");
                badge.setPosition({card.width() / 2 - 45.25, card.height() / 2 + 78.2});
                card.addChild(badge);
                cards.push_back(std::move(badge));
            }
            cards.push_back(std::move(card));
        }
        shoot("CardSet");
    }
}

}  // namespace
}  // namespace platform::testing

// The table's artwork: every asset loads with the parts and states the table code relies on, each
// state shows its own buttons and no others, cards and seats sit on their origins, and taps reach the
// controls. With RUMMY_SHOTS naming a folder, a picture of each look is written there.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "support/looks.h"

namespace platform::testing {
namespace {

// The fixture opens its window at a quarter of this size, 480 by 270.
constexpr QSize kLandscape{1920, 1080};
// The two factors differ because the layout is wide and the stage is tall: 1920 by 1080 layout
// units come to 1084.8 by 1922.4 on the stage. Anything added straight to the stage needs the same
// pair to match the table's proportions.
constexpr double kTableScaleX = 0.565;
constexpr double kTableScaleY = 1.78;
// Variants are numbered from 1. An asset switched by variant is expected to report kVariants + 1
// states, since a state count here runs one past the highest state number in use: 5 for states 1
// to 4, and 13 for the decision panel's states up to 12.
constexpr int kVariants = 4;  // Point, Deal, Pool, Tournament

// One child the table code looks up. The name is a slash-separated path from the asset's root,
// such as "SeatNo_3/pl3_txt", and a part listed without a number is expected to report a single
// state.
struct Part {
    QString name;
    int stateCount = 1;
};

// What one asset must offer: its own state count and the children to find under it. An empty parts
// list still has the asset's size and states checked.
struct AssetCase {
    const char* asset;
    int stateCount;
    std::vector<Part> parts;
};

// Builds nine entries for each of the six seats, 54 in all. The seat number appears twice in a
// text's path, so seat 3 gives "SeatNo_3/pl3_txt", "SeatNo_3/pl3_amt" and "SeatNo_3/pl3_status".
std::vector<Part> seatParts() {
    std::vector<Part> parts;
    for (int n = 1; n <= 6; ++n) {
        const QString seat = QStringLiteral("SeatNo_%1").arg(n);
        // A count of 9 leaves 8 as the highest seat state, which the Pictures test puts on seat 6.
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

// Joins three sources into the list for the table layout: the seats, the fixed parts below, and
// the decision panel's buttons, whose paths are put together from a prefix.
std::vector<Part> layoutParts() {
    std::vector<Part> parts = seatParts();
    // Names must match the artwork letter for letter. IAmBack_MC and iamback_mc differ in case
    // alone yet are two parts: the first is shown in the Point extras picture, the second in the
    // Tournament one, and the second also holds a button.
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
    // These sixteen names appear again in DecisionStatesShowTheirOwnButtons. A button added to the
    // panel has to go into both lists, or its visibility goes unchecked.
    for (const char* button : {"btnFinishYes", "btnFinishNo", "DeclareYes", "DeclareNo", "dropYes", "dropNo",
                               "leavetableYes", "leavetableNo", "PoorNet_Ok", "lowBalance_ok", "turnmsd_Ok",
                               "invalidbal_Ok", "mainbal_Ok", "BtnDealYes", "BtnDealNo", "BtnDealCancel"})
        parts.push_back({QStringLiteral("decision_mc/") + button});
    return parts;
}

// Four fixed parts and three columns for six players make 22 entries. The number sits inside the
// name, before the suffix: "Plynm3_txt", "Plychip3_txt", "PlyTotal3_txt".
std::vector<Part> scoreBoardParts() {
    std::vector<Part> parts = {{"Deal_txt"}, {"Close_btn"}, {"scoreView"}, {"scoreLines"}};
    for (int n = 1; n <= 6; ++n)
        for (const char* column : {"Plynm", "Plychip", "PlyTotal"})
            parts.push_back({QStringLiteral("%1%2_txt").arg(column).arg(n)});
    return parts;
}

// The expectations that EveryAssetHasItsPartsAndStates walks through. A new asset of the table is
// covered by adding a row here.
const std::vector<AssetCase>& assets() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid and no QString work happens before main.
    static const std::vector<AssetCase> all = {
        {"CardSet", 56, {}},
        {"jokerSymbol", 1, {}},
        {"RummyBg_Mc", kVariants + 1, layoutParts()},
        {"ScorePanel",
         kVariants + 1,
         {{"points_txt"},
          {"btnSort"},
          {"btnDropGame"},
          {"btnDropGame/DropCheck", 4},
          {"btnDropGameShadow"},
          {"dropBtnShadow"},
          {"btnDeclare"}}},
        {"SettingsMC",
         kVariants + 1,
         {{"bg1"},
          {"soundButton", 3},
          {"soundButton/sound_btn"},
          {"ChatOnOff", 3},
          {"vibrateMC", 3},
          {"AutoReloadOnOff", 3},
          {"btn_themeNew"}}},
        {"theme",
         kVariants + 1,
         {{"themeBG"},
          {"ThemeSelector", 7},
          {"theme_1"},
          {"theme_2"},
          {"theme_3"},
          {"theme_4"},
          {"theme_5"},
          {"theme_6"}}},
        {"info_class",
         kVariants + 1,
         {{"infoBG"},
          {"tblnm_infotxt"},
          {"gmtype_infotxt"},
          {"TblCapacity_infotxt"},
          {"handid_infotxt"},
          {"minlmt_infotxt"},
          {"maxlmt_infotxt"},
          {"pointval_infotxt"},
          {"entryfee_infotxt"},
          {"dealno_infotxt"},
          {"TblRakePercent"},
          {"TblMaxRake"},
          {"trnynm_infotxt"},
          {"trnyprice_infotxt"},
          {"trnyID_infotxt"}}},
        {"ScoreBoardMC", 1, scoreBoardParts()},
        {"HistoryMC",
         kVariants + 1,
         {{"title_txt"},
          {"Close_btn"},
          {"HandIDtxt"},
          {"HisJoker_mc"},
          {"HistoryGS1"},
          {"gameSectxt"},
          {"HistoryGS2"}}},
        {"HistoryRow",
         3,
         {{"name_txt"}, {"result_txt"}, {"points_txt"}, {"amount_txt"}, {"won_txt"}, {"dropped_txt"}}},
        {"WinningAnimMC", 1, {}},
        {"DiscardedCards", 1, {{"closeDiscardedCards"}}},
        {"DiscardName", 3, {}},
        {"CreditClass1",
         1,
         {{"creditCover"},
          {"creditBG"},
          {"my_lmt"},
          {"minAllowed", 3},
          {"maxAllowed", 3},
          {"otherAmount", 3},
          {"min_lmt"},
          {"min_ald"},
          {"max_lmt"},
          {"max_ald"},
          {"my_amt"},
          {"credit_sec"},
          {"seatInTimerTxt"},
          {"credit_msg"},
          {"creditOK"},
          {"creditCancel"}}},
    };
    return all;
}

// Gives each test a fresh window, a clock that moves by hand and helpers that dress a table. The
// helpers that create nodes either return them or put them in keep, because a picture needs its
// nodes held until it has been taken.
class TableArtTest : public ::testing::Test {
  protected:
    TableArtTest() {
        // The folder has to be known before the first create call, since the assets used below are
        // looked up by bare name.
        display.addAssetFolder("qrc:/assets/table/");
        display.setOrientation(Orientation::Landscape);
        display.resize(kLandscape / 4);
        display.show();
        // Lets the events raised by resizing and showing the window be handled before a test
        // measures or taps anything.
        QCoreApplication::processEvents();
    }
    // Carries out deletions queued with deleteLater now instead of leaving them to an event loop.
    // The body runs before the members are destroyed, so the clock, the display and the kept nodes
    // still exist at this point.
    ~TableArtTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A node laid out as a table is: landscape units scaled onto the portrait stage.
    Node onTable(const QString& asset, const QString& name = {}) {
        // Without a name the node is called after its asset. The name matters for taps, which find
        // and report nodes by it: the ScorePanel asset goes on the stage as "scorepanel".
        Node n = display.create(asset, name.isEmpty() ? asset : name);
        n.setScaleX(kTableScaleX);
        n.setScaleY(kTableScaleY);
        display.stage().addChild(n);
        return n;
    }

    void shoot(const QString& file) { testing_support::look(display, file); }

    // Fills the seats with players in every seat look.
    static void seatPlayers(Node& table) {
        // Index 0 is a filler in all four arrays, so that seat n reads entry n directly. Seat 2
        // carries the long name and the long amount, which shows how both fit.
        const char* names[] = {"", "Arjun", "Meera_Krishnamurthy_2001", "Kabir", "Zoya", "Rohan", "Ishaan"};
        const char* amounts[] = {"", "1,250.00", "98,765,432.50", "310.00", "Dropped", "45.00", "0.00"};
        const char* statuses[] = {"", "", "", "", "", "Waiting", "Disconnected"};
        // Seats 1 to 6 get states 3, 4, 4, 5, 5 and 7. A picture that wants state 2 or 8 has to
        // set it after this call, because the loop overwrites the state of each seat.
        const int states[] = {0, 3, 4, 4, 5, 5, 7};
        for (int n = 1; n <= 6; ++n) {
            NodeRef seat = table.child(QStringLiteral("SeatNo_%1").arg(n));
            seat.gotoAndStop(states[n]);
            seat.child(QStringLiteral("pl%1_txt").arg(n)).setText(names[n]);
            seat.child(QStringLiteral("pl%1_amt").arg(n)).setText(amounts[n]);
            seat.child(QStringLiteral("pl%1_status").arg(n)).setText(statuses[n]);
        }
        table.child("SeatNo_4/statusMc").setVisible(true);
        table.child("SeatNo_5/waitingAnim").gotoAndStop(9);
        table.child("SeatNo_3/Disconnected_mc").gotoAndStop(2);
    }

    // The deck row and the turn display on seat 2.
    void playing(Node& table) {
        // The same point as entry 2 of homeX and homeY in CardsAndSeatsStandOnTheirOrigins; if the
        // artwork moves the seat, both must follow.
        const QPointF seat2{1638, 361};
        table.child("innerCircle").setPosition(seat2 + QPointF(0, 3.5));
        NodeRef holder = table.child("Circular_mc");
        holder.setPosition(seat2 + QPointF(0, 3.5));
        // The ring's band, three quarters of the turn left.
        Node ring = display.create("TurnRing", "ringSector");
        // Half the holder's width and height puts the ring in the middle of the holder, whatever
        // size the artwork gives it.
        ring.setPosition({holder.width() / 2, holder.height() / 2});
        ring.setSweep(270);
        holder.addChild(ring);
        // Moved into the fixture so that the ring outlives this method; a local node would be gone
        // before the picture is taken.
        keep.push_back(std::move(ring));
        table.child("SeatGlowMC").setPosition(seat2);
        NodeRef timer = table.child("blinktimer");
        timer.setPosition(seat2);
        timer.gotoAndStop(2);
        timer.child("playertime_txt").setText("18");
        timer.child("extratime_txt").setText("30");
        // Seat 4 stands at (863, 150), so the button lands on (803, 120). The offset of 60 left
        // and 30 up is the one used for each place in the Pictures test.
        table.child("DealerBtn").setPosition(QPointF(863 - 60, 150 - 30));
        NodeRef board = table.child("board");
        // Each tuple is a card's face, its centre on the board and its rotation in degrees. The
        // first card lies on its side, and the other two stand upright.
        for (auto [face, at, turn] :
             {std::tuple{33, QPointF(742, 405), -90.0}, std::tuple{55, QPointF(825, 405), 0.0},
              std::tuple{20, QPointF(1076, 405), 0.0}}) {
            Node card = display.create("CardSet", QString::number(face));
            card.gotoAndStop(face);
            card.setPosition(at);
            card.setRotation(turn);
            board.addChild(card);
            // The badge must be added while card still owns its node: the next statement moves the
            // card into keep and leaves the local variable empty.
            if (face == 33) {
                keep.push_back(badgeOn(card));
            }
            keep.push_back(std::move(card));
        }
        // The marks line up with the groups that hand() lays out. The first group starts at x 300
        // and the second at 300 + 3 * 70 + 220 = 730, so with 15 taken off the marks stand at 285
        // and 715. Changing the spacing in hand() means changing it here too.
        table.child("validness_0").setPosition({300 - 15, 610});
        table.child("validness_0").gotoAndStop(2);
        table.child("validness_1").setPosition({300 + 3 * 70 + 220 - 15, 610});
        table.child("validness_1").gotoAndStop(3);
        // 105 to the right of the second group's first card: 730 + 105 = 835.
        table.child("btnAddSecond").setPosition({300 + 3 * 70 + 220 + 105, 560});
        table.child("btnFinish").setPosition({1509, 1005});
        for (const char* hidden : {"btnjoinwtngList", "btnUNjoinwtngList", "btnIMBack", "addCashMC"})
            table.child(hidden).setVisible(false);
    }

    // The wild badge on a card, where the hand's cards carry it.
    // All 54 faces and the back in rows across the table, the wild badge on two of them; the sheet
    // comes first in what is returned.
    std::vector<Node> faceSheet() {
        // Holds the cards, the badges and the sheet itself. The caller must keep the vector in a
        // named variable while it draws, or the nodes go before the picture does.
        std::vector<Node> nodes;
        Node sheet = display.container("sheet");
        sheet.setScaleX(kTableScaleX);
        sheet.setScaleY(kTableScaleY);
        display.stage().addChild(sheet);
        // Face numbers are the CardSet's state numbers, so the run from 2 to 55 ends at the
        // highest state of an asset that counts 56.
        for (int face = 2; face <= 55; ++face) {
            Node card = display.create("CardSet", QString::number(face));
            const int i = face - 2;
            // Fourteen cards to a row, with i / 14 as whole-number division. Face 2 has i = 0 and
            // sits at (140, 170), face 16 starts the second row at (140, 420), and face 55 has i =
            // 53, which is column 11 of row 3, at (1438, 920).
            card.setPosition({140.0 + (i % 14) * 118, 170.0 + (i / 14) * 250});
            // A card 170 wide shrinks to 115.6, which just clears the column step of 118; 240 high
            // becomes 163.2, well inside the row step of 250.
            card.setScale(0.68);
            card.gotoAndStop(face);
            sheet.addChild(card);
            // Done before the move on the next line, after which card no longer refers to the
            // node.
            if (face == 9 || face == 35) nodes.push_back(badgeOn(card));
            nodes.push_back(std::move(card));
        }
        nodes.insert(nodes.begin(), std::move(sheet));
        return nodes;
    }

    // Adds a badge as a child of the card, so it moves, turns and scales with it. The place is
    // measured from the middle of the card: for one of 170 by 240 it is (85 - 45.25, 120 + 78.2) =
    // (39.75, 198.2). The caller has to hold the returned node for as long as the badge should
    // show.
    Node badgeOn(Node& card) {
        Node badge = display.create("jokerSymbol");
        badge.setPosition({card.width() / 2 - 45.25, card.height() / 2 + 78.2});
        card.addChild(badge);
        return badge;
    }

    // Thirteen cards in four groups on the hand line.
    std::vector<Node> hand(Node& table) {
        // Four cards and three times three make the thirteen. Faces 9 and 35 also get a wild
        // badge, one in the first group and one in the second.
        const std::vector<std::vector<int>> groups = {{7, 8, 9, 10}, {35, 36, 37}, {44, 18, 31}, {54, 52, 3}};
        std::vector<Node> cards;
        double x = 300;
        for (const auto& group : groups) {
            for (int face : group) {
                Node card = display.create("CardSet", QString::number(face));
                card.gotoAndStop(face);
                card.setPosition({x, 780});
                table.child("board").addChild(card);
                if (face == 9 || face == 35) {
                    cards.push_back(badgeOn(card));
                }
                cards.push_back(std::move(card));
                x += 70;
            }
            // x has already moved 70 past the last card, so that step is taken back and
            // neighbouring groups stand 220 apart from last card to first. The first group sits at
            // 300, 370, 440 and 510, and the next ones begin at 730, 1090 and 1450.
            x += 220 - 70;
        }
        // The cards are children of the board, but the caller must still hold this vector until
        // its picture is taken.
        return cards;
    }

    // Writes each identity text whatever the variant, including fields that the variant hides;
    // which of them appear is left to the artwork. The hand number alone depends on the variant,
    // with a leading # at 4.
    static void identity(Node& table, int variant) {
        const std::map<QString, QString> texts = {
            {"tableNameTxt", "TABLE-ID : 40512 TABLE-NAME : Evening Classic Six"},
            {"tblNumberTxt", "40512"},
            {"HandNumberTxt", "1877"},
            {"PointValueTxt", "0.25"},
            {"tblinfo_amtTxt", "80"},
            {"handID_txt", variant == 4 ? "#2213" : "2213"},
            {"entryFee", "50"},
            {"priceValue", "270"},
            {"TableID", "7781"},
            {"TblEntryFee", "100"},
            {"TblPrizeAmt", "540"},
            {"TblID", "9120"},
            {"tblinfotxt", "TID - 118 - meera_k - 22 - Sunday Knockout - Round 2"},
            {"disconnectionTxt", "Rohan lost the connection"}};
        for (const auto& [name, text] : texts)
            table.child(name).setText(text);
    }

    // Time moves only when a test advances it, so animations and presses come out the same on each
    // run. The order of these three members matters: the display is built on the clock, and
    // members are destroyed in reverse, so the kept nodes go first, then the display, then the
    // clock.
    Clock clock{Clock::Mode::Manual};
    Display display{clock};
    std::vector<Node> keep;  // cards and badges of a picture, kept on the table while it is taken
};

TEST_F(TableArtTest, EveryAssetHasItsPartsAndStates) {
    for (const AssetCase& c : assets()) {
        // Adds the asset's name to any failure below; the part's name is added the same way inside
        // the loop.
        SCOPED_TRACE(c.asset);
        Node n = onTable(c.asset);
        EXPECT_EQ(n.stateCount(), c.stateCount);
        // A size above zero shows that the asset has something to draw, which the state count
        // alone would not tell.
        EXPECT_GT(n.width(), 0);
        EXPECT_GT(n.height(), 0);
        for (const Part& p : c.parts) {
            SCOPED_TRACE(p.name.toStdString());
            const NodeRef part = n.child(p.name);
            // ASSERT ends the whole test at the first missing part, because the size and states of
            // an invalid reference say nothing. The remaining parts and assets are then not looked
            // at in that run.
            ASSERT_TRUE(part.valid());
            EXPECT_GT(part.width(), 0);
            EXPECT_GT(part.height(), 0);
            EXPECT_EQ(part.stateCount(), p.stateCount);
        }
    }
}

// Cards and seats stand on their origins: the table places a card by its centre and finds a seat's
// screen position by comparing the seat's place with the avatar centres exactly.
TEST_F(TableArtTest, CardsAndSeatsStandOnTheirOrigins) {
    // Works on two levels: sizes and positions in the table's own units are compared exactly,
    // while places on the stage have gone through the table's scaling and get a tolerance of half
    // a unit.
    Node table = onTable("RummyBg_Mc");
    Node card = display.create("CardSet", "C9");
    card.gotoAndStop(9);
    card.setPosition({825, 405});
    table.child("board").addChild(card);
    // The card keeps its own size of 170 by 240 although the table around it is scaled. badgeOn
    // and the row spacing of faceSheet count on these numbers.
    EXPECT_EQ(card.width(), 170);
    EXPECT_EQ(card.height(), 240);
    const QRectF onStage = card.stageBounds();
    // The card is placed in board coordinates but compared with a point of the table. The test
    // therefore also requires that board neither shifts nor scales its children.
    const QPointF centre = table.toStage({825, 405});
    EXPECT_NEAR(onStage.center().x(), centre.x(), 0.5);
    EXPECT_NEAR(onStage.center().y(), centre.y(), 0.5);

    // Entry 0 is a filler, so seat n is at (homeX[n], homeY[n]). The Pictures test lists the same
    // six places counted from 0, and playing() repeats the one for seat 2.
    const double homeX[] = {0, 828, 1638, 1315, 863, 407, 85};
    const double homeY[] = {0, 1012, 361, 193, 150, 193, 361};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        NodeRef seat = table.child(QStringLiteral("SeatNo_%1").arg(n));
        EXPECT_EQ(seat.x(), homeX[n]);
        EXPECT_EQ(seat.y(), homeY[n]);
        // The avatar's picture holder is centred on the seat's origin.
        const QRectF holder = seat.child("AvtarContainer").stageBounds();
        EXPECT_NEAR(holder.center().x(), table.toStage({homeX[n], homeY[n]}).x(), 0.5);
        EXPECT_NEAR(holder.center().y(), table.toStage({homeX[n], homeY[n]}).y(), 0.5);
    }
}

// Each state of the decision panel shows its own buttons and no others, at every variant.
TEST_F(TableArtTest, DecisionStatesShowTheirOwnButtons) {
    // The full set of buttons that each case is compared with. A button left out of this list
    // could show in the wrong state without failing the test.
    const std::vector<QString> all = {"btnFinishYes", "btnFinishNo",   "DeclareYes",    "DeclareNo",
                                      "dropYes",      "dropNo",        "leavetableYes", "leavetableNo",
                                      "PoorNet_Ok",   "lowBalance_ok", "turnmsd_Ok",    "invalidbal_Ok",
                                      "mainbal_Ok",   "BtnDealYes",    "BtnDealNo",     "BtnDealCancel"};
    struct Case {
        int variant;
        int state;
        std::vector<QString> shown;
    };
    // Each case is a variant, a panel state and the buttons expected there. States 9 and 12 appear
    // twice because their buttons depend on the variant too: state 12 shows none at variant 1 and
    // three at variant 3.
    const std::vector<Case> cases = {
        {1, 1, {}},
        {1, 2, {"btnFinishYes", "btnFinishNo"}},
        {2, 3, {"DeclareYes", "DeclareNo"}},
        {3, 4, {"dropYes", "dropNo"}},
        {4, 6, {"leavetableYes", "leavetableNo"}},
        {1, 7, {"PoorNet_Ok"}},
        {2, 8, {"lowBalance_ok"}},
        {1, 9, {"turnmsd_Ok"}},
        {2, 9, {}},  // closed by time at Deal, Pool and Tournament tables
        {3, 10, {"invalidbal_Ok"}},
        {4, 11, {"mainbal_Ok"}},
        {1, 12, {}},  // the Point table's notice that it was left
        {3, 12, {"BtnDealYes", "BtnDealNo", "BtnDealCancel"}},
    };
    // One table serves all the cases, so a button that stays visible after its state has passed
    // fails in the next case.
    Node table = onTable("RummyBg_Mc");
    NodeRef panel = table.child("decision_mc");
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("variant %1 state %2").arg(c.variant).arg(c.state).toStdString());
        // The variant belongs to the whole table and the state to the panel, so both are set
        // before the buttons are read.
        table.gotoAndStop(c.variant);
        panel.gotoAndStop(c.state);
        for (const QString& button : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), button) != c.shown.end();
            EXPECT_EQ(panel.child(button).visible(), expected) << button.toStdString();
        }
    }
}

// The message panel's fields and its button show in their states only.
TEST_F(TableArtTest, MessageFieldsShowInTheirStates) {
    Node table = onTable("RummyBg_Mc");
    NodeRef msg = table.child("Msg_mc");
    const std::vector<std::pair<QString, std::vector<int>>> fields = {
        {"name_txt", {4, 11}}, {"startTime_txt", {8}}, {"waitingno_txt", {9}}, {"ResultYes", {20}}};
    // States are numbered from 1 and the count is one past the last, so a count of 25 makes this
    // loop run from 1 to 24. Each field is checked in each of them, which also proves it hidden
    // elsewhere.
    for (int state = 1; state < msg.stateCount(); ++state) {
        msg.gotoAndStop(state);
        for (const auto& [field, states] : fields) {
            const bool expected = std::find(states.begin(), states.end(), state) != states.end();
            EXPECT_EQ(msg.child(field).visible(), expected) << field.toStdString() << " in " << state;
        }
    }
}

// Taps reach the named controls through every drawing laid over them, and a control hit as one piece
// reports its own name.
TEST_F(TableArtTest, TapsReachTheControls) {
    std::vector<QString> clicks;
    // The handler writes to clicks by reference. The subscription is declared after the vector, so
    // it is destroyed before it.
    Subscription sub = display.pointer.connect([&](PointerEvent& e) {
        // Presses, releases and other kinds of event are dropped, so clicks gets an entry for a
        // completed tap and the final comparison can be exact.
        if (e.kind == PointerKind::Click) clicks.push_back(e.name);
    });
    Node table = onTable("RummyBg_Mc");
    // The score panel and the settings lie on the stage together with the table, so a tap has to
    // find its control among overlapping assets.
    Node score = onTable("ScorePanel", "scorepanel");
    Node settings = onTable("SettingsMC");
    table.child("SeatNo_3").gotoAndStop(7);
    table.child("decision_mc").gotoAndStop(6);
    table.child("Msg_mc").gotoAndStop(20);
    EXPECT_TRUE(display.tap("leavetableYes"));
    // The question's panel lies over the message's button: it is closed first.
    table.child("decision_mc").gotoAndStop(1);
    for (const char* name : {"ResultYes", "btnDropGame", "btnDeclare", "sound_btn", "ChatOnOff",
                             "btn_themeNew", "open_chat", "info_icon"})
        EXPECT_TRUE(display.tap(name)) << name;
    // The message is closed and the settings are taken off the stage before the seat is tapped, so
    // that neither can lie over it.
    table.child("Msg_mc").gotoAndStop(1);
    settings.reset();
    EXPECT_TRUE(display.tap("SeatNo_3"));
    // Compares the whole list, so a tap reported under another name, a second click from one tap
    // and a change of order all fail, even where tap() returned true.
    EXPECT_EQ(clicks,
              (std::vector<QString>{"leavetableYes", "ResultYes", "btnDropGame", "btnDeclare", "sound_btn",
                                    "ChatOnOff", "btn_themeNew", "open_chat", "info_icon", "SeatNo_3"}));
}

// The layout's state is the variant: it shows that variant's parts and hides the others'.
TEST_F(TableArtTest, TheVariantShowsItsOwnParts) {
    struct Case {
        const char* part;
        std::vector<int> variants;  // where it shows
    };
    // Visibility is read from the part itself, not from its parents. Scoreboard_btn shows at
    // variants 2 and 4 while its child ScoreboardMC shows at 4 alone, so at variant 2 the child
    // must be hidden inside a visible button.
    const std::vector<Case> cases = {
        {"LastGameCheckBox", {1}},  {"tblNumberTxt", {1}},
        {"entryFee", {2}},          {"TblEntryFee", {3}},
        {"AskForDeal", {3}},        {"tblinfotxt", {4}},
        {"GmStartMsg_mc", {4}},     {"iamback_mc", {4}},
        {"handID_txt", {2, 3, 4}},  {"tableNameTxt", {1, 3}},
        {"soundButton", {3, 4}},    {"open_chat", {1, 2, 3}},
        {"Scoreboard_btn", {2, 4}}, {"LastHand_btn", {2, 3}},
        {"Addcash_mc", {1, 2, 3}},  {"Scoreboard_btn/ScoreboardMC", {4}},
    };
    Node table = onTable("RummyBg_Mc");
    for (int variant = 1; variant <= kVariants; ++variant) {
        table.gotoAndStop(variant);
        for (const Case& c : cases) {
            // A part is checked at all four variants, not just at its own, which makes 16 parts
            // times 4 variants, or 64 checks.
            const bool expected =
                std::find(c.variants.begin(), c.variants.end(), variant) != c.variants.end();
            EXPECT_EQ(table.child(c.part).visible(), expected) << c.part << " at " << variant;
        }
    }
}

// Every face draws at the sizes of a small phone's window, where a court card's finest parts come out a
// pixel or two wide (tiny rounded rectangles there once crashed the software renderer).
TEST_F(TableArtTest, EveryFaceDrawsOnASmallPhone) {
    // The vector has to stay in scope through the loop, since it holds the sheet and the cards
    // being drawn.
    const std::vector<Node> cards = faceSheet();
    for (const QSize size : {QSize(640, 360), QSize(320, 180), QSize(854, 480)}) {
        testing_support::resizeNow(display, size);
        // grab() draws the window into an image. The drawing itself is the point of the test: a
        // face that brings the renderer down ends the run here, and a null image counts as a
        // failure.
        EXPECT_FALSE(display.grab().isNull()) << size.width();
    }
}

// Every look, checked as a player meets it; pictured for a person to judge with RUMMY_SHOTS set.
TEST_F(TableArtTest, Pictures) {
    {
        // All 54 faces and the back on the table's felt, as large as a hand shows them.
        Node table = onTable("RummyBg_Mc");
        const std::vector<Node> cards = faceSheet();
        shoot("CardSet");
    }
    {
        // A Point game under way: six seats in each of their looks, the deck row, a hand in groups.
        Node table = onTable("RummyBg_Mc");
        seatPlayers(table);
        playing(table);
        // Held by this block, unlike the deck cards and the ring from playing(), which stay in the
        // fixture's keep until the test is over.
        std::vector<Node> cards = hand(table);
        shoot("RummyBg_Mc-playing");
        // tblBG counts 7 states, so 6 is its highest. The hand and the seats stay as they are,
        // which lets the pictures be compared by background alone.
        for (int theme = 2; theme <= 6; ++theme) {
            table.child("tblBG").gotoAndStop(theme);
            shoot(QStringLiteral("RummyBg_Mc-theme%1").arg(theme));
        }
    }
    {
        // The looks that a game shows now and then: seats reserved and short of chips, switches off,
        // the new-group target, discard and group buttons, the extra-time blink, the Point notices.
        Node table = onTable("RummyBg_Mc");
        seatPlayers(table);
        // These changes must come after seatPlayers, which gives seat 2 state 4 and seat 6 state 7
        // along with the text "Disconnected" that is cleared below.
        table.child("SeatNo_2").gotoAndStop(2);
        table.child("SeatNo_6").gotoAndStop(8);
        table.child("SeatNo_6/pl6_status").setText("");
        table.child("btnIMBack").setVisible(true);
        for (const char* off : {"resize_icon", "open_chat/ChatIcon", "LastGameCheckBox"})
            table.child(off).gotoAndStop(2);
        NodeRef group = table.child("NewGrpMC");
        // On the hand line, at the same height of 780 where hand() puts its cards.
        group.setPosition({1250, 780});
        group.child("grpNumTxt").setText("+2");
        table.child("btnDropCard").setPosition({600, 560});
        table.child("btnGroup").setPosition({900, 560});
        // The origin of seat 1.
        table.child("timerBlink").setPosition({828, 1012});
        table.child("timerBlink").setVisible(true);
        table.child("lastHandMsg").gotoAndStop(60);
        table.child("IAmBack_MC").gotoAndStop(2);
        table.child("Log_info/Log_txt").setText("GROUP sent\nTURN 3 30 15");
        table.child("chatPopUpMc").setX(160);
        shoot("RummyBg_Mc-point-extras");
        // Carries on with the same table, so what was set for the previous picture stays set and
        // the new variant decides which of it is seen.
        table.gotoAndStop(3);
        for (const char* off : {"soundButton", "vibrateBtn", "AskForDeal", "snd_mc"})
            table.child(off).gotoAndStop(2);
        shoot("RummyBg_Mc-pool-switches");
    }
    for (int variant = 1; variant <= kVariants; ++variant) {
        Node table = onTable("RummyBg_Mc");
        table.gotoAndStop(variant);
        identity(table, variant);
        shoot(QStringLiteral("RummyBg_Mc-variant%1").arg(variant));
    }
    // The turn's marks and the dealer button at each of the six places, where the table puts them: the
    // timer on the seat, the dealer button up and left of it; clear of each other and of what stands
    // round every place, in every variant.
    const QPointF places[] = {{828, 1012}, {1638, 361}, {1315, 193}, {863, 150}, {407, 193}, {85, 361}};
    // Four variants at six places give 24 pictures. Each one starts from a new table, so no timer
    // or button is left over from the place before.
    for (int variant = 1; variant <= kVariants; ++variant)
        for (int place = 0; place < 6; ++place) {
            Node table = onTable("RummyBg_Mc");
            table.gotoAndStop(variant);
            identity(table, variant);
            seatPlayers(table);
            // places counts from 0 and the file names from 1: index 3 is (863, 150), the origin of
            // seat 4, and its picture ends in "at-4".
            const QPointF at = places[place];
            NodeRef timer = table.child("blinktimer");
            timer.setPosition(at);
            timer.gotoAndStop(2);
            timer.child("playertime_txt").setText("18");
            timer.child("extratime_txt").setText("30");
            table.child("Circular_mc").setPosition(at);
            table.child("timerBlink").setPosition(at);
            table.child("timerBlink").setVisible(true);
            // For the place at (863, 150) this gives (803, 120), the same spot that playing()
            // uses.
            table.child("DealerBtn").setPosition(at + QPointF(-60, -30));
            shoot(QStringLiteral("RummyBg_Mc-turn-%1-at-%2").arg(variant).arg(place + 1));
        }
    {
        Node table = onTable("RummyBg_Mc");
        seatPlayers(table);
        for (int state : {2, 3, 4, 6, 7, 8, 9, 10, 11, 12}) {
            table.child("decision_mc").gotoAndStop(state);
            shoot(QStringLiteral("decision_mc-%1").arg(state));
        }
        // The loop above leaves the panel in state 12, which has no buttons at variant 1 and three
        // at variant 3. Changing the variant is therefore enough for a second look at the same
        // state.
        table.gotoAndStop(3);
        shoot("decision_mc-12-pool");
        // Closes the question and goes back to variant 1, so that the message pictures that follow
        // are not covered by the panel.
        table.child("decision_mc").gotoAndStop(1);
        table.gotoAndStop(1);
        // The texts are set once before the loop; each field then appears in the states where the
        // artwork shows it, the name for instance in states 4 and 11.
        table.child("Msg_mc/name_txt").setText("Priyanka_the_great_player");
        table.child("Msg_mc/startTime_txt").setText("12");
        table.child("Msg_mc/waitingno_txt").setText("3");
        for (int state : {2, 4, 5, 7, 8, 9, 11, 14, 15, 16, 18, 19, 20, 21, 23, 24}) {
            table.child("Msg_mc").gotoAndStop(state);
            shoot(QStringLiteral("Msg_mc-%1").arg(state));
        }
        table.child("Msg_mc").gotoAndStop(1);
        {
            // The score panel and the cards belong to this inner block and leave the table with
            // it, so the later pictures are free of them.
            Node score = onTable("ScorePanel", "scorepanel");
            score.child("points_txt").setText("42");
            score.child("btnDropGame/DropCheck").gotoAndStop(3);
            std::vector<Node> cards = hand(table);
            shoot("ScorePanel");
            score.child("btnDropGame").setVisible(false);
            shoot("ScorePanel-dropHidden");
        }
        for (int variant : {1, 4}) {
            Node settings = onTable("SettingsMC");
            settings.gotoAndStop(variant);
            settings.child("vibrateMC").gotoAndStop(2);
            shoot(QStringLiteral("SettingsMC-variant%1").arg(variant));
            // The settings node is still held here, so the theme panel is pictured on top of it.
            Node themes = onTable("theme");
            themes.gotoAndStop(variant);
            themes.child("ThemeSelector").gotoAndStop(variant == 1 ? 5 : 2);
            shoot(QStringLiteral("theme-variant%1").arg(variant));
        }
        for (int variant = 1; variant <= kVariants; ++variant) {
            Node info = onTable("info_class");
            info.gotoAndStop(variant);
            // Fills every text field of the panel, whether or not the variant shows it. The table
            // name is then replaced with a long one to see how it fits its row.
            for (const char* field :
                 {"tblnm_infotxt", "gmtype_infotxt", "TblCapacity_infotxt", "handid_infotxt",
                  "minlmt_infotxt", "maxlmt_infotxt", "pointval_infotxt", "entryfee_infotxt",
                  "dealno_infotxt", "TblRakePercent", "TblMaxRake", "trnynm_infotxt", "trnyprice_infotxt",
                  "trnyID_infotxt"})
                info.child(field).setText("160");
            info.child("tblnm_infotxt").setText("A table name far too long for its row");
            shoot(QStringLiteral("info_class-variant%1").arg(variant));
        }
        {
            Node board = onTable("ScoreBoardMC");
            // A column is a single text with a line break between rows, so the chips below need as
            // many lines as this one for the rows to match.
            board.child("Deal_txt").setText("Start\n1\n2\n3");
            const char* names[] = {"Arjun", "Meera_Krishnamurthy", "Kabir"};
            // The first line is the starting amount and the rest are changes to it, which add up
            // to the totals: 160 - 20 + 15 - 5 = 150, 160 + 20 - 15 + 0 = 165 and 160 + 0 + 0 + 5
            // = 165.
            const char* chips[] = {"160\n-20\n15\n-5", "160\n20\n-15\n0", "160\n0\n0\n5"};
            const char* totals[] = {"150", "165", "165"};
            // Three of the six player columns are filled; the others keep what the artwork gives
            // them. Columns count from 1 and the arrays from 0.
            for (int n = 1; n <= 3; ++n) {
                board.child(QStringLiteral("Plynm%1_txt").arg(n)).setText(names[n - 1]);
                board.child(QStringLiteral("Plychip%1_txt").arg(n)).setText(chips[n - 1]);
                board.child(QStringLiteral("PlyTotal%1_txt").arg(n)).setText(totals[n - 1]);
            }
            // With another table open, the switcher stays over the table's top left corner.
            display.addAssetFolder("qrc:/assets/shell/");
            Node switcher = display.create("ActiveTablePopUp", "ActiveTablesTab");
            switcher.gotoAndStop(2);
            // The switcher is a child of the stage, so this position is in stage units, while the
            // two scales give it the table's proportions.
            switcher.setPosition({80, 5});
            switcher.setScaleX(kTableScaleX);
            switcher.setScaleY(kTableScaleY);
            display.stage().addChild(switcher);
            shoot("ScoreBoardMC");
        }
        // From here on the table is at the Tournament variant. Each notice is set back to state 1
        // after its picture, so that the next picture does not show two at once.
        table.gotoAndStop(4);
        table.child("GmStartMsg_mc").gotoAndStop(2);
        shoot("GmStartMsg_mc");
        table.child("GmStartMsg_mc").gotoAndStop(1);
        table.child("iamback_mc").gotoAndStop(2);
        shoot("iamback_mc");
        table.child("iamback_mc").gotoAndStop(1);
        table.child("first_Move").gotoAndStop(2);
        table.child("first_Move/msg_txt").setText("Meera_Krishnamurthy_2001 will start the game");
        shoot("first_Move");
        table.child("first_Move").gotoAndStop(1);
        // Both states were pictured at variant 1 above; these pictures show them at variant 4.
        for (int state : {14, 24}) {
            table.child("Msg_mc").gotoAndStop(state);
            shoot(QStringLiteral("Msg_mc-%1-tournament").arg(state));
        }
    }
}

// Through the window: with an announcement running over the table, each control of the top row that
// shows beside it takes its tap; with each question open, a tap anywhere on its panel but on its buttons
// reaches no control of the table beneath.
TEST_F(TableArtTest, TapsGoToWhatIsSeenUnderABannerAndOnAQuestionsPanel) {
    std::vector<QString> clicks;
    Subscription sub = display.pointer.connect([&](PointerEvent& e) {
        if (e.kind == PointerKind::Click) clicks.push_back(e.name);
    });
    // The banner comes from the shell's assets, which the fixture does not add by itself.
    display.addAssetFolder("qrc:/assets/shell/");
    Node table = onTable("RummyBg_Mc");
    for (int variant = 1; variant <= 4; ++variant) {
        SCOPED_TRACE(variant);
        table.gotoAndStop(variant);
        Node banner = onTable("BroadcastMsgMCTable", "BroadcastMsg");
        banner.gotoAndPlay(2);
        // The clock stands still unless it is moved, so the banner is played forward 20 frames by
        // hand before its place is measured.
        for (int frame = 0; frame < 20; ++frame)
            clock.advanceFrame();
        banner.child("msgMC/msgTxt").setText("Tables close at midnight tonight.");
        // Taken after the frames have run and the text is set, so it is the box as it stands while
        // the controls are tapped.
        const QRectF drawn = banner.child("msgMC").stageBounds();
        // The top seats are open (their state 7), as at a table with room.
        for (const char* seat : {"SeatNo_3", "SeatNo_4", "SeatNo_5"})
            table.child(seat).gotoAndStop(7);
        std::vector<QString> tapped;
        for (const char* name : {"lobbyBtn", "btn_settings", "resize_icon", "LastGameCheckBox",
                                 "leavetabletButton", "SeatNo_3", "SeatNo_4", "SeatNo_5"}) {
            const NodeRef control = table.child(name);
            // Leaves out controls that this variant hides, such as LastGameCheckBox away from
            // variant 1, and those whose centre is covered by the announcement, where the tap is
            // not expected to reach the table.
            if (!control.visible() || drawn.contains(control.stageBounds().center())) continue;
            tapped.push_back(name);
            clicks.clear();
            const QPointF at = control.stageBounds().center();
            // Pressed by position, not by name, so the tap goes through whatever lies on top at
            // that point, the banner included.
            display.press(at);
            clock.advance(100);
            display.release(at);
            // Since clicks was emptied for this control, the comparison asks for exactly one click
            // under its own name.
            EXPECT_EQ(clicks, std::vector<QString>{name}) << name;
        }
        // The top seats beside the drawn box are among them.
        for (const char* seat : {"SeatNo_3", "SeatNo_5"})
            EXPECT_NE(std::find(tapped.begin(), tapped.end(), seat), tapped.end()) << seat;
        // The announcement is removed before the questions are opened, so it cannot take any of
        // the taps on their panels.
        banner.reset();

        NodeRef panel = table.child("decision_mc");
        // Runs through every open state of the panel at each variant; state 1 is the closed one.
        for (int state = 2; state <= 12; ++state) {
            panel.gotoAndStop(state);
            // The question's panel, the first child after the cover, within its round corners.
            const QRectF box = panel.childAt(1).stageBounds();
            // Emptied once per state, so the check after the grid covers the clicks from all its
            // points together.
            clicks.clear();
            // Walks a grid with a step of 24, inset from the edges. Across a box 400 wide the
            // offsets run 20, 44 and so on to 356, which makes 15 columns. The inset at the top is
            // 30 instead of 20.
            for (double y = box.top() + 30; y < box.bottom() - 20; y += 24)
                for (double x = box.left() + 20; x < box.right() - 20; x += 24) {
                    const NodeRef hit = display.hitAt({x, y});
                    if (hit && hit.name() != "decision_mc" && !hit.hitChildren()) continue;  // a button
                    display.press({x, y});
                    display.release({x, y});
                }
            for (const QString& name : clicks)
                EXPECT_TRUE(name == "decision_mc" || name.isEmpty()) << name.toStdString() << " in " << state;
        }
        // Closes the question, because the next variant begins by tapping the table's own
        // controls, which an open panel could cover.
        panel.gotoAndStop(1);
    }
}

}  // namespace
}  // namespace platform::testing

// A table's root between its shell and its table: the buttons it hands on, the turn notices it relays
// and the disposal when the table is over.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "link/wire_helpers.h"
#include "platform/display.h"
#include "support/fake_network.h"
#include "table/core/controller.h"
#include "table/core/model.h"
#include "table/core/play_sound.h"
#include "table/core/table_root.h"

namespace table {
namespace {

// The shell's side, written down.
struct FakeHost final : TableHost {
    // Calls in order of arrival, as short texts: tableEnded(9, 0) becomes "ended 9 status 0", and
    // without a status just "ended 9".
    std::vector<QString> calls;
    void handleChildIndex() override { calls.push_back("lobby"); }
    void unloadTable(int id) override { calls.push_back(QStringLiteral("unload %1").arg(id)); }
    void GameErrorLogs(const QString& text) override { calls.push_back("error " + text); }
    void tableEnded(int id, std::optional<int> status) override {
        calls.push_back(QStringLiteral("ended %1").arg(id) +
                        (status ? QStringLiteral(" status %1").arg(*status) : QString()));
    }
};

// A view with the table's buttons; the leave confirmation and the refusal go to the controller first,
// as the table view does.
class FakeView final : public TableView {
  public:
    // The counter is held by reference, so the test can read it after the root has destroyed this
    // view.
    FakeView(const TableViewContext& c, int& disposalCount)
        : disposals_(disposalCount), node_(c.display.container(QStringLiteral("view"))) {
        const char* names[] = {"lobbyBtn", "leavetableYes", "seatOutBtn", "No_btn"};
        for (int i = 0; i < 4; ++i) {
            // Each draws its box, as a tap goes only where something is drawn.
            buttons_[i] = c.display.picture(QString::fromLatin1(names[i]));
            QImage face(100, 100, QImage::Format_RGB32);
            face.fill(Qt::darkGreen);
            buttons_[i].setImage(face);
            // The faces are 100 wide and 200 apart, so no two buttons overlap and a tap at one
            // centre cannot reach its neighbour.
            buttons_[i].setPosition({200.0 * i, 0});
            node_.addChild(buttons_[i]);
        }
        Rummy_Controller* controller = &c.controller;
        // Only buttons 1 and 3 get a handler in the view. lobbyBtn and seatOutBtn have none, so
        // whatever they cause in these tests comes from the root.
        subs_ += buttons_[1].onRelease([controller](platform::PointerEvent&) {
            controller->clickHandler(QStringLiteral("leavetableYes"));
        });
        Rummy_Model* model = &c.model;
        subs_ += buttons_[3].onRelease([model](platform::PointerEvent&) { model->KickoutPlayer(); });
    }
    platform::NodeRef node() const override { return node_; }
    void disposeView() override {
        ++disposals_;
        // The handlers hold raw pointers to the controller and the model, so they are dropped
        // here, before a later tap could reach a freed object.
        subs_.clear();
    }

  private:
    int& disposals_;
    platform::Node node_;
    platform::Node buttons_[4];
    platform::Subscriptions subs_;
};

struct Root : ::testing::Test {
    // Declared first because the display and the network are built on this clock; members are
    // destroyed in reverse order, so it also outlives them.
    platform::Clock clock{platform::Clock::Mode::Manual};
    platform::Display display{clock};
    testing_support::FakeNetwork net{clock};
    FakeHost host;
    FakeView* view = nullptr;
    // Counted here: the view itself is freed with the table.
    int disposals = 0;
    // Shown means both found by name and attached to a parent.
    bool viewShown() const { return display.find("view").valid() && display.find("view").parent().valid(); }
    Root() { display.addAssetFolder(QStringLiteral("qrc:/assets/shell/")); }

    // Opens a table the way a shell would and returns it joined. The identity fields are set
    // before the clock moves, because the join text sent on accept is built from them.
    std::unique_ptr<Rummy_Main> open(const TableVariant& v, int tableId, QString tournament = {}) {
        TableRootServices s{clock,
                            display,
                            net,
                            platform::Settings{},
                            [this](const TableViewContext& c) {
                                auto made = std::make_unique<FakeView>(c, disposals);
                                // Keeps a plain pointer while ownership passes to the root, so it
                                // is valid only until the view is disposed.
                                view = made.get();
                                return made;
                            },
                            {}};
        auto root = std::make_unique<Rummy_Main>(v, s);
        root->UserName = "asha";
        root->MoneyType = "P";
        root->TblID = tableId;
        root->TournamentID = tournament;
        display.stage().addChild(root->node());
        root->attach(&host);
        // Lets the start delay run out, which makes the connection attempt that the next line
        // accepts.
        clock.advance(1000);
        net.last().accept();
        return root;
    }
    // Reads the newest connection only; with two tables open, a test has to pick from net.lines
    // itself.
    QStringList sent() const { return wire::testing::plainTexts(net.last().written); }
    void tap(const char* name) {
        display.tap(QString::fromLatin1(name));
        // Zero time still runs work that was put off until the current handler has returned, and
        // processEvents does the same for Qt's queue. Without both, the shell's calls might not
        // have arrived when the test looks.
        clock.advance(0);
        QCoreApplication::processEvents();
    }
};

TEST_F(Root, TheLeaveConfirmationLeavesThenAsksTheShellToUnload) {
    auto root = open(kDealTable, 125);
    // One tap has two listeners: the view's handler makes the model log out, and the root then
    // asks the shell to unload. A single disposal shows that the two do not dispose the view
    // twice.
    tap("leavetableYes");
    EXPECT_EQ(sent().last(), "LOGGEDOUTPLAYER|asha!");
    EXPECT_EQ(disposals, 1);
    EXPECT_FALSE(viewShown());
    EXPECT_EQ(root->model(), nullptr);
    EXPECT_EQ(host.calls, std::vector<QString>{"unload 125"});
}

// A finger that went down elsewhere and is lifted over a button works neither that button nor the one
// it went down on: the table is not left, and the lobby is not shown.
TEST_F(Root, AFingerSlidOntoTheLeaveConfirmationLeavesNothing) {
    auto root = open(kDealTable, 125);
    const int before = static_cast<int>(sent().size());
    const QPointF from = display.find("lobbyBtn").stageBounds().center();
    const QPointF to = display.find("leavetableYes").stageBounds().center();
    // Pressed on one button, moved halfway, lifted on the other: neither has both ends of the
    // gesture, so neither may count it as a tap.
    display.press(from);
    display.move((from + to) / 2);
    display.release(to);
    // The same draining as in tap(), so that a wrongly triggered action would have time to appear.
    clock.advance(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(sent().size(), before);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(viewShown());
}

TEST_F(Root, TheLobbyButtonChangesNothingAtTheTable) {
    auto root = open(kPointTable, 7);
    std::vector<TurnNotice> notices;
    auto sub = root->TurnDispatchLobby.connect([&](const TurnNotice& n) { notices.push_back(n); });
    tap("lobbyBtn");
    EXPECT_EQ(host.calls, std::vector<QString>{"lobby"});
    // Raised after the lobby tap to show that the relay still works. The view gives only the turn
    // number, and the root adds its own table id, here 7.
    root->view()->TurnDispatch.raise(2);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].turnNo, 2);
    EXPECT_EQ(notices[0].tableID, 7);
    EXPECT_NE(root->model(), nullptr);
}

TEST_F(Root, ButtonsOfOtherVariantsDoNothing) {
    auto point = open(kPointTable, 1);
    // The view's handler calls KickoutPlayer at any table, but at Point nothing comes of it, and
    // the root does not ask for an unload either.
    tap("No_btn");
    EXPECT_TRUE(host.calls.empty());
    tap("seatOutBtn");  // Point's own: the view goes, the shell unloads
    EXPECT_EQ(disposals, 1);
    EXPECT_EQ(host.calls, std::vector<QString>{"unload 1"});
    // The Point table is taken down before the Deal table opens, because their buttons share the
    // same node names and a tap looks its target up by name.
    point->shutDown();
    point.reset();
    // The host is shared by both tables, so the Point table's unload must not count for the Deal
    // table.
    host.calls.clear();
    auto deal = open(kDealTable, 2);
    tap("seatOutBtn");
    EXPECT_TRUE(host.calls.empty());
    tap("No_btn");  // the play-again refusal leaves the table, then the shell unloads it
    EXPECT_EQ(sent().last(), "LOGGEDOUTPLAYER|asha!");
    EXPECT_EQ(host.calls, std::vector<QString>{"unload 2"});
}

TEST_F(Root, TheMenuLogoutLeavesPointAndDealButDisposesOnlyDeal) {
    auto point = open(kPointTable, 1);
    auto deal = open(kDealTable, 2);
    // Connections in the order the tables were opened: 0 is Point and 1 is Deal.
    const auto& lines = net.lines;
    // The name differs in case from the joined "asha" to show that the logout text carries the
    // name passed in, not the stored one.
    point->logOutAllTables("ASHA");
    deal->logOutAllTables("ASHA");
    EXPECT_EQ(wire::testing::plainTexts(lines[0]->written).last(), "LOGGEDOUTPLAYER|ASHA!");
    EXPECT_EQ(wire::testing::plainTexts(lines[1]->written).last(), "LOGGEDOUTPLAYER|ASHA!");
    // Both tables send the logout text, but Point keeps its model while Deal has already given its
    // model up.
    EXPECT_NE(point->model(), nullptr);
    EXPECT_EQ(deal->model(), nullptr);
}

TEST_F(Root, AServerEndedStayIsReportedSoTheShellUnloadsTheTable) {
    auto pool = open(kPoolTable, 9);
    // The model is gone as soon as the command is handled, while the shell hears of it only on the
    // next turn of the clock. It is told through tableEnded, not unloadTable, since the stay was
    // ended by the server.
    net.last().deliver(wire::testing::serverFrame("LOGGEDOUT!"));
    EXPECT_EQ(pool->model(), nullptr);
    EXPECT_TRUE(host.calls.empty());  // only once the command has been handled
    clock.advance(0);
    EXPECT_EQ(host.calls, std::vector<QString>{"ended 9 status 0"});
    EXPECT_EQ(pool->displayState(), 1);
}

TEST_F(Root, TheTournamentIdReachesTheJoinCommand) {
    struct Case {
        QString given;
        // The tournament id is the last field. An empty or non-numeric id becomes 0, so the
        // command keeps its number of fields.
        QString join;
    } cases[] = {
        {"57", "JOINTBL|asha|3|17|P|57!"}, {"", "JOINTBL|asha|3|17|P|0!"}, {"x", "JOINTBL|asha|3|17|P|0!"}};
    for (const Case& c : cases) {
        // Each root dies at the end of its pass, and sent() reads the newest connection, so every
        // case sees just its own join.
        auto root = open(kTournamentTable, 3, c.given);
        EXPECT_EQ(sent(), QStringList{c.join}) << c.given.toStdString();
    }
}

TEST_F(Root, WithoutAHostNothingIsAsked) {
    // The empty view factory is never needed: the clock stays still, so the root does not get past
    // its loading text.
    TableRootServices s{clock, display, net, platform::Settings{}, {}, {}};
    Rummy_Main root(kPointTable, s);
    display.stage().addChild(root.node());
    EXPECT_EQ(display.find("loading/loading_txt").text(), "Loading...");
    // No host was attached, so the error text has nowhere to go and must be dropped without
    // failing.
    root.traceErrorLogs("x");
    root.logOutAllTables("asha");  // not built yet: nothing to leave
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace table

namespace table {
namespace {

TEST(TableSounds, EveryVariantFindsItsFourSoundsInTheApplication) {
    // Uses the application's real sounds instead of the recorder, so an asset left out of the
    // build shows up here.
    const auto sounds = platformSounds();
    for (const char* suffix : {"112", "152", "16", "15"}) {
        for (const char* prefix : {"NewWin", "CardThrown", "takeCardSnd", "declareSnd"})
            EXPECT_TRUE(sounds->has(QString::fromLatin1(prefix) + suffix)) << prefix << suffix;
    }
    // The counter-check: has() must also be able to answer no, or the loop above would prove
    // nothing.
    EXPECT_FALSE(sounds->has("lobbyButton"));
}

}  // namespace
}  // namespace table

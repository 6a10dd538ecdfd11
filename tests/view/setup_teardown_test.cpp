// The table set up for a hand and cleared after it, in every variant: what the player sees at rest,
// what survives any number of resets, and what a reset takes away.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;
using V = wire::Variant;

class SetUpAndTeardown : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, SetUpAndTeardown, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

// A fresh table, set up (Deal tables set up one frame after they are built).
struct Table : TableFixture {
    explicit Table(V v, QString firstAssets = {}) : TableFixture(v, QStringLiteral("asha"), firstAssets) {
        settle(100);
    }
    // The teardown comes before the new set-up, as between two hands. Tests change the state or
    // the model first and call this to see the set-up act on it.
    void reset() {
        view->disposeView();
        view->init();
        settle();
    }
    platform::NodeRef part(const QString& name) const { return view->layout().child(name); }
    // How many children of `parent` (the layout if none) bear `name`.
    int countOf(const QString& name, const QString& parent = {}) const {
        // Looks at direct children and counts them by name, because child() gives back a single
        // node and would not reveal a duplicate.
        int n = 0;
        const platform::NodeRef in = parent.isEmpty() ? view->layout() : part(parent);
        for (int i = 0; i < in.childCount(); ++i)
            n += in.childAt(i).name() == name;
        return n;
    }
    void seatMe(int seat) {
        view->state().seating.MySeatId = seat;
        view->state().seating.Watcher = false;
    }
};

struct Resting {
    V variant;
    bool hasChat;
    bool seatsOffered;
    std::vector<const char*> hidden;
};
const Resting kResting[] = {
    {V::Point, true, true, {"open_cards", "LastGameCheckBox", "lastGameInfo", "btnIMBack", "addCashMC"}},
    {V::Deal, true, true, {"ScoreBoardIcon", "LastHandHistoryIcon", "open_cards"}},
    {V::Pool, true, true, {"open_cards", "LastHandHistoryMC", "AskForDeal"}},
    {V::Tournament, false, false, {"open_cards", "ScoreboardMC"}},
};
// The result of find_if is dereferenced as it is, so kResting must hold a row for each variant the
// suite runs.
const Resting& restingOf(V v) {
    return *std::find_if(std::begin(kResting), std::end(kResting),
                         [v](const Resting& r) { return r.variant == v; });
}

// Parts leave sight in two ways: parked at x = kOffScreen or made invisible. scorepanel is parked
// and its buttons are hidden as well, so bringing the panel back does not by itself show a drop or
// declare button.
TEST_P(SetUpAndTeardown, AFreshTableRestsWithTheHandOutOfSightAndFreeSeatsOfferedToTheWatcher) {
    Table t(GetParam());
    const Resting& want = restingOf(GetParam());
    for (const char* off : {"jokerOnDeck", "closeDeck", "openDeck", "FinishSlot", "dummyCard", "btnFinish",
                            "btnDropCard", "btnGroup", "btnAddFirst", "btnAddSixth", "Circular_mc",
                            "DealerBtn", "SeatGlowMC", "blinktimer", "outside_mc", "scorepanel"})
        EXPECT_EQ(t.part(off).x(), kOffScreen) << off;
    for (const char* hand : {"btnDeclare", "btnDropGame", t.variant.dropShadow})
        EXPECT_FALSE(t.part(QStringLiteral("scorepanel/") + hand).visible()) << hand;
    for (const char* part : want.hidden)
        EXPECT_FALSE(t.part(part).visible()) << part;
    EXPECT_EQ(t.countOf("DummycardDeck", "dummyCard"), 1);  // the closed deck's back
    if (want.hasChat) {
        EXPECT_EQ(t.part("ChatIcon").state(), 2);
    }
    // Both sides are booleans, so a tournament table must offer none of the six seats and the
    // other variants all six.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(t.view->seats().stateOf(n) == SeatState::Open, want.seatsOffered) << n;
    if (want.seatsOffered) {
        t.tap("SeatNo_3");
        EXPECT_EQ(t.model->getReqSeatNo(), 3);
    }
}

// A reset must replace what the last set-up made rather than add to it. With the first set-up and
// three resets, a handler added each time would count 4 for one tap, not 1.
TEST_P(SetUpAndTeardown, AnyNumberOfResetsKeepsOnePanelOneBackOneRingAndOneReactionPerTap) {
    Table t(GetParam());
    for (int i = 0; i < 3; ++i)
        t.reset();
    EXPECT_EQ(t.countOf("scorepanel"), 1);
    EXPECT_EQ(t.countOf("DummycardDeck", "dummyCard"), 1);
    EXPECT_EQ(t.countOf("ringSector", "Circular_mc"), 1);
    int drops = 0, discards = 0;
    auto a = t.model->on("dropgame", [&] { ++drops; });
    auto b = t.model->on("throwncard", [&] { ++discards; });
    t.part("scorepanel").setX(0);
    t.part("scorepanel/btnDropGame").setVisible(true);
    t.part("btnDropCard").setPosition({960, 900});  // clear of the drop question's panel
    ASSERT_TRUE(t.tap("btnDropGame"));
    ASSERT_TRUE(t.tap("btnDropCard"));
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(discards, 1);
    t.tap("btn_settings");  // a second registration would close it again at once
    EXPECT_TRUE(t.view->settingsPanel().isOpen());
}

TEST_P(SetUpAndTeardown, RealMoneyTablesHideTheValidityMarksExceptAtTournaments) {
    Table t(GetParam());
    // Set before the reset, because the marks are checked as the next set-up leaves them.
    t.model->setGMMType("R");
    t.reset();
    const bool hidden = GetParam() != V::Tournament;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.part(QStringLiteral("validness_%1").arg(i)).visible(), !hidden) << i;
}

// banned, blocked and watchersMayChat hold Y or N. icon is the state expected of ChatIcon, 1 with
// chat open to the player and 2 with it closed, and opens tells whether a tap on open_chat is
// answered.
struct ChatCase {
    const char* what;
    bool chatOn;
    const char* banned;
    const char* blocked;
    const char* watchersMayChat;
    bool seated;
    int icon;
    bool opens;
};
// Chat needs its switch on and neither ban nor block. A seated player then needs nothing more, as
// the second row shows with watchersMayChat at N, while a watcher also needs Y there: the last two
// rows differ in that setting and give icon 1 and 2.
const ChatCase kChat[] = {
    {"chat off", false, "N", "N", "Y", true, 2, false},
    {"seated, allowed", true, "N", "N", "N", true, 1, true},
    {"banned", true, "Y", "N", "Y", true, 2, false},
    {"room blocked", true, "N", "Y", "Y", true, 2, false},
    {"watcher, watchers may chat", true, "N", "N", "Y", false, 1, true},
    {"watcher, watchers may not", true, "N", "N", "N", false, 2, false},
};

TEST_P(SetUpAndTeardown, TheChatIconAndOpenerFollowTheChatRuleAtEachSetUp) {
    if (GetParam() == V::Tournament) GTEST_SKIP() << "no chat at tournament tables";
    for (const ChatCase& c : kChat) {
        SCOPED_TRACE(c.what);
        Table t(GetParam());
        // First allowed and open, so the set-up must take it back where the rule says so.
        ViewSettings& s = t.view->state().settings;
        s.ChatFlag = true;
        s.IsPlayerChatBanned = s.BlockRoomChat = "N";
        t.seatMe(2);
        t.reset();
        // s still refers to the view's settings after the reset, so the case's values are what the
        // second set-up reads.
        s.ChatFlag = c.chatOn;
        s.IsPlayerChatBanned = c.banned;
        s.BlockRoomChat = c.blocked;
        s.AllowWatcherChat = c.watchersMayChat;
        if (!c.seated) {
            t.view->state().seating.MySeatId = 0;
            t.view->state().seating.Watcher = true;
        }
        t.reset();
        int opened = 0;
        // Installed after the last reset, so it counts the one tap below.
        t.view->chat().openChatBox = [&] { ++opened; };
        EXPECT_EQ(t.part("ChatIcon").state(), c.icon);
        t.tap("open_chat");
        EXPECT_EQ(opened, c.opens ? 1 : 0);
        // A Deal player without a seat has chat switched off, though the opener stays till the next reset.
        if (GetParam() == V::Deal && !c.seated) {
            EXPECT_FALSE(s.ChatFlag);
        }
    }
}

TEST_P(SetUpAndTeardown, TeardownEmptiesTheHandStopsTheTimersAndTheDiscards) {
    Table t(GetParam());
    t.server(QStringLiteral("TABLEDETAILS|6|Ruby|100|1000|1|5|50|101!") +
             "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!TURN|1|30|15!");
    // TURN|1 has started bob's time; without a running clock, the stop checked below would prove
    // nothing.
    ASSERT_TRUE(t.view->turnClock().running());
    // The state is filled by hand with values a table at rest does not have, so that it must be
    // the teardown that clears them.
    ViewState& st = t.view->state();
    st.hand.JCardNo = 7;
    st.hand.MyTurnActive = st.hand.DropFlag = st.hand.myDrop = st.hand.validlyDeclared = true;
    st.round.DeclareFlag = st.round.openCardListFlag = true;
    st.seating.IAMSeatUnreserve = false;
    t.model->showDiscardedCards(2, 10);
    t.part("scorepanel/DropCheck").gotoAndStop(3);
    t.view->disposeView();
    EXPECT_FALSE(t.view->turnClock().running());
    EXPECT_EQ(st.hand.JCardNo, 0);
    EXPECT_FALSE(st.hand.MyTurnActive || st.hand.DropFlag || st.hand.myDrop || st.hand.validlyDeclared);
    EXPECT_FALSE(st.round.DeclareFlag || st.round.openCardListFlag);
    EXPECT_TRUE(st.turn.turnArray.isEmpty());
    EXPECT_TRUE(st.seating.UserArray.empty());
    EXPECT_TRUE(st.seating.SeatArray.empty());
    EXPECT_TRUE(t.model->getthrowncardINFOArray(2).isEmpty());
    EXPECT_EQ(t.part("scorepanel/DropCheck").state(), 1);
    EXPECT_EQ(st.seating.MySeatId, 2);  // the seat is the table's, not the hand's
    // Only Point decides the seat anew at the next table information.
    EXPECT_EQ(st.seating.IAMSeatUnreserve, GetParam() == V::Point);
    // Five seconds on, nothing left pending by the teardown may have started the clock again.
    t.settle(5000);
    EXPECT_FALSE(t.view->turnClock().running());
}

TEST_P(SetUpAndTeardown, TeardownClosesAnOpenQuestionAndSendsNothing) {
    for (DecisionState open :
         {DecisionState::Finish, DecisionState::Declare, DecisionState::Drop, DecisionState::Leave}) {
        SCOPED_TRACE(static_cast<int>(open));
        Table t(GetParam());
        t.view->panels().decide(open);
        // Counted after the question opens, so the closing alone is measured: a question taken
        // away is not answered with Yes or No.
        const int before = t.sent().size();
        t.view->disposeView();
        EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
        EXPECT_EQ(t.sent().size(), before);
    }
    Table t(GetParam());
    t.view->panels().decide(DecisionState::InvalidBalance);  // a notice outlives the hand
    t.view->disposeView();
    EXPECT_EQ(t.view->panels().decision(), DecisionState::InvalidBalance);
}

TEST_P(SetUpAndTeardown, TeardownCancelsTheDealStillToCome) {
    Table t(GetParam());
    t.view->state().hand.JCardNo = 5;
    // Thirteen cards are dealt over time, so the teardown falls while some are still to come.
    t.view->deal().start({0, 13, 26, 39, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_TRUE(t.view->deal().pending());
    t.view->disposeView();
    // Counted after the teardown and not compared with 0 here, since outside Deal the cards
    // already laid may stay. Ten more seconds must not change the count.
    const std::size_t cards = t.view->board().size();
    EXPECT_FALSE(t.view->deal().pending());
    t.settle(10000);
    EXPECT_EQ(t.view->board().size(), cards);
    // Deal tables take the last hand's cards away with the teardown; the others leave them to the next deal.
    if (GetParam() == V::Deal) {
        EXPECT_EQ(cards, 0u);
    }
}

TEST_P(SetUpAndTeardown, AFailingSetUpSendsOneReportAndStopsThere) {
    Table t(GetParam(),
            QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/broken_assets/"));
    t.reset();
    const QStringList sent = t.sentSinceJoin();
    ASSERT_EQ(sent.size(), 1) << sent.join('\n').toStdString();
    EXPECT_TRUE(sent[0].startsWith("ERRORLOG: init()|")) << sent[0].toStdString();
    // The steps after the failing one are not done: no model event reaches the table.
    t.server(QStringLiteral("TABLEDETAILS|6|Ruby|100|1000|1|5|50|101!"));
    // CapacityofTable is still NaN although the message names a table. Had the model's events been
    // connected, it would be a number by now. isnan is needed because NaN equals nothing, itself
    // included.
    EXPECT_TRUE(std::isnan(t.view->state().facts.CapacityofTable));
}

}  // namespace
}  // namespace table::view

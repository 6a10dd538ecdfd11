// The list of the hand's discards: every listed player's discards in order, following each open deck,
// opened and closed by its icon and its own button, wrapping and scrolling when a row grows long.
#include <gtest/gtest.h>

#include <QImage>

#include "support/shots.h"
#include "table/view/sideflows/discards_list.h"
#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;
using V = wire::Variant;

const QString kSixAtDeal = QStringLiteral(
    "TABLEDETAILS|6|Ruby|50|2|5|10|900!TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|3:cy:500:1:1:true|"
    "4:dev:500:1:1:true|5:eve:500:0:0:true|6:fay:500:1:1:true!");

int cardsIn(const TableFixture& t, int seat) {
    return t.find(QStringLiteral("DiscardedCards/discards%1").arg(seat)).childCount();
}

// The Deal table of six with its icons shown, as the deal leaves them.
struct SixAtDeal : TableFixture {
    SixAtDeal() : TableFixture(V::Deal) {
        settle(100);
        server(kSixAtDeal);
        view->edges().enableIcons();
    }
};

TEST(DiscardPlace, ALineHoldsThirtyCardsAndTheNextStartsAtTheLeftEdgeLower) {
    EXPECT_EQ(discardPlace(0, 5), QPointF(55, 80));
    EXPECT_EQ(discardPlace(29, 5), QPointF(55 + 29 * 50, 80));
    EXPECT_EQ(discardPlace(30, 5), QPointF(0, 135));
    EXPECT_EQ(discardPlace(31, 5), QPointF(50, 135));
    EXPECT_EQ(discardPlace(0, 10), QPointF(60, 80));
    EXPECT_EQ(discardLines(0, 5), 1);
    EXPECT_EQ(discardLines(30, 5), 1);
    EXPECT_EQ(discardLines(31, 5), 2);
}

TEST(DiscardsList, APointHandsNumberOpensTheListToItsIcon) {
    TableFixture t(V::Point);
    t.server("TABLEDETAILS|2|Emerald|100|1000|1|5|50!TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    t.server("HANDID|77!THROWNCARD|1|5!");
    ASSERT_TRUE(t.find("open_cards").visible());
    ASSERT_TRUE(t.tap("open_cards"));
    EXPECT_TRUE(t.find("DiscardedCards").valid());
}

TEST(DiscardsList, ATournamentHandsSortHooksTheIcon) {
    TableFixture t(V::Tournament);
    t.server(testing::details(V::Tournament, 6) +
             "TBLINFO|1:Maharajadhirajaveerendra:98765432:1:1:true|2:asha:500:1:1:true|"
             "3:Evangelina-Konstantinopoulou:500:1:1:true|4:dev:500:1:1:true|5:eve:500:1:1:true|"
             "6:Chandrasekharanpillai:500:1:1:true!");
    t.server("TOSS|1:7|2:40@2!JOKER|31!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    t.settle(t.variant.deal.startDelay + 3000);
    t.server("THROWNCARD|3|44!THROWNCARD|6|12!");
    ASSERT_TRUE(t.tap("open_cards"));
    EXPECT_TRUE(t.find("DiscardedCards").valid());
    t.settle(500);
    if (!qEnvironmentVariableIsEmpty("RUMMY_SHOTS"))
        t.display.grab().save(qEnvironmentVariable("RUMMY_SHOTS") + "/discards-tournament-dealt.png");
    ASSERT_TRUE(t.tap("open_cards"));
    EXPECT_FALSE(t.find("DiscardedCards").valid());
}

// Whether a tap on the discards icon opens the list now; a list it opened is closed again.
bool iconOpensList(TableFixture& t) {
    if (!t.tap("open_cards")) return false;
    const bool opened = t.find("DiscardedCards").valid();
    if (opened) t.tap("open_cards");
    return opened;
}

// Point and Tournament tables let the icon go deaf between hands: at the next hand's countdown and when
// the player is left alone; Deal tables leave it as the hand left it. Every dealt hand hooks it again.
struct IconBetweenHands {
    V variant;
    bool atCountdown;
    bool alone;
};
class DiscardsIcon : public ::testing::TestWithParam<IconBetweenHands> {};
INSTANTIATE_TEST_SUITE_P(View, DiscardsIcon,
                         ::testing::Values(IconBetweenHands{V::Point, false, false},
                                           IconBetweenHands{V::Deal, true, true},
                                           IconBetweenHands{V::Tournament, false, false}),
                         [](const auto& p) { return std::string(wire::linkOf(p.param.variant).name); });

TEST_P(DiscardsIcon, TakesTapsInAHandAndBetweenHandsAsTheTableWants) {
    const IconBetweenHands& c = GetParam();
    TableFixture t(c.variant);
    t.settle(100);
    t.server(testing::details(c.variant, 6) +
             "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|3:cy:500:1:1:true|4:dev:500:1:1:true!");
    const QString hand =
        QStringLiteral("TOSS|1:7|2:40@2!DEALER|1!HANDID|77!JOKER|31!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    t.server(hand);
    t.settle(t.variant.deal.startDelay + 3000);
    EXPECT_TRUE(iconOpensList(t));
    t.server("ROUNDSTART|10000!");
    EXPECT_EQ(iconOpensList(t), c.atCountdown);
    t.settle(11'000);
    t.server(hand);
    t.settle(t.variant.deal.startDelay + 3000);
    EXPECT_TRUE(iconOpensList(t));
    t.server("TBLINFO|2:asha:500:1:1:true!");
    EXPECT_EQ(iconOpensList(t), c.alone);
}

TEST(DiscardsList, ShowsEachPlayersDiscardsInOrderAndFollowsTheOpenDeck) {
    SixAtDeal t;
    // Turns round the table; the player's own discard is recorded as it goes, and the server's report
    // of it is the same card, shown once.
    t.server("THROWNCARD|1|5!THROWNCARD|3|17!THROWNCARD|4|30!THROWNCARD|6|44!");
    t.model->showDiscardedCards(2, 9);
    t.server("THROWNCARD|2|9!THROWNCARD|1|6!THROWNCARD|1|5!");
    ASSERT_TRUE(t.tap("open_cards"));
    platform::NodeRef panel = t.find("DiscardedCards");
    ASSERT_TRUE(panel.valid());
    t.settle(500);
    EXPECT_EQ(panel.position(), QPointF(150, 125));
    EXPECT_EQ(cardsIn(t, 1), 3);  // a twin discarded twice shows twice
    EXPECT_EQ(cardsIn(t, 2), 1);
    EXPECT_EQ(cardsIn(t, 5), 0);  // listed at Deal tables though away from the table
    EXPECT_EQ(t.find("DiscardedCards/discards1").childAt(1).name(), "C8");
    EXPECT_EQ(t.find("DiscardedCards/discards1").childAt(1).position(), discardPlace(1, 5));
    EXPECT_EQ(t.find("DiscardedCards/discards1").childAt(0).scaleX(), 0.35);
    // An open list follows the next open deck.
    t.server("THROWNCARD|3|18!");
    EXPECT_EQ(cardsIn(t, 3), 1);
    t.server("OPENDECK|18!");
    EXPECT_EQ(cardsIn(t, 3), 2);
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty()) << t.sentSinceJoin().join(' ').toStdString();
    testing_support::shoot(t.display, "discards-six");
    // A second tap takes it away at once.
    ASSERT_TRUE(t.tap("open_cards"));
    EXPECT_FALSE(t.find("DiscardedCards").valid());
}

TEST(DiscardsList, AClosedListMakesNoRowsOnTurnsAndItsOpeningShowsThemAll) {
    SixAtDeal t;
    t.server("THROWNCARD|1|5!THROWNCARD|3|17!OPENDECK|17!");
    EXPECT_EQ(t.view->discards().rows().content().childCount(), 0);
    // Opened, closed and left behind by more turns, it drops its rows until the next opening.
    ASSERT_TRUE(t.tap("open_cards"));
    ASSERT_TRUE(t.tap("open_cards"));
    t.server("THROWNCARD|4|30!OPENDECK|30!");
    EXPECT_EQ(t.view->discards().rows().content().childCount(), 0);
    ASSERT_TRUE(t.tap("open_cards"));
    EXPECT_EQ(cardsIn(t, 1), 1);
    EXPECT_EQ(cardsIn(t, 3), 1);
    EXPECT_EQ(cardsIn(t, 4), 1);
}

TEST(DiscardsList, TheCloseButtonSlidesItOutAndATapMeanwhileBringsItBack) {
    SixAtDeal t;
    ASSERT_TRUE(t.tap("open_cards"));
    t.settle(500);
    ASSERT_TRUE(t.tap("closeDiscardedCards"));
    EXPECT_FALSE(t.view->state().round.openCardListFlag);
    t.settle(499);
    EXPECT_TRUE(t.find("DiscardedCards").valid());
    t.settle(1);
    EXPECT_FALSE(t.find("DiscardedCards").valid());
    ASSERT_TRUE(t.tap("open_cards"));
    t.settle(500);
    ASSERT_TRUE(t.tap("closeDiscardedCards"));
    t.settle(200);
    ASSERT_TRUE(t.tap("open_cards"));
    t.settle(1000);
    ASSERT_TRUE(t.find("DiscardedCards").valid());
    EXPECT_EQ(t.find("DiscardedCards").position(), QPointF(150, 125));
}

TEST(DiscardsList, WhoIsListedAtEachTable) {
    for (const V v : {V::Point, V::Deal, V::Pool, V::Tournament}) {
        SCOPED_TRACE(wire::linkOf(v).name);
        TableFixture t(v);
        t.settle(100);
        t.server(
            QStringLiteral("TABLEDETAILS|6|Ruby|50|2|5|10|900!TBLINFO|1:bob:500:1:1:true|"
                           "2:asha:500:1:1:true|3:cy:500:0:0:false!"));
        t.view->discards().OpenCardList();
        EXPECT_EQ(t.find("DiscardedCards/discards3").valid(), v != V::Point);
        EXPECT_TRUE(t.find("DiscardedCards/discards1").valid());
    }
}

TEST(DiscardsList, TheResultsEmptyAnOpenListAndAReopeningShowsTheFinishedHand) {
    TableFixture t(V::Pool);
    t.server(kSixAtDeal + "THROWNCARD|1|5!THROWNCARD|3|17!");
    t.view->discards().OpenCardList();
    EXPECT_EQ(cardsIn(t, 1), 1);
    t.server("RUMMY|bob|0|50|1,2,3!WINNERPOINT|50|1!");
    EXPECT_TRUE(t.find("DiscardedCards").valid());
    EXPECT_FALSE(t.find("DiscardedCards/discards1").valid());
    t.view->discards().OpenCardList();
    t.view->discards().OpenCardList();
    EXPECT_EQ(cardsIn(t, 3), 1);
}

TEST(DiscardsList, ALongRowWrapsPushesTheNextNameDownAndTheListScrolls) {
    TableFixture t(V::Tournament);
    t.server(
        QStringLiteral("TABLEDETAILS|6|Final|10|3|Diwali Cup|5000|730|101!TBLINFO|"
                       "1:Maharajadhirajaveerendra:500:1:1:true|2:asha:500:1:1:true|3:cy:500:1:1:true|"
                       "4:dev:500:1:1:true|5:Evangelina-Konstantinopoulou:500:1:1:true|6:fay:500:1:1:true!"));
    QString turns;
    for (int n = 0; n < 40; ++n)
        for (int seat : {1, 3, 4, 5, 6})
            turns += QStringLiteral("THROWNCARD|%1|%2!").arg(seat).arg((n * seat * 7) % 52);
    t.server(turns);
    DiscardsList& list = t.view->discards();
    list.OpenCardList();
    t.settle(500);
    platform::NodeRef first = t.find("DiscardedCards/discards1");
    ASSERT_EQ(first.childCount(), 40);
    EXPECT_EQ(first.childAt(30).position(), QPointF(0, 135));
    // The next name stands a line lower than its place in a list that does not wrap.
    const double pitch = resultsLookOf(V::Tournament).discardNamePitch;
    const double next = t.find("DiscardedCards/discards2").y() - first.y();
    EXPECT_EQ(next, pitch + 55);
    testing_support::shoot(t.display, "discards-long");
    // The rows are taller than the panel: a drag up shows the last of them, and no further.
    platform::NodeRef area = list.rows().node();
    const QPointF from = area.toStage({800, 600});
    t.display.press(from);
    t.display.move(area.toStage({800, 500}));
    t.display.move(area.toStage({800, -900}));
    t.display.release(area.toStage({800, -900}));
    t.settle();
    // Six names 120 apart, five rows of two lines: the last row's foot meets the panel's; the rows
    // that no longer lie wholly inside are hidden.
    const double lastFoot = 15 + 5 * pitch + 4 * 55 + 10 + 80 + 55 + 36;
    EXPECT_EQ(list.rows().offset(), 815 - lastFoot);
    EXPECT_TRUE(t.find("DiscardedCards/discards6").parent().visible());
    EXPECT_FALSE(first.parent().visible());
    // The next open deck draws the rows again where the player scrolled them.
    t.server("THROWNCARD|6|3!OPENDECK|3!");
    EXPECT_EQ(list.rows().offset(), 815 - lastFoot);
    EXPECT_EQ(list.rows().content().y(), list.rows().offset());
    // The panel hides the top seats: the strip of their touch areas above its edge takes no taps.
    testing_support::shoot(t.display, "discards-long-scrolled");
}

}  // namespace
}  // namespace table::view

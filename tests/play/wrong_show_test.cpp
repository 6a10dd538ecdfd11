// A wrong show against the stand-in operator, made by taps on the client's real screens: the player
// finishes on a hand that is no show and declares it. The table tells the player the show was wrong,
// and the results show the cards it was judged on at 80 points, not a drop. At a table of two the bot
// left in the hand declares before the results come; at a table of six the hand plays on to its end.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "standin/operator.h"
#include "support/real_client.h"
#include "support/shots.h"
#include "table/rules/card.h"
#include "table/view/view_state.h"

namespace {

using table::view::DecisionState;
using table::view::MsgState;
using testing_support::RealClient;

struct Table {
    const char* name;
    int lobbyRow;  // of the practice Point tables
};
void PrintTo(const Table& t, std::ostream* os) {
    *os << t.name;
}

class WrongShow : public ::testing::TestWithParam<Table> {
  protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(standin.start({}, &error)) << error.toStdString();
        client = std::make_unique<RealClient>(standin.clientSettings(), clock);
        client->shell.MainInit();
        ASSERT_TRUE(client->until([&] { return client->shows("Login_btn"); }));
        client->type("Uname_txt", "asha");
        client->type("Psw_txt", "secret");
        ASSERT_TRUE(client->display.tap("Login_btn"));
        ASSERT_TRUE(client->until([&] { return client->shell.lobbyScreen() && client->shows("row0"); }));
    }

    table::view::Rummy_View* view() const { return client->view(); }
    platform::NodeRef part(const QString& name) const { return client->table()->node().child(name); }
    bool tap(const char* name) { return client->tapIfShown(part(QString::fromLatin1(name))); }
    DecisionState question() const { return view()->panels().decision(); }
    MsgState message() const { return view()->panels().message(); }
    void shoot(const char* what) {
        testing_support::shoot(client->display,
                               QStringLiteral("wrong-show-%1-%2").arg(GetParam().name, what));
    }

    // Opens the practice Point table of the lobby's row, and buys into its first free seat.
    void sitDown() {
        ASSERT_TRUE(client->display.tap(QStringLiteral("PracticeGames")));
        ASSERT_TRUE(client->display.tap(QStringLiteral("PointRummy")));
        client->frame();
        ASSERT_TRUE(client->until([&] { return !client->shows("LoadingAnim") && client->shows("row0"); }));
        client->tapRow(GetParam().lobbyRow);
        ASSERT_TRUE(client->until([&] { return view() && client->table()->model()->getplayerArray(); }));
        client->frame(120);
        bool tapped = false;
        for (int n = 1; n <= 6 && !tapped; ++n)
            if (view()->seats().stateOf(n) == table::view::SeatState::Open)
                tapped = client->tapIfShown(part(QStringLiteral("SeatNo_%1").arg(n)));
        ASSERT_TRUE(tapped);
        ASSERT_TRUE(client->until([&] { return RealClient::shows(part(QStringLiteral("creditOK"))); }));
        platform::TextField(part(QStringLiteral("my_lmt"))).setText(QStringLiteral("200"));
        ASSERT_TRUE(tap("creditOK"));
        ASSERT_TRUE(client->until([&] { return view()->state().seating.MySeatId > 0; }));
    }

    // At the player's turn: takes the closed deck's card, offers the first card of the hand to finish
    // and confirms, then declares the hand as it lies, which the dealt hand never makes a show.
    void declareAsDealt() {
        ASSERT_TRUE(client->until([&] { return view()->state().hand.MyTurnActive; }, 60));
        client->frame(40);
        table::view::Hand& hand = view()->state().hand.cards;
        ASSERT_TRUE(tap("55"));
        ASSERT_TRUE(client->until([&] { return hand.count() == 14; }));
        client->frame(40);
        const QPointF grip = testing_support::grip(*view(), hand.groups.front().front().key);
        client->display.press(grip);
        client->display.release(grip);
        client->frame();
        ASSERT_TRUE(tap("btnFinish"));
        ASSERT_TRUE(client->until([&] { return question() == DecisionState::Finish; }, 2));
        ASSERT_TRUE(tap("btnFinishYes"));
        ASSERT_TRUE(client->until([&] { return RealClient::shows(part("scorepanel/btnDeclare")); }, 3));
        ASSERT_TRUE(tap("scorepanel/btnDeclare"));
        ASSERT_TRUE(client->until([&] { return question() == DecisionState::Declare; }, 2));
        ASSERT_TRUE(tap("DeclareYes"));
    }

    // The results' row of a player.
    platform::NodeRef resultRow(const QString& nick) const {
        const platform::NodeRef panel = part(QStringLiteral("History_MC"));
        for (int i = 0; i < panel.childCount(); ++i) {
            const platform::NodeRef row = panel.childAt(i);
            if (row.name().startsWith(QLatin1String("row")) &&
                row.child(QStringLiteral("name_txt")).text() == nick)
                return row;
        }
        return {};
    }
    static int cardsIn(const platform::NodeRef& row) {
        int cards = 0;
        for (int i = 0; i < row.childCount(); ++i)
            if (const auto card = rules::Card::fromName(row.childAt(i).name().toStdString());
                card && RealClient::shows(row.childAt(i)))
                ++cards;
        return cards;
    }

    platform::Clock clock{platform::Clock::Mode::Manual};
    standin::Operator standin{7, clock};
    std::unique_ptr<RealClient> client;
};

INSTANTIATE_TEST_SUITE_P(Play, WrongShow, ::testing::Values(Table{"two-seats", 0}, Table{"six-seats", 1}),
                         [](const auto& p) {
                             std::string name = p.param.name;
                             std::erase(name, '-');
                             return name;
                         });

TEST_P(WrongShow, TellsThePlayerAndTheResultsShowTheCardsAtEightyPoints) {
    sitDown();
    ASSERT_FALSE(HasFatalFailure());
    declareAsDealt();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(client->until([&] { return message() == MsgState::OwnWrongShow; }, 5));
    client->frame(10);
    shoot("notice");
    ASSERT_TRUE(client->until([&] { return part(QStringLiteral("History_MC")).valid(); }, 90));
    client->frame(60);  // a row's cards a frame at a time
    shoot("results");
    const platform::NodeRef row = resultRow(QStringLiteral("asha"));
    ASSERT_TRUE(row.valid());
    EXPECT_EQ(row.child(QStringLiteral("result_txt")).text(), "LOST");
    EXPECT_EQ(row.child(QStringLiteral("points_txt")).text(), "80");
    EXPECT_FALSE(RealClient::shows(row.child(QStringLiteral("dropped_txt"))));
    EXPECT_EQ(cardsIn(row), 13);
}

}  // namespace

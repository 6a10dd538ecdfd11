// One table driven directly, without sockets: two people who never show run the closed deck dry.
#include <gtest/gtest.h>

#include "game/table.h"
#include "link/frames.h"

namespace standin::game {
namespace {

// A person at the table who keeps what the table says and answers from the test's loop.
struct Ear : Listener {
    std::vector<QStringList> heard;
    std::size_t answered = 0;
    void send(const QString& command) override {
        for (const QStringList& fields : wire::splitCommands(wire::Form::Game, command))
            if (!fields.value(0).isEmpty()) heard.push_back(fields);
    }
};

TEST(TableTest, TwoPeopleWhoNeverShowRunTheClosedDeckDryAndThePileRefillsIt) {
    platform::Clock clock(platform::Clock::Mode::Manual);
    Accounts accounts;
    TableSetup setup;
    setup.id = QStringLiteral("9");
    setup.maxPlayers = 2;
    setup.pointValue = 1;
    setup.minLimit = 80;
    setup.maxLimit = 800;
    Table table(setup, accounts, clock, 3);
    Ear ears[2];
    for (int i = 0; i < 2; ++i) {
        const QString nick = QStringLiteral("p%1").arg(i + 1);
        const QString seat = QString::number(i + 1);
        table.join(&ears[i], nick);
        table.command(&ears[i], {QStringLiteral("SEATRESERVEDREQ"), nick, seat});
        table.command(&ears[i], {QStringLiteral("TAKECREDIT"), setup.id, seat, QStringLiteral("400"),
                                 QStringLiteral("0")});
    }
    // Each picks from the closed deck and gives the card straight back.
    const auto reshuffled = [&] {
        return std::any_of(ears[0].heard.begin(), ears[0].heard.end(),
                           [](const QStringList& f) { return f.value(0) == QLatin1String("RESHUFFLED"); });
    };
    for (int step = 0; step < 20000 && !reshuffled(); ++step) {
        clock.advance(250);
        ASSERT_TRUE(table.cardsConserved());
        for (int i = 0; i < 2; ++i) {
            Ear& ear = ears[i];
            const QString seat = QString::number(i + 1);
            for (; ear.answered < ear.heard.size(); ++ear.answered) {
                const QStringList f = ear.heard[ear.answered];
                if (f.value(0) == QLatin1String("TURN") && f.value(1) == seat)
                    table.command(&ear, {QStringLiteral("REQCARD"), seat, QStringLiteral("C")});
                if (f.value(0) == QLatin1String("RESPCARD") && f.value(1) == seat)
                    table.command(&ear, {QStringLiteral("THROWNCARD"), seat, f.value(3)});
            }
        }
    }
    ASSERT_TRUE(reshuffled());
    const auto& heard = ears[0].heard;
    const auto at = std::find_if(heard.begin(), heard.end(), [](const QStringList& f) {
        return f.value(0) == QLatin1String("RESHUFFLED");
    });
    // The pile keeps only its top card; the rest went under the closed deck, and the picks go on.
    ASSERT_NE(at + 1, heard.end());
    EXPECT_EQ((at + 1)->value(0), QStringLiteral("OPENDECK"));
    EXPECT_EQ((at + 1)->value(1).split(QChar(':')).size(), 1);
    // It comes as the last closed card is taken, so no pick ever finds the deck empty.
    EXPECT_EQ((at - 2)->value(0), QStringLiteral("RESPCARD"));
    EXPECT_TRUE(table.cardsConserved());
    EXPECT_EQ(table.phase(), Phase::Playing);
}

}  // namespace
}  // namespace standin::game

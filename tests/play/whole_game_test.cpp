// A player who only taps and drags plays a whole game on the client's real screens against the stand-in
// operator, run in this process on the client's own manual clock: it logs in, opens a table from the
// lobby, takes a seat (at Point through the buy-in), and at each of its turns picks from the closed deck
// and discards by drag or by the Discard button, now and then moving a card along the hand. The bots
// end the hands. At each turn the hand on screen must be the hand the server holds, and the client
// must never report an error of its own.
#include <gtest/gtest.h>

#include <QtGlobal>

#include <algorithm>
#include <vector>

#include "standin/operator.h"
#include "support/real_client.h"
#include "table/view/view_state.h"

namespace {

using testing_support::RealClient;

// The client's error reports as the stand-in's servers log them.
QStringList& errorReports() {
    static QStringList reports;
    return reports;
}
void catchReports(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && (text.contains(QLatin1String("client error at")) ||
                                 text.contains(QLatin1String("the client reports"))))
        errorReports() << text;
}

struct Play : ::testing::Test {
    void SetUp() override {
        errorReports().clear();
        previous = qInstallMessageHandler(catchReports);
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
    void TearDown() override {
        client.reset();
        qInstallMessageHandler(previous);
    }

    table::view::Rummy_View* view() const { return client->view(); }
    QString tableId() const { return QString::number(client->table()->model()->GetTABLEID()); }

    // Opens the first table of a lobby tab and waits for its seats.
    void openTable(const char* money, const char* tab, int row) {
        ASSERT_TRUE(client->display.tap(QString::fromLatin1(money)));
        ASSERT_TRUE(client->display.tap(QString::fromLatin1(tab)));
        client->frame();
        ASSERT_TRUE(client->until([&] { return !client->shows("LoadingAnim") && client->shows("row0"); }));
        shoot(QStringLiteral("lobby-") + tab);
        client->tapRow(row);
        ASSERT_TRUE(client->until([&] {
            return view() && client->table()->model() && client->table()->model()->getplayerArray();
        }));
        for (int i = 0; i < 120; ++i)
            client->frame();
        shoot(QStringLiteral("table-") + tab);
    }
    // Taps the first free seat; at Point the buy-in dialog opens and takes `buyIn`.
    void takeSeat(const char* buyIn = nullptr) {
        bool tapped = false;
        for (int n = 1; n <= 6 && !tapped; ++n) {
            const QString seat = QStringLiteral("SeatNo_%1").arg(n);
            if (view()->seats().stateOf(n) == table::view::SeatState::Open && client->shows(seat))
                tapped = client->display.tap(seat);
        }
        shoot("seat-tapped");
        ASSERT_TRUE(tapped) << "no free seat";
        for (int i = 0; i < 120; ++i)
            client->frame();
        shoot("seat-asked");
        if (buyIn) {
            ASSERT_TRUE(client->until([&] { return client->shows("creditOK"); }));
            client->type("my_lmt", QString::fromLatin1(buyIn));
            ASSERT_TRUE(client->display.tap("creditOK"));
        }
        ASSERT_TRUE(client->until([&] { return view()->state().seating.MySeatId > 0; }));
    }

    // A picture of the screen for a person to judge, with RUMMY_SHOTS naming the folder.
    void shoot(const QString& name) {
        const QByteArray folder = qgetenv("RUMMY_SHOTS");
        if (!folder.isEmpty()) client->display.grab().save(QString::fromUtf8(folder) + '/' + name + ".png");
    }

    table::view::Hand& hand() { return view()->state().hand.cards; }
    std::vector<int> handOnScreen() {
        std::vector<int> codes;
        for (const auto& g : hand().codes())
            codes.insert(codes.end(), g.begin(), g.end());
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    std::vector<int> handOnServer() {
        std::vector<int> codes = standin.games().handOf(tableId(), "asha").value_or(std::vector<int>{});
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    QPointF grip(table::view::CardKey k) {
        const QRectF box = view()->handView().face(k).stageBounds();
        return {box.left() + 8, box.center().y()};
    }
    void drag(QPointF from, QPointF to) {
        client->display.press(from);
        client->frame();
        client->display.move((from + to) / 2);
        client->display.move(to);
        client->frame();
        client->display.release(to);
        for (int i = 0; i < 12; ++i)
            client->frame();
    }
    table::view::CardKey cardAt(std::size_t i) {
        std::vector<table::view::CardKey> keys;
        for (const auto& g : hand().groups)
            for (const auto& c : g)
                keys.push_back(c.key);
        return keys.at(i % keys.size());
    }
    bool myTurn() { return view() && view()->state().hand.MyTurnActive; }

    // One own turn: the hand is checked, a card is picked from the closed deck, now and then one is moved
    // along the row, and one is discarded, by drag or by button in turn.
    void playTurn() {
        EXPECT_EQ(handOnScreen(), handOnServer()) << "turn " << turns;
        const int before = hand().count();
        const platform::NodeRef closed = client->display.find(QStringLiteral("55"));
        ASSERT_TRUE(closed.valid());
        const QPointF at = closed.stageBounds().center();
        client->display.press(at);
        client->display.release(at);
        if (!client->until([&] { return !myTurn() || hand().count() == before + 1; })) return;
        if (!myTurn()) return;
        for (int i = 0; i < 40; ++i)
            client->frame();  // the picked card lands
        if (turns % 3 == 1) drag(grip(cardAt(turns)), grip(cardAt(turns + 5)));
        const table::view::CardKey out = cardAt(turns * 7 + 3);
        if (turns % 2 == 0) {
            drag(grip(out), view()->layout().child(QStringLiteral("openDeck")).stageBounds().center());
        } else {
            for (table::view::CardKey k : std::vector<table::view::CardKey>(hand().selection)) {
                client->display.press(grip(k));
                client->display.release(grip(k));
                client->frame();
            }
            client->display.press(grip(out));
            client->display.release(grip(out));
            client->frame();
            client->display.tap(QStringLiteral("btnDropCard"));
        }
        client->until([&] { return !myTurn(); });
        ++turns;
    }
    // Plays every own turn until `done`, within `seconds` real ones.
    bool playUntil(const std::function<bool()>& done, int seconds) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < seconds * 1000) {
            if (myTurn())
                playTurn();
            else
                client->frame();
            const bool shown = resultsShown();
            if (shown && !resultsWereShown) {
                ++hands;
                shoot(QStringLiteral("results-%1").arg(hands));
            }
            resultsWereShown = shown;
        }
        return done();
    }
    bool resultsShown() {
        const platform::NodeRef panel = view()->layout().child(QStringLiteral("History_MC"));
        return panel.valid() && panel.visible() && panel.x() > -1000;
    }

    platform::Clock clock{platform::Clock::Mode::Manual};
    standin::Operator standin{7, clock};
    std::unique_ptr<RealClient> client;
    QtMessageHandler previous = nullptr;
    int turns = 0;
    int hands = 0;
    bool resultsWereShown = false;
};

TEST_F(Play, APointHandFromTheBuyInToItsResults) {
    openTable("CashGames", "PointRummy", 0);
    ASSERT_FALSE(HasFatalFailure());
    takeSeat("200");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(playUntil([&] { return resultsShown(); }, 60));
    EXPECT_GT(turns, 0);
    EXPECT_TRUE(errorReports().isEmpty()) << errorReports().join('\n').toStdString();
}

// Deal and Pool against one bot: the game is over when the server lets the player's seat go.
TEST_F(Play, ADealGameOfTwoDeals) {
    openTable("PracticeGames", "DealRummy", 0);
    ASSERT_FALSE(HasFatalFailure());
    takeSeat();
    ASSERT_FALSE(HasFatalFailure());
    const QString id = tableId();
    EXPECT_TRUE(playUntil([&] { return !standin.games().handOf(id, "asha"); }, 60));
    EXPECT_EQ(hands, 2);
    EXPECT_GT(turns, 1);
    EXPECT_TRUE(errorReports().isEmpty()) << errorReports().join('\n').toStdString();
}

TEST_F(Play, APoolGameUntilAPlayerIsOut) {
    openTable("PracticeGames", "PoolRummy101", 1);
    ASSERT_FALSE(HasFatalFailure());
    takeSeat();
    ASSERT_FALSE(HasFatalFailure());
    const QString id = tableId();
    EXPECT_TRUE(playUntil([&] { return !standin.games().handOf(id, "asha"); }, 60));
    EXPECT_GE(hands, 2);
    EXPECT_TRUE(errorReports().isEmpty()) << errorReports().join('\n').toStdString();
}

}  // namespace

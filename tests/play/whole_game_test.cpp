// A player who only taps and drags plays a whole game on the client's real screens against the stand-in
// operator, run in this process on the client's own manual clock: it logs in, opens a table from the
// lobby, takes a seat (at Point through the buy-in), and at each of its turns picks from the closed deck
// and discards by drag or by the Discard button, now and then moving a card along the hand. The bots
// end the hands. At each turn the hand on screen must be the hand the server holds, and the client
// must never report an error of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <vector>

#include "game/arrange.h"
#include "platform/display_renderer.h"
#include "standin/operator.h"
#include "support/real_client.h"
#include "support/shots.h"
#include "table/rules/card.h"
#include "table/rules/wild.h"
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
        standin.games().onTraffic = [this](const QString& line) { transcript << line; };
        ASSERT_TRUE(standin.start({}, &error)) << error.toStdString();
        client = std::make_unique<RealClient>(standin.clientSettings(), clock);
        client->shell.MainInit();
        ASSERT_TRUE(client->until([&] { return client->shows("Login_btn"); }));
        shoot("login");
        client->type("Uname_txt", "asha");
        client->type("Psw_txt", "secret");
        shoot("login-filled");
        ASSERT_TRUE(client->display.tap("Login_btn"));
        ASSERT_TRUE(client->until([&] { return client->shell.lobbyScreen() && client->shows("row0"); }));
        shoot("lobby");
    }
    void TearDown() override {
        client.reset();
        qInstallMessageHandler(previous);
        // The talk at the tables, for comparing one run with the next: RUMMY_TRANSCRIPTS names the folder.
        const QByteArray folder = qgetenv("RUMMY_TRANSCRIPTS");
        if (folder.isEmpty()) return;
        QFile file(QString::fromUtf8(folder) + '/' +
                   QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   ".txt");
        if (file.open(QIODevice::WriteOnly)) file.write((transcript.join('\n') + '\n').toUtf8());
    }

    // The table being played: the first one opened, or the one in front when several are open.
    table::view::Rummy_View* view() const { return client->view(current); }
    QString tableId() const { return QString::number(client->table(current)->model()->GetTABLEID()); }

    // A part of the table being played, which is not always the table in front.
    platform::NodeRef part(const QString& name) const { return client->table(current)->node().child(name); }
    bool partShown(const QString& name) const { return RealClient::shows(part(name)); }
    bool tapPart(const QString& name) { return client->tapIfShown(part(name)); }

    // Opens the first table of a lobby tab and waits for its seats.
    void openTable(const char* money, const char* tab, int row) {
        ASSERT_TRUE(client->display.tap(QString::fromLatin1(money)));
        ASSERT_TRUE(client->display.tap(QString::fromLatin1(tab)));
        client->frame();
        ASSERT_TRUE(client->until([&] { return !client->shows("LoadingAnim") && client->shows("row0"); }));
        shoot(QStringLiteral("lobby-") + tab);
        client->tapRow(row);
        ASSERT_TRUE(client->until([&] {
            return view() && client->table(current)->model() &&
                   client->table(current)->model()->getplayerArray();
        }));
        for (int i = 0; i < 120; ++i)
            client->frame();
        shoot(QStringLiteral("table-") + tab);
        playing = QString::fromLatin1(tab);
    }
    // Taps the first free seat; at Point the buy-in dialog opens and takes `buyIn`.
    void takeSeat(const char* buyIn = nullptr) {
        bool tapped = false;
        for (int n = 1; n <= 6 && !tapped; ++n) {
            const QString seat = QStringLiteral("SeatNo_%1").arg(n);
            if (view()->seats().stateOf(n) == table::view::SeatState::Open) tapped = tapPart(seat);
        }
        shoot("seat-tapped");
        ASSERT_TRUE(tapped) << "no free seat";
        for (int i = 0; i < 120; ++i)
            client->frame();
        shoot("seat-asked");
        if (buyIn) {
            ASSERT_TRUE(client->until([&] { return partShown(QStringLiteral("creditOK")); }));
            platform::TextField(part(QStringLiteral("my_lmt"))).setText(QString::fromLatin1(buyIn));
            ASSERT_TRUE(tapPart(QStringLiteral("creditOK")));
        }
        ASSERT_TRUE(client->until([&] { return view()->state().seating.MySeatId > 0; }));
    }

    void shoot(const QString& name) { testing_support::shoot(client->display, name); }

    table::view::Hand& hand() { return view()->state().hand.cards; }
    std::vector<int> handOnScreen() { return testing_support::sortedCodes(hand()); }
    std::vector<int> handOnServer() {
        return testing_support::sortedCodes(
            standin.games().handOf(tableId(), "asha").value_or(std::vector<int>{}));
    }
    QPointF grip(table::view::CardKey k) { return testing_support::grip(*view(), k); }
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
    table::view::CardKey cardAt(std::size_t i) { return testing_support::cardAt(hand(), i); }
    bool myTurn() { return view() && view()->state().hand.MyTurnActive; }

    // The open card when it joins a meld of the hand and leaves the hand fewer points; never a joker,
    // which the pile gives only as its first card.
    std::optional<int> helpfulOpenCard() {
        const QStringList pile =
            client->table(current)->model()->getopencardINFOArray().value_or(QStringList());
        if (pile.isEmpty()) return std::nullopt;
        const auto card = rules::Card::fromWire(pile.last().toStdString());
        const rules::WildRank wild = view()->state().hand.wild();
        if (!card || rules::isJoker(*card, wild)) return std::nullopt;
        std::vector<int> cards = handOnScreen();
        const int points = standin::game::bestArrangement(cards, wild).points;
        cards.push_back(card->code());
        const standin::game::Arrangement with = standin::game::bestArrangement(cards, wild);
        const bool joins =
            std::find(with.leftovers.begin(), with.leftovers.end(), card->code()) == with.leftovers.end();
        if (!joins || with.points >= points) return std::nullopt;
        return card->code();
    }
    // The card to give up: the highest in no meld that is not a joker nor the card just taken from the
    // pile (-1 for none); failing one, a card by its place in the row.
    table::view::CardKey cardToGiveUp(int taken) {
        const rules::WildRank wild = view()->state().hand.wild();
        for (int code : standin::game::bestArrangement(handOnScreen(), wild).leftovers) {
            if (code == taken || rules::isJoker(*rules::Card::fromCode(code), wild)) continue;
            for (const auto& g : hand().groups)
                for (const auto& c : g)
                    if (c.card.code() == code) return c.key;
        }
        return cardAt(turns * 7 + 3);
    }
    // One own turn: the hand is checked, a card is picked from the open pile when it helps or else from
    // the closed deck, now and then one is moved along the row, and the card the hand needs least is
    // discarded, by drag or by button in turn.
    void playTurn() {
        EXPECT_EQ(handOnScreen(), handOnServer()) << "turn " << turns;
        const int before = hand().count();
        const std::optional<int> open = helpfulOpenCard();
        const auto picked = [&] { return !myTurn() || hand().count() == before + 1; };
        bool fromOpen = false;
        if (open) {
            tapAt(view()->layout().child(QStringLiteral("openDeck")).stageBounds().center());
            fromOpen = client->untilFrames(picked, kAnswerFrames) && myTurn();
            openPicks += fromOpen ? 1 : 0;
        }
        if (!picked()) {
            const platform::NodeRef closed = part(QStringLiteral("55"));
            ASSERT_TRUE(closed.valid());
            tapAt(closed.stageBounds().center());
            if (!client->untilFrames(picked, kAnswerFrames)) return;
        }
        if (!myTurn()) return;
        const int taken = fromOpen ? *open : -1;
        for (int i = 0; i < 40; ++i)
            client->frame();  // the picked card lands
        if (turns == 0) shoot(QStringLiteral("turn-") + playing);
        if (turns % 3 == 1) drag(grip(cardAt(turns)), grip(cardAt(turns + 5)));
        const table::view::CardKey out = cardToGiveUp(taken);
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
            tapPart(QStringLiteral("btnDropCard"));
        }
        client->untilFrames([&] { return !myTurn(); }, kAnswerFrames);
        ++turns;
    }
    void tapAt(QPointF at) {
        client->display.press(at);
        client->display.release(at);
    }
    // Plays every own turn until `done`, within `seconds` real ones.
    bool playUntil(const std::function<bool()>& done, int seconds) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < seconds * 1000) {
            if (myTurn())
                playTurn();
            else
                client->frame(kIdleFrames);
            // A hand is counted as it is dealt: the table clears the hand when the hand is over.
            const bool dealt = hand().count() > 0;
            if (dealt && !handWasDealt) ++hands;
            handWasDealt = dealt;
        }
        return done();
    }
    // The hand's winner has come: the results are shown.
    bool handWon() { return client->table(current)->model()->getwinnerpointINFOArray().has_value(); }

    platform::Clock clock{platform::Clock::Mode::Manual};
    standin::Operator standin{7, clock};
    std::unique_ptr<RealClient> client;
    QtMessageHandler previous = nullptr;
    QStringList transcript;
    std::size_t current = 0;
    // Frames to wait for a move's answer, and frames passed at once while the player has nothing to do.
    static constexpr int kAnswerFrames = 300;
    static constexpr int kIdleFrames = 6;
    int openPicks = 0;
    QString playing;  // the lobby tab of the table being played, for the pictures' names
    int turns = 0;
    int hands = 0;
    bool handWasDealt = false;
};

TEST_F(Play, APointHandFromTheBuyInToItsResults) {
    openTable("CashGames", "PointRummy", 0);
    ASSERT_FALSE(HasFatalFailure());
    takeSeat("200");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(playUntil([&] { return handWon(); }, 60));
    for (int i = 0; i < 60; ++i)
        client->frame();
    shoot("results-PointRummy");
    EXPECT_GT(turns, 0);
    EXPECT_TRUE(errorReports().isEmpty()) << errorReports().join('\n').toStdString();
}

// A small window draws every frame while the two practice Point tables are opened and left by their
// Leave buttons, each in turn and more than once, and then through a whole hand: the renderer must draw
// every state the lobby and the tables pass through.
TEST_F(Play, EveryFrameIsDrawnWhileTablesAreOpenedAndLeftAndAHandIsPlayed) {
    constexpr int kEmulatedGpuSeconds = 240;
    client->drawsEveryFrame = true;
    // A window made as small as this draws the artwork's finest parts a pixel or less across.
    client->display.resize({135, 240});
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        openTable("PracticeGames", "PointRummy", round % 2);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(tapPart(QStringLiteral("leavetabletButton")));
        ASSERT_TRUE(client->until(
            [&] { return view()->panels().decision() == table::view::DecisionState::Leave; }, 2));
        ASSERT_TRUE(tapPart(QStringLiteral("leavetableYes")));
        ASSERT_TRUE(client->until([&] { return client->shell.TableRootArray().empty(); }));
        ASSERT_TRUE(client->until([&] { return client->shows("row0"); }));
    }
    openTable("CashGames", "PointRummy", 0);
    ASSERT_FALSE(HasFatalFailure());
    takeSeat("200");
    ASSERT_FALSE(HasFatalFailure());
    // A GPU without hardware (Mesa's software GL, in a virtual display) draws every sample of every frame
    // on the processor, at several times the software renderer's cost: the same hand takes longer.
    EXPECT_TRUE(playUntil([&] { return handWon(); }, platform::drawnBySoftware() ? 60 : kEmulatedGpuSeconds));
    client->frame(60);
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

// A tournament from the player's registration in the lobby to its win panel: the lobby opens the table
// when it starts, the player is seated there from the first deal, and once the panel is answered and
// the stay at the finished table ends, the player is back in the lobby.
TEST_F(Play, ATournamentFromRegistrationToItsWinPanel) {
    ASSERT_TRUE(client->display.tap(QStringLiteral("Tournaments")));
    client->frame();
    ASSERT_TRUE(client->until([&] { return !client->shows("LoadingAnim") && client->shows("row0"); }));
    shoot("lobby-tournaments");
    client->tapRow(0);
    ASSERT_TRUE(client->until([&] { return client->shows("TourneyRegisterBtn"); }));
    ASSERT_TRUE(client->display.tap(QStringLiteral("TourneyRegisterBtn")));
    ASSERT_TRUE(client->until([&] { return client->shows("TRegisterYes"); }));
    shoot("tournament-register");
    ASSERT_TRUE(client->display.tap(QStringLiteral("TRegisterYes")));
    ASSERT_TRUE(client->until([&] { return view() && view()->state().seating.MySeatId > 0; }, 30));
    shoot("tournament-table");
    ASSERT_TRUE(playUntil([&] { return partShown(QStringLiteral("ShowwinnerDR/Yes_btn")); }, 60));
    EXPECT_GE(hands, 2);
    client->frame(30);
    shoot("tournament-win-panel");
    EXPECT_FALSE(part(QStringLiteral("ShowwinnerDR/won_txt")).text().isEmpty());
    ASSERT_TRUE(tapPart(QStringLiteral("ShowwinnerDR/Yes_btn")));
    client->frame();
    EXPECT_FALSE(partShown(QStringLiteral("ShowwinnerDR")));
    ASSERT_TRUE(client->untilFrames([&] { return !client->table(); }, 30 * platform::kFramesPerSecond));
    EXPECT_TRUE(client->until([&] { return client->shows("Tournaments"); }));
    shoot("tournament-back-in-lobby");
    EXPECT_TRUE(errorReports().isEmpty()) << errorReports().join('\n').toStdString();
}

// Three tables at once, Point, Deal and Pool, each opened from the lobby: the player goes to whichever
// table wants a move through the active-tables switcher, until each has finished its game.
TEST_F(Play, ThreeTablesAtOnce) {
    struct Opening {
        const char* money;
        const char* tab;
        int row;
        const char* buyIn;
    };
    const Opening openings[] = {{"CashGames", "PointRummy", 0, "200"},
                                {"PracticeGames", "DealRummy", 0, nullptr},
                                {"PracticeGames", "PoolRummy101", 1, nullptr}};
    QStringList ids;
    for (const Opening& o : openings) {
        if (current > 0) {
            ASSERT_TRUE(client->display.tap(QStringLiteral("lobbyBtn")));
            ASSERT_TRUE(client->until([&] { return client->shows("PointRummy"); }));
        }
        openTable(o.money, o.tab, o.row);
        ASSERT_FALSE(HasFatalFailure());
        takeSeat(o.buyIn);
        ASSERT_FALSE(HasFatalFailure());
        ids << tableId();
        ++current;
    }
    shoot("switcher-three-tables");
    ASSERT_TRUE(client->display.tap(QStringLiteral("lobbyBtn")));
    ASSERT_TRUE(client->until([&] { return client->shows("PointRummy"); }));
    ASSERT_TRUE(client->display.tap(QStringLiteral("ActiveTables")));
    client->frame();
    shoot("switcher-three-tables-lobby");
    ASSERT_TRUE(client->display.tap(QStringLiteral("active3")));
    client->frame();
    // Point is done at its hand's results, Deal and Pool when their game lets the player's seat go.
    bool done[3] = {false, false, false};
    std::size_t inFront = 2;
    QElapsedTimer t;
    t.start();
    bool idle = false;
    while (!(done[0] && done[1] && done[2]) && t.elapsed() < 90000) {
        client->frame(idle ? kIdleFrames : 1);
        idle = true;
        for (std::size_t k = 0; k < 3; ++k) {
            current = k;
            if (k == 0 && handWon()) done[0] = true;
            if (k > 0 && !standin.games().handOf(ids[static_cast<int>(k)], "asha")) done[k] = true;
            if (done[k] || !myTurn()) continue;
            if (k != inFront) {
                ASSERT_TRUE(client->display.tap(QStringLiteral("active%1").arg(k + 1)));
                client->frame();
                inFront = k;
            }
            playTurn();
            idle = false;
        }
    }
    EXPECT_TRUE(done[0] && done[1] && done[2]) << done[0] << done[1] << done[2];
    EXPECT_GT(turns, 3);
    // Now and then the open card helps, and the player takes it.
    EXPECT_GT(openPicks, 0);
    EXPECT_TRUE(errorReports().isEmpty()) << errorReports().join('\n').toStdString();
}

}  // namespace

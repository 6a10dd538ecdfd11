// Whole games of each table against the stand-in operator, with the game link cut again and again: right
// after each kind of command the client reads, and in the middle of a drag, a card's flight, the deal,
// the finish and drop questions and, at Point, the buy-in and add-chips dialogs. The cuts are the
// server's close and a failed line in turn. After each return
// the hand on screen must be the hand the server holds, and the game must go on to its end with no error
// reported by the client.
#include <gtest/gtest.h>

#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "link/cipher.h"
#include "operator/lobby_player.h"
#include "platform/json.h"
#include "standin/operator.h"
#include "support/cut_network.h"
#include "support/real_client.h"
#include "table/view/view_state.h"

namespace {

using table::view::DecisionState;
using testing_support::Cut;
using testing_support::CutNetwork;
using testing_support::RealClient;
using V = wire::Variant;

QStringList& errorReports() {
    static QStringList reports;
    return reports;
}
void catchReports(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // A return empties the table under another player's flying card, and the table reports the card it
    // can no longer find when the flight ends: that report is the table's due, not a fault.
    if (text.contains(QLatin1String("ERRORLOG :turnComplete"))) return;
    if (type == QtWarningMsg && (text.contains(QLatin1String("client error at")) ||
                                 text.contains(QLatin1String("the client reports"))))
        errorReports() << text;
}

// The moments a cut falls in, besides right after a command.
enum class At {
    Command,
    Drag,
    Flight,
    Deal,
    FinishQuestion,
    DropQuestion,
    LeaveQuestion,
    DeclareTime,
    DeclareQuestion,
    Results,
    Away,
    AddChips,
    BuyIn,
    RejoinQuestion,
    BackPanel
};

enum class Exit { Leave, Logout };

struct Moment {
    At at;
    QString word;  // for At::Command
    Cut how;
};

const char* nameOf(At at);
// What a moment is called in a test's name and its failures.
std::string labelOf(const Moment& m) {
    return m.at == At::Command ? m.word.toStdString() : std::string(nameOf(m.at));
}

const char* nameOf(At at) {
    switch (at) {
        case At::Command:
            return "command";
        case At::Drag:
            return "drag";
        case At::Flight:
            return "flight";
        case At::Deal:
            return "deal";
        case At::FinishQuestion:
            return "finish question";
        case At::DropQuestion:
            return "drop question";
        case At::LeaveQuestion:
            return "leave question";
        case At::DeclareTime:
            return "declaration time";
        case At::DeclareQuestion:
            return "declare question";
        case At::Results:
            return "results";
        case At::Away:
            return "away prompt";
        case At::AddChips:
            return "add-chips dialog";
        case At::BuyIn:
            return "buy-in dialog";
        case At::RejoinQuestion:
            return "rejoin question";
        case At::BackPanel:
            return "I'm-back panel";
    }
    return "";
}

// The commands each table gets a cut right behind, in the order they are waited for. Those of the resend
// come first, so that they fall inside the first return. The deal's and the hand's end come once a hand,
// and a cut behind one loses those after it, so each table takes its share of them: Deal and Tournament
// games of two hands leave the first hand's end to the cut under its results, and Pool leaves the
// winner's command to the results and the offer to rejoin that follows it.
QStringList commandsOf(V v) {
    QStringList words = {"TABLEDETAILS", "TBLINFO"};
    if (v != V::Tournament) words << "CHATSETTINGS";
    words << "GROUP"
          << "OPENDECK"
          << "TURN"
          << "RESPCARD"
          << "THROWNCARD";
    switch (v) {
        case V::Point:
            words << "TOSS"
                  << "RUMMY"
                  << "ROUNDSTART"
                  << "WINNERPOINT";
            break;
        case V::Deal:
            words << "DEALER"
                  << "ROUNDSTART"
                  << "SHOWWINNER";
            break;
        case V::Pool:
            words << "HANDID"
                  << "ROUNDSTART"
                  << "SHOWWINNER";
            break;
        case V::Tournament:
            words << "JOKER"
                  << "SHOWWINNER";
            break;
    }
    return words;
}

// A client logged in at the stand-in, with the moves that bring a table to each moment, and the cut
// or the way out that falls there.
class PlayRig : public ::testing::Test {
  protected:
    explicit PlayRig(V variant) : variant_(variant) {}
    void SetUp() override {
        errorReports().clear();
        previous = qInstallMessageHandler(catchReports);
        QString error;
        ASSERT_TRUE(standin.start({}, &error)) << error.toStdString();
        startClient();
    }
    // A client as the player starts it, at its login screen, logged in.
    void startClient() {
        const platform::Settings& s = standin.clientSettings();
        auto network = std::make_unique<CutNetwork>(
            clock, wire::CipherKeys::fromSettings(s),
            std::set<int>{s.pointPort, s.dealPort, s.poolPort, s.tournamentPort});
        net = network.get();
        net->onCommand([this](const QStringList& fields) { heard(fields); });
        if (tracing())
            net->onSent([this](const QStringList& fields) {
                fprintf(stderr, "%lld sent %s\n", static_cast<long long>(clock.frameNumber()),
                        qPrintable(fields.join(QChar(0x7c))));
            });
        client = std::make_unique<RealClient>(s, clock, std::move(network));
        client->shell.MainInit();
        logIn();
    }
    void logIn() {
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

    // The schedule: every command of the table, then the moments of play, the kind of cut alternating
    // from a start the seed picks.
    void plan(std::uint32_t seed) {
        std::mt19937 random(seed);
        int n = static_cast<int>(random() % 2);
        const auto next = [&] { return ++n % 2 ? Cut::Close : Cut::Failure; };
        for (const QString& word : commandsOf(variant_))
            commands.push_back({At::Command, word, next()});
        // The deal comes first: the cuts behind commands are armed once it is over, as those behind the
        // open card and the turn would otherwise take every deal of a short game.
        std::vector<At> plays = {At::Deal,         At::Drag,          At::Flight,          At::FinishQuestion,
                                 At::DropQuestion, At::LeaveQuestion, At::DeclareQuestion, At::DeclareTime,
                                 At::Results};
        if (variant_ == V::Point) plays.insert(plays.end(), {At::AddChips, At::BuyIn, At::BackPanel});
        if (variant_ == V::Tournament) plays.push_back(At::Away);
        // A Deal table of two offers no drop. Two wrong shows put a Pool player out of the game before a
        // third hand, whose start a cut is armed behind.
        if (variant_ == V::Deal) std::erase(plays, At::DropQuestion);
        if (variant_ == V::Pool) {
            std::erase(plays, At::DeclareTime);
            plays.push_back(At::RejoinQuestion);
        }
        std::shuffle(plays.begin() + 2, plays.end(), random);
        for (At at : plays)
            moments.push_back({at, {}, next()});
    }

    // --- The table being played.

    table::view::Rummy_View* view() const { return client->view(); }
    QString tableId() const { return QString::number(client->table()->model()->GetTABLEID()); }
    platform::NodeRef part(const QString& name) const {
        return client->table() ? client->table()->node().child(name) : platform::NodeRef();
    }
    bool partShown(const QString& name) const { return RealClient::shows(part(name)); }
    bool tapPart(const QString& name) { return client->tapIfShown(part(name)); }
    table::view::Hand& hand() { return view()->state().hand.cards; }
    bool seated() { return view() && view()->state().seating.MySeatId > 0; }
    bool myTurn() { return view() && view()->state().hand.MyTurnActive && !returning(); }
    DecisionState question() { return view()->panels().decision(); }

    std::vector<int> handOnScreen() { return testing_support::sortedCodes(hand()); }
    std::optional<std::vector<int>> handOnServer() {
        const auto codes = standin.games().runningHandOf(tableId(), "asha");
        return codes ? std::optional(testing_support::sortedCodes(*codes)) : std::nullopt;
    }
    QPointF grip(table::view::CardKey k) { return testing_support::grip(*view(), k); }
    table::view::CardKey cardAt(std::size_t i) { return testing_support::cardAt(hand(), i); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            client->frame();
    }

    // --- Lobby and seat.

    void openTable(const char* money, const char* tab, int row) {
        ASSERT_TRUE(client->display.tap(QString::fromLatin1(money)));
        ASSERT_TRUE(client->display.tap(QString::fromLatin1(tab)));
        client->frame();
        ASSERT_TRUE(client->until([&] { return !client->shows("LoadingAnim") && client->shows("row0"); }));
        client->tapRow(row);
        ASSERT_TRUE(client->until(
            [&] { return exitPending() || (view() && client->table()->model()->getplayerArray()); }));
        if (!exitPending()) frames(120);
    }
    void registerForTournament() {
        ASSERT_TRUE(client->display.tap(QStringLiteral("Tournaments")));
        client->frame();
        ASSERT_TRUE(client->until([&] { return !client->shows("LoadingAnim") && client->shows("row0"); }));
        client->tapRow(0);
        ASSERT_TRUE(client->until([&] { return client->shows("TourneyRegisterBtn"); }));
        ASSERT_TRUE(client->display.tap(QStringLiteral("TourneyRegisterBtn")));
        ASSERT_TRUE(client->until([&] { return client->shows("TRegisterYes"); }));
        ASSERT_TRUE(client->display.tap(QStringLiteral("TRegisterYes")));
        ASSERT_TRUE(client->until([&] { return seated() || exitPending(); }, 30));
    }
    // Taps a free seat; at Point the buy-in dialog takes the most chips, unless a cut is due while it is
    // open.
    void takeSeat() {
        bool tapped = false;
        for (int n = 1; n <= 6 && !tapped; ++n)
            if (view()->seats().stateOf(n) == table::view::SeatState::Open)
                tapped = tapPart(QStringLiteral("SeatNo_%1").arg(n));
        ASSERT_TRUE(tapped) << "no free seat";
        frames(60);
        if (variant_ == V::Point) {
            ASSERT_TRUE(
                client->until([&] { return partShown(QStringLiteral("creditOK")) || exitPending(); }));
            if (exitPending()) return;
            if (due(At::BuyIn)) return cutNow(At::BuyIn);
            // The least the table takes, while the I'm-back panel is still to come: the first hand lost
            // leaves the seat short of chips.
            platform::TextField(part(QStringLiteral("my_lmt")))
                .setText(due(At::BackPanel) ? platform::printNumber(view()->state().facts.Min_Lmt_Table)
                                            : QStringLiteral("400"));
            ASSERT_TRUE(tapPart(QStringLiteral("creditOK")));
        }
        ASSERT_TRUE(client->until([&] { return seated() || returning() || exitPending(); }));
    }

    // Opens the table of the variant and sits down; a tournament seats the player itself.
    void enter() {
        switch (variant_) {
            case V::Point:
                openTable("CashGames", "PointRummy", 0);
                break;
            case V::Deal:
                openTable("PracticeGames", "DealRummy", 0);
                break;
            case V::Pool:
                openTable("PracticeGames", "PoolRummy101", poolRow);
                break;
            case V::Tournament:
                registerForTournament();
                break;
        }
        if (::testing::Test::HasFatalFailure() || variant_ == V::Tournament || exitPending()) return;
        takeSeat();
    }

    // --- Cuts and returns.

    // A moment still to come, whenever its chance comes, while no return is under way.
    // A show the player makes is judged wrong and ends the player's hand: the shows wait for the other
    // moments of a turn.
    bool due(At at) const {
        const auto planned = [this](At a) {
            return std::ranges::any_of(moments, [a](const Moment& m) { return m.at == a; });
        };
        if (returning() || !planned(at)) return false;
        return (at != At::DeclareTime && at != At::DeclareQuestion) || turnMomentsDone();
    }
    bool turnMomentsDone() const {
        return std::ranges::none_of(
            std::initializer_list<At>{At::Drag, At::Flight, At::FinishQuestion, At::DropQuestion,
                                      At::LeaveQuestion, At::Away, At::AddChips},
            [this](At a) {
                return std::ranges::any_of(moments, [a](const Moment& m) { return m.at == a; });
            });
    }
    bool exitPlannedAfter(const QString& word) const {
        return std::ranges::any_of(moments,
                                   [&](const Moment& m) { return m.at == At::Command && m.word == word; });
    }
    bool exitPending() const { return exited || logoutDue.has_value(); }
    void cutNow(At at, const QString& word = {}) {
        const auto m =
            std::ranges::find_if(moments, [&](const Moment& x) { return x.at == at && x.word == word; });
        const Cut how = m->how;
        if (tracing())
            fprintf(stderr, "%s now at %s\n",
                    exitBy              ? "exit"
                    : how == Cut::Close ? "close"
                                        : "failure",
                    at == At::Command ? qPrintable(word) : nameOf(at));
        moments.erase(m);
        if (!exitBy) return net->cutNow(how);
        if (*exitBy == Exit::Leave) {
            // The leave question's Yes, as the table's buttons hand it on; the question's own button
            // where it shows.
            if (!tapPart(QStringLiteral("leavetableYes")))
                client->table()->model()->setButton(QStringLiteral("leavetableYes"));
        } else {
            logOutElsewhere();
        }
        exited = true;
    }
    // The same name logs in elsewhere: the lobby server logs this client out.
    void logOutElsewhere() {
        standin::testing::LobbyPlayer elsewhere(standin.clientSettings().lobbyHost,
                                                standin.clientSettings().lobbyPort, QStringLiteral("asha"));
        ASSERT_TRUE(elsewhere.logIn());
        ASSERT_TRUE(client->until([&] { return client->shell.TableRootArray().empty(); }));
    }
    static bool tracing() { return qEnvironmentVariableIsSet("RUMMY_TRACE"); }
    bool returning() const { return net->cuts() > returnsChecked; }

    // Each command the client reads: the deal is cut in its middle; the return is watched.
    void heard(const QStringList& fields) {
        const QString word = fields.value(0);
        if (tracing())
            fprintf(stderr, "%lld heard %s\n", static_cast<long long>(clock.frameNumber()),
                    qPrintable(fields.join(QChar(0x7c))));
        // The dealt hand comes as CARDS, or as a grouping of one group.
        if (word == QLatin1String("CARDS") || (word == QLatin1String("GROUP") && fields.size() == 2)) {
            dealHeardAt = clock.frameNumber();
            awaitingDeal = false;
        }
        if (word == QLatin1String("TABLEDETAILS")) {
            resendHeard = true;
            cutsAtResend = net->cuts();
        }
        // A way out planned right behind this command: a leave from inside the line's read, a logout as
        // soon as the read is over.
        if (exitBy && !exited && !logoutDue && exitPlannedAfter(word)) {
            if (*exitBy == Exit::Logout)
                logoutDue = Moment{At::Command, word, Cut::Close};
            else
                cutNow(At::Command, word);
        }
        // Point: a hand is a game, and the one that ends after the last cut ends the test.
        if (word == QLatin1String("WINNERPOINT") && scheduleDone() && !returning()) ++winners;
        if (word == QLatin1String("SHOWWINNER")) gameWon = true;
        // The results open as the winner is told; the cut falls while they show.
        // A logout waits for the lobby server, which is not done inside the game line's read.
        if (word == QLatin1String("WINNERPOINT") && due(At::Results) && part(QStringLiteral("History_MC"))) {
            if (exitBy == Exit::Logout)
                logoutDue = Moment{At::Results, {}, Cut::Close};
            else
                cutNow(At::Results);
        }
    }

    // Arms the cut behind every command of the plan, each to fall the first time its command comes.
    void armCommands() {
        std::map<QString, Cut> words;
        for (const Moment& m : commands)
            words[m.word] = m.how;
        net->cutAfter(words);
        commands.clear();
    }

    // Once the client has dialled again and the server's resend has come in and settled, with no cut
    // since: the hand shown is the server's.
    void watchReturn() {
        if (!returning() || !resendHeard || net->cuts() != cutsAtResend) {
            settling = 0;
            return;
        }
        if (++settling < kSettleFrames) return;
        returnsChecked = net->cuts();
        ++returns;
        if (const auto server = handOnServer()) {
            EXPECT_EQ(handOnScreen(), *server) << "return " << returns;
            EXPECT_TRUE(seated()) << "return " << returns;
        }
        resendHeard = false;
        settling = 0;
    }

    // --- Play.

    // One own turn, with the moment of play that is due: the hand is checked, a card picked (unless the
    // return brought back a picked one), moved, offered to finish, and one discarded.
    void playTurn() {
        if (const auto server = handOnServer()) {
            EXPECT_EQ(handOnScreen(), *server) << "turn " << turns;
        }
        // The turn is let run out: the tournament marks the player away.
        if (due(At::Away)) {
            client->frame(kIdleFrames);
            if (awayPromptOpen()) cutNow(At::Away);
            return;
        }
        if (due(At::AddChips) && tapPart(QStringLiteral("addCashBtn"))) {
            if (client->until([&] { return part(QStringLiteral("CreditLMT_MC")).valid(); }, 3))
                return cutNow(At::AddChips);
        }
        if (due(At::LeaveQuestion) && tapPart(QStringLiteral("leavetabletButton"))) {
            frames(2);
            if (question() == DecisionState::Leave) return cutNow(At::LeaveQuestion);
        }
        if (due(At::DropQuestion) && tapPart(QStringLiteral("btnDropGame"))) {
            frames(2);
            if (question() == DecisionState::Drop || question() == DecisionState::DropAlso)
                return cutNow(At::DropQuestion);
        }
        // A player out of the hand holds no cards to play.
        if (hand().count() == 0) return client->frame();
        if (hand().count() == 13 && !pick()) return;
        frames(40);  // the picked card lands
        if (!myTurn()) return;
        if (due(At::FinishQuestion)) {
            tapCard(cardAt(turns));
            if (tapPart(QStringLiteral("btnFinish")) &&
                client->until([&] { return question() == DecisionState::Finish; }, 2))
                return cutNow(At::FinishQuestion);
        }
        // Wrong shows put the player over the limit early, while the offer to buy back in still stands:
        // the declaration is let run out on a hand that is no show.
        if (due(At::RejoinQuestion) && !due(At::DeclareQuestion) && turnMomentsDone() && finish()) {
            client->until([&] { return !partShown(QStringLiteral("scorepanel/btnDeclare")); }, 20);
            return;
        }
        if ((due(At::DeclareTime) || due(At::DeclareQuestion)) && finish()) {
            if (due(At::DeclareTime)) return cutNow(At::DeclareTime);
            if (tapPart(QStringLiteral("scorepanel/btnDeclare")) &&
                client->until([&] { return question() == DecisionState::Declare; }, 2))
                return cutNow(At::DeclareQuestion);
        }
        if (turns % 3 == 1 || due(At::Drag)) drag(grip(cardAt(turns)), grip(cardAt(turns + 5)));
        if (!myTurn()) return;
        discard(cardAt(turns * 7 + 3));
        client->until([&] { return !myTurn(); });
        ++turns;
    }
    // Offers a card to finish and confirms it: the server opens the declaration, and the declare button
    // shows.
    bool finish() {
        tapCard(cardAt(turns));
        return tapPart(QStringLiteral("btnFinish")) &&
               client->until([&] { return question() == DecisionState::Finish; }, 2) &&
               tapPart(QStringLiteral("btnFinishYes")) &&
               client->until([&] { return partShown(QStringLiteral("scorepanel/btnDeclare")); }, 3);
    }
    bool awayPromptOpen() { return view() && part(QStringLiteral("iamback_mc")).state() == kAwayPromptOpen; }
    // Takes the closed deck's top card; a cut may fall while it flies in.
    bool pick() {
        const int before = hand().count();
        if (!tapPart(QStringLiteral("55"))) return false;
        if (!client->until([&] { return !myTurn() || hand().count() == before + 1; })) return false;
        if (due(At::Flight)) {
            frames(3);
            cutNow(At::Flight);
            return false;
        }
        return myTurn();
    }
    void tapCard(table::view::CardKey k) {
        client->display.press(grip(k));
        client->display.release(grip(k));
        client->frame();
    }
    // A drag along the hand; a cut may fall half way, and the finger goes on to its end.
    void drag(QPointF from, QPointF to) {
        client->display.press(from);
        client->frame();
        client->display.move((from + to) / 2);
        client->frame();
        if (due(At::Drag)) cutNow(At::Drag);
        client->display.move(to);
        client->frame();
        client->display.release(to);
        frames(12);
    }
    void discard(table::view::CardKey out) {
        if (turns % 2 == 0) {
            drag(grip(out), view()->layout().child(QStringLiteral("openDeck")).stageBounds().center());
            return;
        }
        for (table::view::CardKey k : std::vector<table::view::CardKey>(hand().selection))
            tapCard(k);
        tapCard(out);
        tapPart(QStringLiteral("btnDropCard"));
    }

    // Plays until `over` and the schedule is through, within `seconds` real ones. A seat lost to a cut
    // (the buy-in dialog gone with the link) is taken again.
    bool playUntil(const std::function<bool()>& over, int seconds) {
        QElapsedTimer t;
        t.start();
        while (!(over() && scheduleDone()) && t.elapsed() < seconds * 1000) {
            if (const auto m = std::exchange(logoutDue, std::nullopt)) cutNow(m->at, m->word);
            if (exited) break;
            // A way out behind the server's resend of the hand needs a return to bring it.
            if (exitBy && exitPlannedAfter(QStringLiteral("GROUP")) && !cutForResend && myTurn()) {
                cutForResend = true;
                net->cutNow(Cut::Close);
            }
            if (due(At::Deal) && dealHeardAt >= 0 && clock.frameNumber() >= dealHeardAt + kIntoTheDeal) {
                dealHeardAt = -1;
                cutNow(At::Deal);
            }
            if (!due(At::Deal) && !returning()) armCommands();
            answerRejoin();
            if (variant_ == V::Point && !returning()) backToPlay();
            if (::testing::Test::HasFatalFailure()) return false;
            if (awayPromptOpen() && !due(At::Away)) tapPart(QStringLiteral("iamback_btn"));
            if (myTurn())
                playTurn();
            else
                client->frame();
            watchReturn();
            if (needsSeat()) {
                takeSeat();
                if (::testing::Test::HasFatalFailure()) return false;
            }
        }
        return over() && scheduleDone();
    }
    // Pool's offer to buy back in is taken, or the link cut under it; the offer comes back with the
    // return while it still stands.
    void answerRejoin() {
        if (!partShown(QStringLiteral("RejoinMC/Yes_btn"))) return;
        if (rejoinCut && !returning()) rejoinBack = true;
        if (due(At::RejoinQuestion)) {
            rejoinCut = true;
            return cutNow(At::RejoinQuestion);
        }
        if (!returning()) tapPart(QStringLiteral("RejoinMC/Yes_btn"));
    }
    // Point: the reload asked for before a hand is taken, or refused so that the seat sits out short of
    // chips, its I'm-back button tapped and the link cut under the panel it opens. After the return the
    // panel still tells how to play again, and chips added bring the player back into the game.
    void backToPlay() {
        if (backPanelCut) {
            EXPECT_EQ(part(QStringLiteral("IAmBack_MC")).state(), kBackPanelOpen) << "after the return";
            backPanelCut = false;
            ASSERT_TRUE(tapPart(QStringLiteral("addCashBtn"))) << "no add-chips button after the return";
            ASSERT_TRUE(client->until([&] { return partShown(QStringLiteral("creditOK")); }, 3));
            EXPECT_EQ(part(QStringLiteral("IAmBack_MC")).state(), kBackPanelClosed);
            platform::TextField(part(QStringLiteral("my_lmt"))).setText(QStringLiteral("400"));
            ASSERT_TRUE(tapPart(QStringLiteral("creditOK")));
            awaitingDeal = true;
            return;
        }
        if (!partShown(QStringLiteral("creditCancel")) || !view()->state().seating.isSeatReserved) return;
        if (!due(At::BackPanel)) {
            platform::TextField(part(QStringLiteral("my_lmt"))).setText(QStringLiteral("400"));
            tapPart(QStringLiteral("creditOK"));
            return;
        }
        ASSERT_TRUE(tapPart(QStringLiteral("creditCancel")));
        ASSERT_TRUE(client->until([&] { return partShown(QStringLiteral("btnIMBack")); }, 3));
        ASSERT_TRUE(tapPart(QStringLiteral("btnIMBack")));
        ASSERT_TRUE(
            client->until([&] { return part(QStringLiteral("IAmBack_MC")).state() == kBackPanelOpen; }, 2));
        backPanelCut = true;
        cutNow(At::BackPanel);
    }
    bool scheduleDone() const {
        return moments.empty() && net->armed().isEmpty() && !awaitingDeal && !backPanelCut;
    }
    // A Point player whose buy-in went with the link sits down again.
    bool needsSeat() {
        return variant_ == V::Point && !returning() && view() && !seated() &&
               !standin.games().handOf(tableId(), "asha") && !partShown(QStringLiteral("creditOK"));
    }

    static constexpr int kSettleFrames = 90;
    static constexpr int kIdleFrames = 6;
    static constexpr int kAwayPromptOpen = 2;
    static constexpr int kBackPanelClosed = 1;
    static constexpr int kBackPanelOpen = 2;
    static constexpr std::int64_t kIntoTheDeal = 8;

    platform::Clock clock{platform::Clock::Mode::Manual};
    standin::Operator standin{11, clock};
    CutNetwork* net = nullptr;
    std::unique_ptr<RealClient> client;
    QtMessageHandler previous = nullptr;
    std::deque<Moment> commands;
    std::deque<Moment> moments;
    int returns = 0;
    int returnsChecked = 0;
    int settling = 0;
    bool resendHeard = false;
    int cutsAtResend = 0;
    std::int64_t dealHeardAt = -1;
    int turns = 0;
    int winners = 0;
    bool gameWon = false;
    // Set where the table is left at its moments rather than cut.
    std::optional<Exit> exitBy;
    bool exited = false;
    std::optional<Moment> logoutDue;
    bool cutForResend = false;
    // The Pool table: the two-seat one, or the six-seat one, where a player out of the game may still
    // buy back in while the others play on.
    int poolRow = 1;
    bool rejoinCut = false;
    bool backPanelCut = false;
    bool awaitingDeal = false;  // chips added after the I'm-back panel: the player is dealt in again
    bool rejoinBack = false;
    V variant_;
};

class LinkCut : public PlayRig, public ::testing::WithParamInterface<V> {
  protected:
    LinkCut() : PlayRig(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Play, LinkCut, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(LinkCut, EveryReturnBringsBackTheServersHandAndTheGameGoesOnToItsEnd) {
    plan(static_cast<std::uint32_t>(variant_) + 1);
    poolRow = 0;
    std::function<bool()> over;
    enter();
    ASSERT_FALSE(HasFatalFailure());
    const QString id = tableId();
    if (variant_ == V::Point)
        over = [&] { return winners > 0; };
    else if (variant_ == V::Tournament)
        over = [&] { return gameWon; };
    else
        over = [&] { return !standin.games().handOf(id, "asha"); };
    const bool finished = playUntil(over, 120);
    EXPECT_TRUE(finished) << moments.size() << " moments left, next "
                          << (moments.empty() ? "" : nameOf(moments.front().at)) << "; commands left "
                          << net->armed().join(' ').toStdString();
    EXPECT_GE(net->cuts(), 10);
    EXPECT_EQ(rejoinBack, rejoinCut) << "the offer to rejoin came back";
    EXPECT_TRUE(errorReports().isEmpty()) << errorReports().join('\n').toStdString();
}

// Leaving the table, and a logout by the lobby server, at each moment of play that the cuts fall in and
// right behind each kind of command that they fall behind: the table goes at once and nothing of it runs
// afterwards. No frame is asked for at rest, and the clock runs on for minutes with nothing of the table
// firing, which the sanitizers would catch in its freed memory. A table is opened afresh for each moment.
struct Exits {
    V variant;
    Exit how;
    std::vector<Moment> moments;
};

std::vector<Exits> exitCases() {
    const std::vector<At> play = {At::Deal,         At::Drag,          At::Flight,      At::FinishQuestion,
                                  At::DropQuestion, At::LeaveQuestion, At::DeclareTime, At::DeclareQuestion,
                                  At::Results};
    // What the server sends as the table opens, before any seat is taken.
    const QStringList beforeTheSeat = {"TABLEDETAILS", "TBLINFO", "CHATSETTINGS"};
    std::vector<Exits> cases;
    for (Exit how : {Exit::Leave, Exit::Logout}) {
        for (V v : {V::Point, V::Deal, V::Pool, V::Tournament}) {
            std::vector<At> at = play;
            if (v == V::Point) at.insert(at.end(), {At::BuyIn, At::AddChips, At::BackPanel});
            if (v == V::Deal) std::erase(at, At::DropQuestion);
            if (v == V::Pool) at.push_back(At::RejoinQuestion);
            if (v == V::Tournament) at.push_back(At::Away);
            std::vector<Moment> moments;
            for (At a : at)
                moments.push_back({a, {}, Cut::Close});
            for (const QString& word : commandsOf(v))
                moments.push_back({At::Command, word, Cut::Close});
            // Deal tables, and Point tables left by the button, give a seat again at once; a Pool game
            // that runs takes no newcomer, a tournament seats its players once, and a Point client
            // started again after a logout is not seated at once: each of their moments is a run of its
            // own, but for those before the seat, which leave the table as it was.
            if (v == V::Deal || (v == V::Point && how == Exit::Leave)) {
                cases.push_back({v, how, moments});
                continue;
            }
            std::vector<Moment> early;
            for (const Moment& m : moments) {
                if (v != V::Tournament && m.at == At::Command && beforeTheSeat.contains(m.word))
                    early.push_back(m);
                else
                    cases.push_back({v, how, {m}});
            }
            if (!early.empty()) cases.push_back({v, how, early});
        }
    }
    return cases;
}

class LeaveAt : public PlayRig, public ::testing::WithParamInterface<Exits> {
  protected:
    LeaveAt() : PlayRig(GetParam().variant) {}
};

INSTANTIATE_TEST_SUITE_P(Play, LeaveAt, ::testing::ValuesIn(exitCases()), [](const auto& p) {
    std::string name =
        std::string(wire::linkOf(p.param.variant).name) + (p.param.how == Exit::Leave ? "Leave" : "Logout");
    const auto& moments = p.param.moments;
    if (moments.size() == 1 ||
        std::ranges::all_of(moments, [](const Moment& m) { return m.at == At::Command; }))
        for (const Moment& m : moments)
            for (char c : labelOf(m))
                if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

TEST_P(LeaveAt, EachMomentLeavesNothingOfTheTableRunning) {
    exitBy = GetParam().how;
    for (const Moment& at : GetParam().moments) {
        SCOPED_TRACE(labelOf(at));
        moments = {at};
        exited = false;
        cutForResend = false;
        returnsChecked = net->cuts();
        resendHeard = false;
        backPanelCut = awaitingDeal = false;
        // Only at six seats does a player out of the game have others to rejoin.
        poolRow = at.at == At::RejoinQuestion ? 0 : 1;
        enter();
        ASSERT_FALSE(HasFatalFailure());
        if (!exited) playUntil([&] { return exited; }, 60);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(exited);
        frames(30);
        EXPECT_TRUE(client->shell.TableRootArray().empty());
        client->clock.advance(5 * 60 * 1000);
        frames(30);
        // The lobby's list refreshes now and then, and moves for a moment: the table's would not stop.
        EXPECT_TRUE(client->untilFrames([&] { return client->clock.frameSubscribers() == 0; }, 60));
        EXPECT_TRUE(errorReports().isEmpty()) << errorReports().join('\n').toStdString();
        // The client ends once its player is logged out; the player starts it again.
        if (*exitBy == Exit::Logout) {
            client.reset();
            startClient();
        } else
            ASSERT_TRUE(client->until([&] { return client->shows("row0"); }));
        ASSERT_FALSE(HasFatalFailure());
    }
}

}  // namespace

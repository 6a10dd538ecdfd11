#include "in_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "client.h"
#include "link/game_events.h"
#include "measures.h"
#include "player.h"
#include "standin/operator.h"
#include "table/view/view_state.h"

namespace bench {
namespace {

constexpr double kListGoalMs = 100;
constexpr double kOpenGoalMs = 100;
constexpr double kDragMedianGoalMs = 4;
constexpr double kDragTailGoalMs = 8;
constexpr double kTurnTailGoalMs = 2;
constexpr double kGrowthGoalMiB = 5;
constexpr int kLongList = 200;
constexpr int kSixSeats = 6;
// How far a held card is first lifted: past the drag threshold.
constexpr double kLift = 60;
// The Point buy-in: the most the practice table takes, so that the seat lasts.
constexpr const char* kBuyIn = "800";
// A try for a seat again that fails waits out the buy-in's time; the next try comes after so many
// frames. Frames, not hands: the bots deal no hand at a table without a person, so a count of hands
// would never run out.
constexpr int kFramesBetweenSittings = 1800;

struct Run {
    Run(const Options& o, Report& r) : options(o), report(r) {}
    const Options& options;
    Report& report;
    platform::Clock clock{platform::Clock::Mode::Manual};
    standin::Operator standin{7, clock};
    std::unique_ptr<Client> client;
    std::unique_ptr<Player> player;
    int sixSeatRow = -1;
};

// The growth with the resident sizes it lies between.
QString grewFromTo(double from, double to) {
    return mib(to - from) + QStringLiteral(" (%1 to %2)").arg(mib(from), mib(to));
}

// Where a player's step failed: the step with what the client showed, and the stand-in's practice Point
// tables as they stood.
void tellWhy(const Run& run, const QString& where) {
    QString text = where + QStringLiteral(": ") + run.player->failure;
    for (const standin::game::TableRow& row : run.standin.games().tables())
        if (row.variant == wire::Variant::Point && !row.realMoney)
            text += QStringLiteral("\nstand-in: ") + run.standin.games().describe(row.tableId);
    std::fprintf(stderr, "rummy-bench: %s\n", qPrintable(text));
}

// A list of 200 tables, from its answer's arrival to the frame that shows it.
void measureList(Run& run) {
    Client& c = *run.client;
    std::vector<double> samples;
    // The lobby's first list is in before the bench asks again.
    c.until([&] { return c.web.listArrived.isValid(); });
    c.web.rows = kLongList;
    for (int i = 0; i < run.options.listRepeats(); ++i) {
        c.web.listArrived.invalidate();
        if (!c.display.tap(QStringLiteral("RefreshLobbyBtn"))) break;
        if (!c.until([&] { return c.web.listArrived.isValid(); })) break;
        c.display.drawFrame();
        samples.push_back(static_cast<double>(c.web.listArrived.nsecsElapsed()) / 1e6);
        if (!c.display.find(QStringLiteral("row%1").arg(kLongList - 1)).valid()) samples.pop_back();
    }
    c.web.rows = 0;
    c.display.tap(QStringLiteral("RefreshLobbyBtn"));
    c.until([&] { return !c.display.find(QStringLiteral("row%1").arg(kLongList - 1)).valid(); });
    const QString what = QStringLiteral("Drawing a list of %1 tables (median, worst)").arg(kLongList);
    if (samples.empty())
        return run.report.skipped(what, ms(kListGoalMs), QStringLiteral("no long list shown"));
    run.report.add({what, ms(median(samples)) + ", " + ms(percentile(samples, 1)), ms(kListGoalMs),
                    median(samples) <= kListGoalMs});
}

// Finds the practice Point tab's row of a six-seat table, leaving every table it opens.
bool findSixSeats(Run& run) {
    for (int row = 0; row < 4 && run.sixSeatRow < 0; ++row) {
        if (!run.player->openTable("PracticeGames", "PointRummy", row)) return false;
        if (run.player->view()->state().facts.CapacityofTable == kSixSeats) run.sixSeatRow = row;
        if (!run.player->leaveTable()) return false;
    }
    return run.sixSeatRow >= 0;
}

// Tables opened and left one after another: from the lobby's open request to the table's first frame,
// and the memory kept over all of them.
void measureTables(Run& run) {
    Client& c = *run.client;
    QElapsedTimer requested;
    platform::Subscription sub =
        c.shell.lobbyScreen()->opengame.connect([&](const lobby::OpenGameRequest&) { requested.start(); });
    std::vector<double> samples;
    // The first frame is drawn as soon as the table is there.
    c.afterFrame = [&] {
        if (requested.isValid() && c.table(0)) {
            c.display.drawFrame();
            samples.push_back(static_cast<double>(requested.nsecsElapsed()) / 1e6);
            requested.invalidate();
        }
    };
    double before = 0;
    const int total = run.options.tablesWarmUp() + run.options.tablesOpened();
    int left = 0;
    for (; left < total; ++left) {
        if (left == run.options.tablesWarmUp()) before = liveMiB();
        // The two practice Point tables in turn: the one just left is asked again only after the other.
        const bool opened = run.player->openTable("PracticeGames", "PointRummy", left % 2);
        if (!opened || !run.player->leaveTable()) {
            tellWhy(run, QStringLiteral("table %1 of %2").arg(left + 1).arg(total));
            break;
        }
    }
    c.afterFrame = nullptr;
    const double after = liveMiB();
    const QString open = QStringLiteral("Open request to the table's first frame (median, p99)");
    if (samples.empty()) return run.report.skipped(open, ms(kOpenGoalMs), QStringLiteral("no table opened"));
    run.report.add({open, ms(median(samples)) + ", " + ms(percentile(samples, 0.99)), ms(kOpenGoalMs),
                    median(samples) <= kOpenGoalMs});
    const QString growth =
        QStringLiteral("Growth over %1 tables opened and left").arg(left - run.options.tablesWarmUp());
    if (left < total)
        return run.report.skipped(growth, mib(kGrowthGoalMiB), QStringLiteral("stopped at %1").arg(left));
    run.report.add(
        {growth, grewFromTo(before, after), mib(kGrowthGoalMiB), after - before <= kGrowthGoalMiB});
}

// One frame of a drag: the finger's move, the clock's frame with whatever the network brings, the draw.
double dragFrame(Client& c, QPointF at) {
    QElapsedTimer t;
    t.start();
    c.display.move(at);
    c.clock.advanceFrame();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c.display.drawFrame();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// A card held and swept to and fro above the hand at the six-seat table.
void measureDrag(Run& run) {
    Client& c = *run.client;
    const QString what = QStringLiteral("A frame while dragging a card, six seats (median, p99)");
    const QString goal = ms(kDragMedianGoalMs) + ", " + ms(kDragTailGoalMs);
    if (!c.until([&] { return run.player->hand().count() >= 13; }, 60))
        return run.report.skipped(what, goal, QStringLiteral("no hand dealt"));
    c.frames(60);
    // Only frames with the card held count: a hand that ends, or a turn that runs out, takes it away,
    // and it is taken up again.
    std::vector<double> samples;
    QPointF anchor;
    const auto takeUp = [&] {
        anchor = run.player->grip(3);
        c.display.press(anchor);
        c.frame();
        c.display.move(anchor + QPointF(0, -kLift));
    };
    takeUp();
    const int most = run.options.dragFrames() * 4;
    for (int i = 0; i < most && static_cast<int>(samples.size()) < run.options.dragFrames(); ++i) {
        if (!c.display.dragging()) {
            if (run.player->hand().count() == 0) {
                c.frame();
                continue;
            }
            c.display.release(anchor);
            c.frames(12);
            if (run.player->hand().count() == 0) continue;
            takeUp();
        }
        const double phase = i / 15.0;
        const QPointF at = anchor + QPointF(400 * std::sin(phase), -120 * std::abs(std::sin(phase)));
        const double took = dragFrame(c, at);
        if (c.display.dragging()) samples.push_back(took);
    }
    c.display.release(anchor);
    c.frames(12);
    const bool dragged = !samples.empty();
    if (!dragged) return run.report.skipped(what, goal, QStringLiteral("the card did not follow"));
    const double mid = median(samples), tail = percentile(samples, 0.99);
    run.report.add(
        {what, ms(mid) + ", " + ms(tail), goal, mid <= kDragMedianGoalMs && tail <= kDragTailGoalMs});
}

// A player whose chips at the table ran out loses the seat: it leaves, tops its practice chips up in
// the lobby (each buy-in lost draws them down), opens the table anew and sits down again, or watches
// while no seat can be had. Only the turns' deliveries are timed, not the set-up.
bool sitDownAgain(Run& run) {
    Player& p = *run.player;
    std::vector<Delivery>& d = run.client->net.deliveries();
    const std::size_t timed = d.size();
    const bool seated = p.leaveTable() && p.refillPlayMoney() &&
                        p.openTable("PracticeGames", "PointRummy", run.sixSeatRow) && p.takeSeat(kBuyIn);
    if (!seated) tellWhy(run, QStringLiteral("sitting down again"));
    d.resize(std::min(d.size(), timed));
    return seated;
}

// What a delivery carried, told by the events the table's connection raised in it: a turn's commands
// (the turn, a pick, a throw, a drop, the open pile, a reshuffle), or a step of the hand itself (the
// table's players, the toss, the deal, the show, the results, a seat or its money). A turn's command is
// what the turn figure counts; the hand's steps, which make or remove many items, are shown beside it.
class DeliverySorter {
  public:
    enum Kind { Other = 0, Turn = 1, HandStep = 2 };

    // Listens to the connection of the table in front of the player, anew when that table changes.
    void follow(table::Rummy_Main* table) {
        table::Rummy_Model* model = table ? table->model() : nullptr;
        if (model == model_) return;
        model_ = model;
        subs_ = {};
        if (!model) return;
        namespace g = wire::game;
        wire::Rummy_GMSocketConnection& link = model->GMsocket();
        for (const QString* type :
             {&g::TURNSINFO, &g::EXTRATIMEINFO, &g::OPENCARDINFO, &g::RESPCARDINFO, &g::THROWNCARDINFO,
              &g::TIMEOUTCARDINFO, &g::DROPINFO, &g::RESHUFFLEDINFO})
            subs_ += link.on(*type, [this](const wire::SocketEvent&) { seen_ = std::max(seen_, int(Turn)); });
        for (const QString* type : {&g::TABLEINFO,
                                    &g::TOSSINFO,
                                    &g::DEALERINFO,
                                    &g::HANDIDINFO,
                                    &g::JOKERINFO,
                                    &g::CARDSINFO,
                                    &g::GROUPINFO,
                                    &g::ROUNDINFO,
                                    &g::DECLAREINFO,
                                    &g::ARRANGEINFO,
                                    &g::TIMEOUTINFO,
                                    &g::ARRANGETIMEOUTINFO,
                                    &g::FORCEDECLAREINFO,
                                    &g::RUMMYINFO,
                                    &g::WINNERPOINTINFO,
                                    &g::SHOWWINNERINFO,
                                    &g::SCOREBOARDINFO,
                                    &g::REJOININFO,
                                    &g::BANKINFO,
                                    &g::CREDITINFO,
                                    &g::SEATRESERVEDINFO,
                                    &g::SEATUNRESERVEDINFO,
                                    &g::SEATRESERVEDRESINFO,
                                    &g::RELOADWITH_M,
                                    &g::RELOADFORNEWROUND,
                                    &g::SEATOUTID,
                                    &g::WAITRANKINFO,
                                    &g::ERRORINFO})
            subs_ += link.on(*type, [this](const wire::SocketEvent&) { seen_ = HandStep; });
    }
    void forget() {
        model_ = nullptr;
        subs_ = {};
    }
    // What the delivery just handled carried; the next one starts afresh.
    int take() { return std::exchange(seen_, int(Other)); }

  private:
    table::Rummy_Model* model_ = nullptr;
    platform::Subscriptions subs_;
    int seen_ = Other;
};

std::vector<double> timesOf(const std::vector<Delivery>& all, int kind) {
    std::vector<double> out;
    for (const Delivery& d : all)
        if (d.kind == kind) out.push_back(d.ms);
    return out;
}

// Hands played at the six-seat table: each game server delivery timed, and the memory kept between
// the first hands counted and the last. Every hand the table deals counts, whether the player holds
// cards in it or watches it seated out.
void measureHands(Run& run) {
    Client& c = *run.client;
    Player& p = *run.player;
    DeliverySorter sorter;
    c.net.sortBy([&sorter] { return sorter.take(); });
    c.net.deliveries().clear();
    int hands = 0;
    std::int64_t sitDownAt = 0;
    double handId = table::view::kUnset;
    double from = 0;
    QElapsedTimer t;
    t.start();
    while (hands < run.options.hands() && t.elapsed() < run.options.handsSeconds() * 1000) {
        sorter.follow(c.table(p.current));
        c.frame();
        p.playTurnIfMine();
        if (!p.view()) {
            p.failed(QStringLiteral("the table went"));
            tellWhy(run, QStringLiteral("hand %1").arg(hands));
            break;
        }
        const double id = p.view()->state().facts.handID;
        if (id > 0 && id != handId) {
            handId = id;
            if (++hands == run.options.growthFrom()) from = liveMiB();
        }
        if (p.view()->state().seating.MySeatId <= 0 && p.hand().count() == 0 &&
            c.clock.frameNumber() >= sitDownAt) {
            // The table opened anew is another; its model may even take the old one's place.
            sorter.forget();
            if (!sitDownAgain(run)) sitDownAt = c.clock.frameNumber() + kFramesBetweenSittings;
        }
        if (!p.view()) break;
    }
    const double to = liveMiB();
    c.net.sortBy(nullptr);
    const std::vector<double> d = timesOf(c.net.deliveries(), DeliverySorter::Turn);
    const std::vector<double> steps = timesOf(c.net.deliveries(), DeliverySorter::HandStep);
    const QString turn = QStringLiteral("A turn's command, socket to items (p99 of %1, worst)").arg(d.size());
    const QString beside = QStringLiteral("; the hand's own steps: %1, %2 of %3")
                               .arg(ms(percentile(steps, 0.99)), ms(percentile(steps, 1)))
                               .arg(steps.size());
    if (d.empty())
        run.report.skipped(turn, ms(kTurnTailGoalMs), QStringLiteral("no turn's command came"));
    else
        run.report.add({turn, ms(percentile(d, 0.99)) + ", " + ms(percentile(d, 1)) + beside,
                        ms(kTurnTailGoalMs), percentile(d, 0.99) <= kTurnTailGoalMs});
    const QString growth = QStringLiteral("Growth from hand %1 to hand %2 (%3 s)")
                               .arg(run.options.growthFrom())
                               .arg(hands)
                               .arg(t.elapsed() / 1000);
    if (hands <= run.options.growthFrom())
        return run.report.skipped(growth, mib(kGrowthGoalMiB), QStringLiteral("too few hands"));
    run.report.add({growth, grewFromTo(from, to), mib(kGrowthGoalMiB), to - from <= kGrowthGoalMiB});
}

}  // namespace

void measureInProcess(const Options& options, Report& report) {
    if (!options.runs("list") && !options.runs("drag") && !options.runs("hands") && !options.runs("tables"))
        return;
    Run run(options, report);
    QString error;
    if (!run.standin.start({}, &error)) return report.failed(QStringLiteral("the stand-in's start"), error);
    run.client = std::make_unique<Client>(run.standin.clientSettings(), run.clock);
    run.player = std::make_unique<Player>(*run.client);
    // The whole scene goes to the error stream, the step that failed to the report.
    const auto stop = [&](const char* step) {
        tellWhy(run, QString::fromLatin1(step));
        report.failed(QString::fromLatin1(step), run.player->failure.section(QLatin1Char('\n'), 0, 0));
    };
    if (!run.player->logIn()) return stop("the login");
    if (options.runs("list")) measureList(run);
    if (options.runs("drag") || options.runs("hands")) {
        if (!findSixSeats(run)) return stop("finding a six-seat Point table");
        if (!run.player->openTable("PracticeGames", "PointRummy", run.sixSeatRow) ||
            !run.player->takeSeat(kBuyIn))
            return stop("a seat at the six-seat table");
        if (options.runs("drag")) measureDrag(run);
        if (options.runs("hands")) measureHands(run);
        if (!run.player->leaveTable()) return stop("leaving the six-seat table");
    }
    if (options.runs("tables")) measureTables(run);
}

}  // namespace bench

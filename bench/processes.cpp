#include "processes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>

#include "client.h"
#include "measures.h"
#include "platform/settings.h"
#include "platform/signal.h"
#include "player.h"
#include "table/view/view_state.h"

namespace bench {
namespace {

constexpr double kLaunchTimes = 4;
constexpr double kRestCpuGoal = 1;  // per cent of a core
constexpr double kThreeTablesGoalMiB = 120;
// A frame this soon after a list's answer belongs to that refresh.
constexpr int kRefreshMs = 500;
constexpr int kChildSeconds = 240;
constexpr int kStartSeconds = 20;
constexpr int kStopSeconds = 10;

QString binary(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QQuickWindow* theWindow() {
    for (QWindow* w : QGuiApplication::allWindows())
        if (auto* q = qobject_cast<QQuickWindow*>(w)) return q;
    return nullptr;
}

// Says "frame" on the window's first frame, and ends the process.
void endOnFirstFrame(QQuickWindow* window) {
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        std::printf("frame\n");
        std::fflush(stdout);
        std::_Exit(0);
    });
}

int launchEmpty() {
    QQuickWindow window;
    window.resize(kPortrait);
    endOnFirstFrame(&window);
    window.show();
    return QCoreApplication::exec();
}

int launchClient(const platform::Settings& settings) {
    platform::Clock clock(platform::Clock::Mode::Real);
    Client client(settings, clock);
    client.fitWindow();
    client.shell.MainInit();
    endOnFirstFrame(theWindow());
    client.display.show();
    return QCoreApplication::exec();
}

void say(const char* key, double value) {
    std::printf("%s=%f\n", key, value);
    std::fflush(stdout);
}

// The lobby left alone for a while: the frames drawn, those away from a refresh, and the CPU used.
void restInLobby(Client& c, const Options& options) {
    int frames = 0, away = 0, refreshes = 0;
    qint64 lastList = 0;
    QElapsedTimer t;
    // The window outlives this count, which is kept here: the watch ends when the function does.
    const QMetaObject::Connection counting =
        QObject::connect(theWindow(), &QQuickWindow::frameSwapped, theWindow(), [&] {
            ++frames;
            if (!c.web.listArrived.isValid() || c.web.listArrived.elapsed() > kRefreshMs) ++away;
        });
    const platform::Subscription watch([counting] { QObject::disconnect(counting); });
    c.frames(30);  // whatever the last step started settles
    frames = away = 0;
    const double cpu = cpuMillis();
    t.start();
    while (t.elapsed() < options.restSeconds() * 1000) {
        c.frame();
        if (c.web.listArrived.isValid() && c.web.listArrived.msecsSinceReference() != lastList) {
            lastList = c.web.listArrived.msecsSinceReference();
            ++refreshes;
        }
    }
    say("rest_cpu", 100 * (cpuMillis() - cpu) / static_cast<double>(t.elapsed()));
    say("rest_frames", frames);
    say("rest_away", away);
    say("rest_refreshes", refreshes);
    say("rest_seconds", static_cast<double>(t.elapsed()) / 1000);
}

// Point, Deal and Pool open at once, a seat taken at each and their hands dealt; true when all three
// were sat at.
bool threeTables(Client& c, Player& p, const Options& options) {
    struct Opening {
        const char* money;
        const char* tab;
        int row;
        const char* buyIn;
    };
    const Opening openings[] = {{"CashGames", "PointRummy", 0, "200"},
                                {"PracticeGames", "DealRummy", 0, nullptr},
                                {"PracticeGames", "PoolRummy101", 1, nullptr}};
    int seated = 0;
    for (const Opening& o : openings) {
        if (p.openTable(o.money, o.tab, o.row) && p.takeSeat(o.buyIn)) {
            ++seated;
        } else {
            // The figure says only how many sat down; what stopped this one goes to the error stream.
            std::fprintf(stderr, "three tables, %s: %s\n", o.tab, qPrintable(p.failure));
        }
    }
    say("three_seated", seated);
    const auto dealt = [&] {
        for (std::size_t i = 0; i < 3; ++i)
            if (!c.view(i) || c.view(i)->state().hand.cards.count() == 0) return false;
        return true;
    };
    say("three_dealt", c.until(dealt, options.quick ? 1 : 60) ? 1 : 0);
    c.frames(60);
    say("three_rss", residentMiB());
    return seated == 3;
}

// Without the rest in the lobby, the three tables alone (`--child three-tables SETTINGS`, against a
// stand-in started with --write-settings SETTINGS): their memory, without waiting out the rest.
int lobbyChild(const platform::Settings& settings, const Options& options, bool rest) {
    platform::Clock clock(platform::Clock::Mode::Real);
    Client client(settings, clock);
    Player player(client);
    if (!player.logIn()) {
        std::fprintf(stderr, "rummy-bench: %s\n", qPrintable(player.failure));
        return 1;
    }
    if (rest)
        restInLobby(client, options);
    else
        client.until([&] { return client.shows("PointRummy"); });
    // The figures are out either way; a table not sat at fails the child, and so the run.
    return threeTables(client, player, options) ? 0 : 1;
}

// How a process that is no longer running ended, when not well: empty for an exit with code 0.
QString badEnd(const QProcess& p) {
    if (p.error() == QProcess::FailedToStart) return QStringLiteral("did not start");
    if (p.exitStatus() == QProcess::CrashExit) return QStringLiteral("crashed (signal %1)").arg(p.exitCode());
    if (p.exitCode() != 0) return QStringLiteral("ended with exit code %1").arg(p.exitCode());
    return {};
}

// Waits at most `seconds` for a process to end, and kills it then. Unless it ended well, the report
// hears how it ended, under `who`.
bool endedWell(QProcess& p, int seconds, const QString& who, Report& report) {
    // waitForFinished() is false for a process already over.
    if (p.state() != QProcess::NotRunning && !p.waitForFinished(seconds * 1000)) {
        p.kill();
        p.waitForFinished();
        report.failed(who, QStringLiteral("still running after %1 s, killed").arg(seconds));
        return false;
    }
    const QString bad = badEnd(p);
    if (!bad.isEmpty()) report.failed(who, bad);
    return bad.isEmpty();
}

QString childName(const QStringList& args) {
    return QStringLiteral("the %1 child").arg(args.value(1));
}

// The stand-in as its own program, with the client's settings for it written to a file.
struct StandIn {
    StandIn() {
        process.start(binary(QStringLiteral("rummy-standin")), {QStringLiteral("--write-settings"), file});
        process.waitForStarted();
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(file) && t.elapsed() < kStartSeconds * 1000)
            QThread::msleep(50);
        QThread::msleep(100);  // the file's writing is done
    }
    ~StandIn() {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(kStopSeconds * 1000)) process.kill();
        process.waitForFinished();
    }
    bool ready() const { return process.state() == QProcess::Running && QFile::exists(file); }
    // Ends the stand-in; the report hears if it was gone before, or did not end well.
    void stop(Report& report) {
        const QString who = QStringLiteral("the stand-in");
        if (process.state() != QProcess::Running) {
            const QString bad = badEnd(process);
            return report.failed(who, bad.isEmpty() ? QStringLiteral("ended while in use") : bad);
        }
        process.terminate();
        endedWell(process, kStopSeconds, who, report);
    }
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("settings.json"));
    QProcess process;
};

// Milliseconds from a child's start to its first frame; none if it drew none or did not end well.
std::optional<double> launch(const QStringList& args, Report& report) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    child.start(binary(QStringLiteral("rummy-bench")), args);
    std::optional<double> elapsed;
    QByteArray out;
    while (!elapsed && child.waitForReadyRead(kStartSeconds * 1000)) {
        out += child.readAllStandardOutput();
        if (out.contains("frame")) elapsed = static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
    if (!endedWell(child, kStartSeconds, childName(args), report)) return std::nullopt;
    if (!elapsed) report.failed(childName(args), QStringLiteral("drew no frame"));
    return elapsed;
}

void measureLaunch(const Options& options, const QString& settings, Report& report) {
    std::vector<double> empty, client;
    for (int i = 0; i < options.launchRepeats(); ++i) {
        if (auto e = launch({"--child", "launch-empty"}, report)) empty.push_back(*e);
        if (auto e = launch({"--child", "launch-client", settings}, report)) client.push_back(*e);
    }
    const QString what = QStringLiteral("Launch to first frame (median; empty window)");
    const QString goal = QStringLiteral("%1 x empty").arg(kLaunchTimes);
    if (empty.empty() || client.empty()) return report.skipped(what, goal, QStringLiteral("no first frame"));
    const double ratio = median(client) / median(empty);
    report.add(
        {what,
         ms(median(client)) + QStringLiteral(" (%1 x; ").arg(ratio, 0, 'f', 1) + ms(median(empty)) + ")",
         goal, ratio <= kLaunchTimes});
}

// The figures a child printed, also those before a bad end, which the report hears of.
std::map<QString, double> childFigures(const QStringList& args, Report& report) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(binary(QStringLiteral("rummy-bench")), args);
    endedWell(child, kChildSeconds, childName(args), report);
    std::map<QString, double> out;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const int eq = static_cast<int>(line.indexOf('='));
        if (eq > 0) out[QString::fromUtf8(line.left(eq))] = line.mid(eq + 1).toDouble();
    }
    return out;
}

void measureLobbyAndTables(const Options& options, const QString& settings, Report& report) {
    QStringList args{"--child", "lobby", settings};
    if (options.quick) args << "--quick";
    auto f = childFigures(args, report);
    const QString rest = QStringLiteral("Lobby at rest (frames away from refreshes; CPU)");
    const QString restGoal = QStringLiteral("0 frames, 1% of a core");
    if (!f.count("rest_cpu")) {
        report.skipped(rest, restGoal, QStringLiteral("the lobby was not reached"));
    } else {
        const QString measured = QStringLiteral("%1 of %2 frames in %3 s, %4 refreshes; %5% of a core")
                                     .arg(f["rest_away"])
                                     .arg(f["rest_frames"])
                                     .arg(f["rest_seconds"], 0, 'f', 0)
                                     .arg(f["rest_refreshes"])
                                     .arg(f["rest_cpu"], 0, 'f', 2);
        report.add({rest, measured, restGoal, f["rest_away"] == 0 && f["rest_cpu"] < kRestCpuGoal});
    }
    const QString three = QStringLiteral("Resident memory with three tables in play");
    if (!f.count("three_rss"))
        return report.skipped(three, mib(kThreeTablesGoalMiB), QStringLiteral("the tables did not open"));
    const QString measured = mib(f["three_rss"]) + QStringLiteral(" (%1 seated, %2)")
                                                       .arg(f["three_seated"])
                                                       .arg(f["three_dealt"] > 0 ? "dealt" : "not all dealt");
    report.add({three, measured, mib(kThreeTablesGoalMiB), f["three_rss"] <= kThreeTablesGoalMiB});
}

std::optional<platform::Settings> settingsIn(const QString& file) {
    QString error;
    auto s = platform::loadSettings(file, &error);
    if (!s) std::fprintf(stderr, "rummy-bench: %s\n", qPrintable(error));
    return s;
}

}  // namespace

void measureInProcesses(const Options& options, Report& report) {
    if (!options.runs("launch") && !options.runs("lobby")) return;
    StandIn standin;
    if (!standin.ready()) {
        report.skipped(QStringLiteral("The figures of a process of its own"), {},
                       QStringLiteral("no stand-in"));
        return;
    }
    if (options.runs("launch")) measureLaunch(options, standin.file, report);
    if (options.runs("lobby")) measureLobbyAndTables(options, standin.file, report);
    standin.stop(report);
}

int runChild(const QStringList& args, const Options& options) {
    const QString mode = args.value(0);
    if (mode == QLatin1String("launch-empty")) return launchEmpty();
    const auto settings = settingsIn(args.value(1));
    if (!settings) return 2;
    if (mode == QLatin1String("launch-client")) return launchClient(*settings);
    if (mode != QLatin1String("lobby") && mode != QLatin1String("three-tables")) return 2;
    const int code = lobbyChild(*settings, options, mode == QLatin1String("lobby"));
    // A test hook: the child named here dies once its figures are out, as a crash on the way out
    // would end it, so that a test can see the run fail for that alone.
    if (qEnvironmentVariable("RUMMY_BENCH_TEST_CHILD_DIES") == mode) std::raise(SIGKILL);
    return code;
}

}  // namespace bench

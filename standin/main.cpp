// rummy-standin: a local operator to play and test the client against. Loopback only; nothing is
// stored, and everything it made is gone when it ends.
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QSaveFile>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "operator.h"

namespace {

// The self-pipe that carries a signal into the event loop: index 0 is the end the loop watches,
// index 1 the end the handler writes to. Both stay -1 until pipe() succeeds, and the handlers are
// installed only after that, so onSignal has a real descriptor to write to.
int quitPipe[2] = {-1, -1};

// A terminating signal ends the event loop, so that the temporary files are removed on the way out.
void onSignal(int) {
    // Little may be called inside a signal handler; write() may, Qt's functions may not. The value
    // of the byte does not matter, only that the read end becomes readable.
    const char byte = 1;
    [[maybe_unused]] const auto ignored = write(quitPipe[1], &byte, 1);
}

// Needs the application object but not a running loop: a signal that comes while the servers are
// still starting waits as a byte in the pipe, and the notifier quits the loop as soon as exec()
// runs.
bool quitOnSignals(QCoreApplication& app) {
    if (pipe(quitPipe) != 0) return false;
    // Owned by `app`, which deletes it as its child.
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // Installed last, when the pipe and the notifier are both in place.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
    return true;
}

// Exactly six numbers, or nothing at all. Spaces around a number are allowed; an empty entry, a
// word or a number above 65535 makes the whole list invalid, so "1,2,3,4,5" and "0,0,0,0,0,70000"
// both give nullopt.
std::optional<standin::Ports> readPorts(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 6) return std::nullopt;
    std::array<quint16, 6> n{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        n[static_cast<std::size_t>(i)] = parts[i].trimmed().toUShort(&ok);
        if (!ok) return std::nullopt;
    }
    // The order is that of the option's text: "9000,0,0,0,0,9443" fixes the lobby at 9000 and the
    // web service at 9443 and leaves the four game servers to take free ports.
    return standin::Ports{n[0], {n[1], n[2], n[3], n[4]}, n[5]};
}

// Meant for the settings after a successful start, when they hold the ports really taken. The web
// line has no port of its own because webHost already includes it. The seed is printed so that a
// run seeded from the clock can be repeated with --seed.
void printAddresses(const platform::Settings& s, quint64 seed) {
    std::printf(
        "lobby %s:%d\npoint %s:%d\ndeal %s:%d\npool %s:%d\ntournament %s:%d\nweb https://%s\n"
        "caFile %s\nseed %llu\n",
        qPrintable(s.lobbyHost), s.lobbyPort, qPrintable(s.gameHost), s.pointPort, qPrintable(s.gameHost),
        s.dealPort, qPrintable(s.gameHost), s.poolPort, qPrintable(s.tournamentHost), s.tournamentPort,
        qPrintable(s.webHost), qPrintable(s.caFile), static_cast<unsigned long long>(seed));
    // Output to a pipe is buffered in blocks; without the flush a script reading the addresses
    // could wait until the program ends.
    std::fflush(stdout);
}

// Written whole or not at all: whoever waits for the file never reads half of it.
bool writeSettings(const QString& path, const platform::Settings& settings) {
    // QSaveFile writes to a temporary file and puts it in place at commit(). If a step before that
    // fails, the destructor throws the temporary file away and an older file at `path` is left as
    // it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(platform::settingsToJson(settings)) >= 0 &&
        file.commit())
        return true;
    std::fprintf(stderr, "rummy-standin: could not write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rummy-standin"));
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("A local operator for the rummy client: lobby server, game servers and web service "
                       "on the loopback address."));
    options.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Shuffle the packs from N."),
                                        QStringLiteral("N"));
    const QCommandLineOption portsOption(
        QStringLiteral("ports"),
        QStringLiteral("Listen on these ports: lobby, Point, Deal, Pool, Tournament, web (0: any free one)."),
        QStringLiteral("L,P,D,O,T,W"), QStringLiteral("0,0,0,0,0,0"));
    const QCommandLineOption settingsOption(
        QStringLiteral("write-settings"),
        QStringLiteral("Write the client's settings for these servers to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption printOption(QStringLiteral("print-addresses"),
                                         QStringLiteral("Print the addresses listened on."));
    const QCommandLineOption traceOption(
        QStringLiteral("trace"), QStringLiteral("Print every command in and out of the game servers."));
    options.addOptions({seedOption, portsOption, settingsOption, printOption, traceOption});
    // Handles --help and unknown options itself by ending the program, so the code below sees only
    // options that parsed.
    options.process(app);

    // Stays true when no seed is given; only a --seed that does not read as an unsigned number
    // clears it.
    bool seedOk = true;
    const quint64 seed = options.isSet(seedOption)
                             ? options.value(seedOption).toULongLong(&seedOk)
                             : static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    const auto ports = readPorts(options.value(portsOption));
    if (!seedOk || !ports) {
        std::fprintf(stderr, "rummy-standin: %s\n",
                     !seedOk ? "--seed needs a whole number" : "--ports needs six port numbers");
        // A bad command line ends with 2, a failure to start or to write the settings with 1, so a
        // calling script can tell them apart.
        return 2;
    }
    if (!quitOnSignals(app)) return 1;

    // Declared after `app`, so it is destroyed before it: the servers go while the application
    // object still exists.
    standin::Operator op(seed);
    // Set before start(), so that the trace covers the first command as well.
    if (options.isSet(traceOption))
        op.games().onTraffic = [](const QString& line) {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        };
    QString error;
    if (!op.start(*ports, &error)) {
        std::fprintf(stderr, "rummy-standin: %s\n", qPrintable(error));
        return 1;
    }
    // Only now do the settings hold the chosen ports and the path of the authority's certificate;
    // written before start() they would lead nowhere.
    if (options.isSet(settingsOption) && !writeSettings(options.value(settingsOption), op.clientSettings()))
        return 1;
    if (options.isSet(printOption)) printAddresses(op.clientSettings(), seed);
    const int code = QCoreApplication::exec();
    // The clients leave their tables rather than retry a server that is gone.
    op.takeGamesDown();
    return code;
}

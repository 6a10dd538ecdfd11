// rummy-bench: the real client, built for release and drawn by the software renderer at the phone's
// full size, measured against the stand-in operator. It prints each figure beside its goal. With
// --quick it walks every path briefly, to show that it still runs; --only STEP,... keeps it to those
// steps. It exits with 1 when a step could not run or one of its processes ended badly; a figure short
// of its goal does not count there.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "in_process.h"
#include "processes.h"

int main(int argc, char** argv) {
    // What is measured is the software renderer, off screen unless a display is asked for, or the
    // renderer that the environment names (a GPU's needs a window system).
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("rummy-bench"));
    QStringList args = QCoreApplication::arguments().mid(1);
    bench::Options options;
    options.quick = args.removeAll(QStringLiteral("--quick")) > 0;
    if (args.value(0) == QLatin1String("--child")) return bench::runChild(args.mid(1), options);
    if (args.size() == 2 && args[0] == QLatin1String("--only")) {
        options.only = args.takeLast().split(QLatin1Char(','));
        args.clear();
        for (const QString& step : options.only)
            if (!bench::kSteps.contains(step)) args << step;
    }
    if (!args.isEmpty()) {
        std::fprintf(stderr, "usage: rummy-bench [--quick] [--only STEP,...]; the steps: %s\n",
                     qPrintable(bench::kSteps.join(QLatin1Char(','))));
        return 2;
    }
    bench::Report report;
    bench::measureInProcesses(options, report);
    bench::measureInProcess(options, report);
    report.print();
    return report.allRan() ? 0 : 1;
}

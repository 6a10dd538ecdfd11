/*
 * Gathers the figures and failures of a run in two lists, echoing each to the error stream as it
 * comes, and lays the figures out as one aligned table at the end.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void Report::add(Figure f) {
    std::fprintf(stderr, "rummy-bench: %s: %s\n", qPrintable(f.what), qPrintable(f.measured));
    figures_.push_back(std::move(f));
}

// Lands in both lists: the table keeps a row for the figure, and allRan() turns false.
void Report::skipped(const QString& what, const QString& goal, const QString& why) {
    figures_.push_back({what, why, goal, std::nullopt});
    failed(what, why);
}

void Report::failed(const QString& step, const QString& why) {
    failures_.push_back(step + QStringLiteral(": ") + why);
    std::fprintf(stderr, "rummy-bench: failed: %s\n", qPrintable(failures_.back()));
}

void Report::print() const {
    int width = 0, measuredWidth = 0;
    for (const Figure& f : figures_) {
        width = std::max(width, static_cast<int>(f.what.size()));
        measuredWidth = std::max(measuredWidth, static_cast<int>(f.measured.size()));
    }
    for (const Figure& f : figures_) {
        // An empty `met` is tested before it is read: none gives NOT RUN, true ok, false SHORT.
        const char* verdict = !f.met ? "  NOT RUN" : *f.met ? "  ok " : "  SHORT";
        std::printf("%-*s  %-*s  goal %s%s\n", width, qPrintable(f.what), measuredWidth,
                    qPrintable(f.measured), qPrintable(f.goal), verdict);
    }
    // Flushed first, so that the table comes before the failures when both streams go to one
    // place.
    std::fflush(stdout);
    if (!failures_.empty()) std::fprintf(stderr, "rummy-bench: %zu failed:\n", failures_.size());
    for (const QString& f : failures_)
        std::fprintf(stderr, "  %s\n", qPrintable(f));
}

// Below 10 two decimals, else one: 3.456 gives "3.46 ms", 12.34 gives "12.3 ms".
QString ms(double value) {
    return QStringLiteral("%1 ms").arg(value, 0, 'f', value < 10 ? 2 : 1);
}

QString mib(double value) {
    return QStringLiteral("%1 MiB").arg(value, 0, 'f', 1);
}

}  // namespace bench

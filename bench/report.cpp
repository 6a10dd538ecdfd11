#include "report.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void Report::add(Figure f) {
    std::fprintf(stderr, "rummy-bench: %s: %s\n", qPrintable(f.what), qPrintable(f.measured));
    figures_.push_back(std::move(f));
}

void Report::print() const {
    int width = 0, measuredWidth = 0;
    for (const Figure& f : figures_) {
        width = std::max(width, static_cast<int>(f.what.size()));
        measuredWidth = std::max(measuredWidth, static_cast<int>(f.measured.size()));
    }
    for (const Figure& f : figures_) {
        const char* verdict = !f.met ? "  -- " : *f.met ? "  ok " : "  SHORT";
        std::printf("%-*s  %-*s  goal %s%s\n", width, qPrintable(f.what), measuredWidth,
                    qPrintable(f.measured), qPrintable(f.goal), verdict);
    }
    std::fflush(stdout);
}

QString ms(double value) {
    return QStringLiteral("%1 ms").arg(value, 0, 'f', value < 10 ? 2 : 1);
}

QString mib(double value) {
    return QStringLiteral("%1 MiB").arg(value, 0, 'f', 1);
}

}  // namespace bench

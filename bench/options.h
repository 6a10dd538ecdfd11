#pragma once
// How much the bench does: the full run measures over many frames, hands and tables; the quick one
// walks every path once or twice, to show that the bench still runs. Either may be kept to some of its
// steps.

#include <QString>
#include <QStringList>

namespace bench {

// The steps that the bench can be kept to, by these names.
inline const QStringList kSteps{"launch", "lobby", "list", "drag", "hands", "tables"};

struct Options {
    bool quick = false;
    // The steps to take; all of them when empty.
    QStringList only;
    bool runs(const char* step) const { return only.isEmpty() || only.contains(QLatin1String(step)); }
    int listRepeats() const { return quick ? 1 : 10; }
    int launchRepeats() const { return quick ? 1 : 7; }
    int tablesWarmUp() const { return quick ? 1 : 5; }
    int tablesOpened() const { return quick ? 2 : 100; }
    int dragFrames() const { return quick ? 20 : 600; }
    // Hands played, and the one from which growth is counted.
    int hands() const { return quick ? 3 : 1000; }
    int growthFrom() const { return quick ? 1 : 100; }
    // Real seconds the hands may take at most, whatever their number.
    int handsSeconds() const { return quick ? 60 : 1200; }
    // Seconds the lobby is watched at rest: two refreshes or so.
    int restSeconds() const { return quick ? 3 : 25; }
};

}  // namespace bench

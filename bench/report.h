#pragma once
// The figures as they are measured, each with its goal, printed as one table at the end.

#include <QString>
#include <optional>
#include <vector>

namespace bench {

struct Figure {
    QString what;
    QString measured;
    QString goal;
    // Whether the goal is met; none when the figure was not measured.
    std::optional<bool> met;
};

// A figure that misses its goal is a finding; a step that could not run, or a process of the bench
// that ended badly, fails the run.
class Report {
  public:
    // Each figure is also printed to the error stream as it comes, so that a run cut short keeps it.
    void add(Figure f);
    // A figure not measured, since its step could not run: `why` stands in its place.
    void skipped(const QString& what, const QString& goal, const QString& why);
    // A step that could not run, or a process that crashed, ended with an exit code other than 0 or
    // ran out of time: said on the error stream at once, and again at the end.
    void failed(const QString& step, const QString& why);
    // Prints the table of every figure, then on the error stream what failed.
    void print() const;
    bool allRan() const { return failures_.empty(); }

  private:
    std::vector<Figure> figures_;
    std::vector<QString> failures_;
};

// A number of milliseconds or MiB, as the table shows it.
QString ms(double value);
QString mib(double value);

}  // namespace bench

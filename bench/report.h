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

class Report {
  public:
    // Each figure is also printed to the error stream as it comes, so that a run cut short keeps it.
    void add(Figure f);
    void skipped(const QString& what, const QString& goal, const QString& why) {
        add({what, why, goal, std::nullopt});
    }
    // Prints the table of every figure.
    void print() const;

  private:
    std::vector<Figure> figures_;
};

// A number of milliseconds or MiB, as the table shows it.
QString ms(double value);
QString mib(double value);

}  // namespace bench

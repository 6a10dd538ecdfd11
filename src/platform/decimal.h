#pragma once
// Amounts of money as exact decimals. A binary double makes 0.1 + 0.2 a hair more than 0.3, so a sum
// that should reach a limit exactly lands beside it; these add and compare digit for digit. They read
// the wire's number text by the same rules as readNumber, and print as printNumber does.

#include <QString>
#include <compare>
#include <optional>

namespace platform {

class Decimal {
  public:
    // Whole digits and fraction digits a decimal holds; a text needing more is no amount.
    static constexpr int kWholeDigits = 27;
    static constexpr int kFractionDigits = 9;

    Decimal() = default;
    // "" is 0, blanks around are allowed; junk, or more digits than held, is none.
    static std::optional<Decimal> read(const QString& text);
    // The decimal a wire number stands for: its shortest printed form; none for NaN or infinity.
    static std::optional<Decimal> of(double value);

    // The fewest digits, no exponent, no trailing zeros of the fraction.
    QString print() const;
    double toDouble() const;

    Decimal operator+(const Decimal& other) const { return Decimal(units_ + other.units_); }
    auto operator<=>(const Decimal&) const = default;

  private:
    explicit Decimal(__int128 units) : units_(units) {}
    // The amount in billionths.
    __int128 units_ = 0;
};

}  // namespace platform

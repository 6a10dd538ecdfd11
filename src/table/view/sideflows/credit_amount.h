#pragma once
// The amount chosen in the credit dialog and whether the table takes it: the table's minimum or
// maximum, or the number typed; the chips on the table count against both limits, and no more than the
// main balance can come from it. All of it as exact decimals, so an amount that reaches a limit exactly
// is inside it.

#include <QString>
#include <optional>

#include "platform/decimal.h"

namespace table::view {

// Which amount the dialog's choices name; the typed amount is read when neither limit is chosen.
enum class AmountChoice { Typed, Minimum, Maximum };

// The numbers the check weighs, as the view keeps them; an unset one (NaN) refuses every amount.
struct CreditLimits {
    double min;
    double max;
    double onTable;
    double balance;
};

// The amount to bring, when the table takes it; none when it is no number or lies outside the limits.
std::optional<platform::Decimal> acceptedAmount(AmountChoice choice, const QString& typed,
                                                const CreditLimits& limits);

}  // namespace table::view

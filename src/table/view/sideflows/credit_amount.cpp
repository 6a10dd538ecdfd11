/*
 * Settles which amount the choice stands for, then returns it only if it passes the limits; a
 * refusal is an empty optional that carries no reason.
 */
#include "table/view/sideflows/credit_amount.h"

namespace table::view {

using platform::Decimal;

std::optional<Decimal> acceptedAmount(AmountChoice choice, const QString& typed, const CreditLimits& limits) {
    const auto min = Decimal::of(limits.min), max = Decimal::of(limits.max);
    const auto onTable = Decimal::of(limits.onTable), balance = Decimal::of(limits.balance);
    if (!min || !max || !onTable || !balance) return std::nullopt;
    const std::optional<Decimal> amount = choice == AmountChoice::Maximum   ? max
                                          : choice == AmountChoice::Minimum ? min
                                                                            : Decimal::read(typed);
    if (!amount) return std::nullopt;
    const Decimal total = *amount + *onTable;
    // With min 100, max 1000 and 300 on the table, a typed 700 makes 1000 and passes, while 701 is
    // refused.
    if (*min <= total && total <= *max && *amount <= *balance) return amount;
    return std::nullopt;
}

}  // namespace table::view

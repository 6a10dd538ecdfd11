/*
 * Turns the colon-separated seat fields of a TBLINFO into SeatRecords, with seatNamed as the check
 * that each seat number has to pass.
 */
#include "table/view/view_state.h"

#include <stdexcept>

#include "platform/json.h"

namespace table::view {

std::optional<int> seatNamed(std::optional<double> number) {
    // NaN slips through both range tests but fails the last one, as it never equals itself. So 6.0
    // gives 6, while 2.5 and NaN give nothing.
    if (!number || *number < 1 || *number > kSeats || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::vector<SeatRecord> seatRecords(const QStringList& tblinfo) {
    std::vector<SeatRecord> records;
    for (qsizetype i = 1; i < tblinfo.size(); ++i) {
        // A "," works as a ":" anywhere in a record.
        QString field = tblinfo.at(i);
        field.replace(QLatin1Char(','), QLatin1Char(':'));
        const QStringList parts = field.split(QLatin1Char(':'));
        const auto seat = seatNamed(platform::readNumber(parts.value(0)));
        // One bad seat gives up the whole list: the records read so far are lost with the throw.
        if (!seat) throw std::out_of_range("seat record names no seat of the table");
        SeatRecord r;
        r.SeatNo = static_cast<int>(*seat);
        r.Nick = parts.value(1);
        r.Chips = parts.value(2);
        r.OnTable = platform::readNumber(parts.value(3)).value_or(kUnset);
        r.InHand = platform::readNumber(parts.value(4)).value_or(kUnset);
        r.Connected = parts.value(5);
        records.push_back(r);
    }
    return records;
}

}  // namespace table::view

/*
 * Writes a hand's groups as text fields: codes 3 and 7 in the first group and 12 in the third give
 * "3,7", "" and "12".
 */
#include "table/view/hand/group_list.h"

namespace table::view {

std::optional<QStringList> groupList(const Hand& hand) {
    const int last = hand.lastUsedGroup();
    if (last < 0) return std::nullopt;
    const auto codes = hand.codes();
    QStringList fields;
    for (int g = 0; g <= last; ++g) {
        QStringList group;
        for (int code : codes[g])
            group << QString::number(code);
        fields << group.join(QLatin1Char(','));
    }
    return fields;
}

}  // namespace table::view

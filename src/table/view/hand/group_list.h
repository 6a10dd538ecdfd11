#pragma once
// The form in which the hand's grouping travels at the end of GROUP, DROP and DECLARE: one field per
// group up to the last that holds a card, each the group's codes joined by ","; an empty group before
// that gives an empty field.

#include <QStringList>
#include <optional>

#include "table/view/hand/hand.h"

namespace table::view {

// The group fields of `hand`; none for a hand without cards, which sends no command at all.
std::optional<QStringList> groupList(const Hand& hand);

}  // namespace table::view

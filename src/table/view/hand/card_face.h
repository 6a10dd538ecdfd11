#pragma once
// A card face on screen from a card code: its face state, its card name as the instance name, and the
// wild joker's badge where the table's rule puts one.

#include "platform/display.h"
#include "table/rules/face.h"

namespace table::view {

inline constexpr const char* kCardAsset = "CardSet";
inline constexpr const char* kBadgeAsset = "jokerSymbol";

// A face up card of `face`; the back when the face holds no card.
platform::Node makeCardFace(platform::Display& display, const rules::Face& face, QPointF badgeOffset);
// A card lying face down.
platform::Node makeCardBack(platform::Display& display, const QString& name = {});

}  // namespace table::view

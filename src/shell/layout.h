#pragma once
// Where the shell's overlays stand: each has a lobby layout and a table layout (a table is shown on the
// portrait stage stretched for the landscape window, so its overlays are squeezed to match).

#include <QPointF>

#include "platform/display_node.h"

namespace shell {

struct Placement {
    QPointF position;
    double scaleX = 1;
    double scaleY = 1;
    void apply(platform::NodeRef node) const {
        node.setPosition(position);
        node.setScaleX(scaleX);
        node.setScaleY(scaleY);
    }
};

// A table module's root fills the portrait stage with its landscape layout of 1920 by 1080.
inline constexpr Placement kTableRoot{{0, 0}, 0.565, 1.78};
// Where a screen stands while another is in front: beside the stage, where the changes of its own
// items, a table's cards or the lobby's refreshed list, leave nothing to draw again in front.
inline constexpr double kBesideStage = 100000;
// The overlays draw a landscape face of their own for a table, so they take the table's scale.
inline constexpr Placement kBoxLobby{{0, 0}, 1, 1};
inline constexpr Placement kBoxTable = kTableRoot;
inline constexpr Placement kBannerLobby{{0, 0}, 1, 1};
inline constexpr Placement kBannerTable = kTableRoot;
inline constexpr Placement kSwitcherLobby{{810, 1290}, 1, 1};
inline constexpr Placement kSwitcherTable{{80, 5}, 0.565, 1.78};
// The boxes' states: their lobby face and their table face.
inline constexpr int kLobbyFace = 1;
inline constexpr int kTableFace = 2;

}  // namespace shell

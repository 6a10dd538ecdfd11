#pragma once
// The table's information panel, opened and closed by the info icon: the table's details as they
// stood when it opened.

#include <QString>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/screen_look.h"
#include "table/view/view_state.h"

namespace table::view {

// The panel's text fields and what each shows, for a table of variant `v` with id `tableId`.
std::vector<std::pair<const char*, QString>> infoTexts(wire::Variant v, const TableFacts& facts, int tableId);

class InfoPanel {
  public:
    InfoPanel(wire::Variant variant, platform::Display& display, platform::NodeRef layout,
              const TableFacts& facts, std::function<int()> tableId, Report report);

    bool isOpen() const { return panel_.valid(); }
    // A tap on the info icon (the item named `tapped`) opens the panel, or closes it.
    void mouseHoverFunction(const QString& tapped);
    // Every tap on the table: anything but the icon and the panel's background closes the panel.
    void onUp(const QString& tapped);

  private:
    wire::Variant variant_;
    const ScreenLook& look_;
    platform::Display& display_;
    platform::NodeRef layout_;
    const TableFacts& facts_;
    std::function<int()> tableId_;
    Report report_;
    platform::Node panel_;
};

}  // namespace table::view

#pragma once
// The panel along the foot of the table with the hand's points and its Sort, Drop and Declare buttons.
// The first set-up builds it and it stays until the table closes; each set-up arms its drop button
// again and each teardown disarms it and hides the hand's buttons.

#include <functional>

#include "platform/display.h"
#include "table/view/view_variant.h"

namespace table::view {

class ScorePanel {
  public:
    using ButtonTap = std::function<void(const QString& name)>;
    ScorePanel(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout,
               ButtonTap onDrop);
    void setUp();
    void tearDown();
    // The drop button takes taps, or takes none while its question is open or the drop is sent.
    void armDrop(bool armed);
    platform::NodeRef node() const { return panel_; }

  private:
    void hideHandButtons();
    const ViewVariant& variant_;
    platform::Display& display_;
    platform::NodeRef layout_;
    ButtonTap onDrop_;
    platform::Node panel_;
    platform::Subscription drop_;
};

}  // namespace table::view

/*
 * Builds the panel on the first setUp() and keeps it through later hands. Later calls only renew
 * the drop button's listener, which armDrop() switches on and off through the drop_ subscription.
 * tearDown() puts the hand's controls back to rest without removing the panel.
 */
#include "table/view/screen/score_panel.h"

#include "table/view/seats/seat_places.h"

namespace table::view {

ScorePanel::ScorePanel(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout,
                       ButtonTap onDrop)
    : variant_(variant), display_(display), layout_(layout), onDrop_(std::move(onDrop)) {}

void ScorePanel::setUp() {
    if (!panel_) {
        // The variant's value counts from 0 and the states from 1, so value 0 shows state 1.
        panel_ = display_.create(QStringLiteral("ScorePanel"), QStringLiteral("scorepanel"));
        // The panel shows its own variant's parts, in the order of the variants.
        panel_.gotoAndStop(static_cast<int>(variant_.variant()) + 1);
        layout_.addChild(panel_);
        panel_.setX(kOffScreen);
        hideHandButtons();
        // Point's hand is sorted by its own button only once a hand is dealt.
        if (variant_.seatsHoldChips) panel_.child(QStringLiteral("btnSort")).setVisible(false);
    }
    // armDrop(true) keeps a listener that is already held, so the old one is released first.
    drop_.reset();
    armDrop(true);
}

void ScorePanel::armDrop(bool armed) {
    if (!armed) return drop_.reset();
    if (drop_ || !panel_) return;
    drop_ = panel_.child(QStringLiteral("btnDropGame")).onRelease([this](platform::PointerEvent&) {
        onDrop_(QStringLiteral("btnDropGame"));
    });
}

void ScorePanel::tearDown() {
    drop_.reset();
    if (!panel_) return;
    hideHandButtons();
    panel_.child(QStringLiteral("DropCheck")).gotoAndStop(1);
}

void ScorePanel::hideHandButtons() {
    for (const char* part : {"btnDeclare", "btnDropGame"})
        panel_.child(QString::fromLatin1(part)).setVisible(false);
    panel_.child(QString::fromLatin1(variant_.dropShadow)).setVisible(false);
}

}  // namespace table::view

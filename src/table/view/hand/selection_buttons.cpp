#include "table/view/hand/selection_buttons.h"

#include <algorithm>

#include "table/view/seats/deal.h"

namespace table::view {
namespace {
constexpr int kFullHand = 14;
constexpr double kDiscardLead = 50;
// The button row's ends, clear of the icons down the table's sides (the discards and chat on the left,
// the money and the split on the right), and half a button's breadth: a button by a card at an end of
// a wide hand stands inside them, as near the card as they allow.
constexpr double kRowLeft = 160;
constexpr double kRowRight = 1764;
constexpr double kHalfButton = 100;

QPointF inRow(double x) {
    return {std::clamp(x, kRowLeft + kHalfButton, kRowRight - kHalfButton), kSelectionButtonsY};
}
constexpr const char* kHidden[] = {"btnAddFirst",  "btnAddSecond", "btnAddThird",
                                   "btnAddFourth", "btnAddFifth",  "btnAddSixth",
                                   "btnDropCard",  "btnFinish",    "btnGroup"};
}  // namespace

SelectionButtonPlaces selectionButtonPlaces(const std::vector<double>& selectedXs, int cards,
                                            const ViewVariant& variant) {
    SelectionButtonPlaces p;
    if (selectedXs.size() == 1 && cards == kFullHand) {
        p.discard = inRow(selectedXs.front() - kDiscardLead);
        p.finishX = variant.finishButtonX;
    } else if (selectedXs.size() > 1) {
        p.group = inRow(selectedXs.back() - variant.groupButtonLead);
    }
    return p;
}

void SelectionButtons::update() {
    std::vector<double> xs;
    for (CardKey key : st_.hand.cards.selection)
        if (platform::NodeRef face = view_.face(key)) xs.push_back(face.x());
    const SelectionButtonPlaces p = selectionButtonPlaces(xs, st_.hand.cards.count(), variant_);
    hideAll();
    if (p.discard) layout_.child(QStringLiteral("btnDropCard")).setPosition(*p.discard);
    if (p.finishX) layout_.child(QStringLiteral("btnFinish")).setX(*p.finishX);
    if (p.group) layout_.child(QStringLiteral("btnGroup")).setPosition(*p.group);
}

void SelectionButtons::hideAll() {
    for (const char* name : kHidden)
        if (platform::NodeRef button = layout_.child(QString::fromLatin1(name))) button.setX(kOffScreen);
}

void SelectionButtons::clearSelection() {
    for (CardKey key : st_.hand.cards.selection)
        view_.mark(key, false);
    st_.hand.cards.selection.clear();
    hideAll();
}

}  // namespace table::view

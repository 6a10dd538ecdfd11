/*
 * Turns pointer events into edits of the hand. A press sets held_ and subscribes to the display's
 * pointer; each way of ending the hold passes through letGo, after which the card is tapped,
 * dragged or put back. While held_ is set no second card can be lifted, and the end handlers do
 * nothing once it is empty. A drag disables the hand and leaves it to the regroup hook to lay it
 * out and enable it again.
 */
#include "table/view/hand/hand_gestures.h"

#include <algorithm>

#include "table/view/hand/group_mover.h"
#include "table/view/seats/deal.h"

namespace table::view {
namespace {
constexpr double kLifted = 0.5;
constexpr double kMarkerAfterLastCard = 197;
constexpr double kLeftLimit = 30;
constexpr double kTopLimit = 268;
}  // namespace

HandGestures::HandGestures(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout,
                           ViewState& state, HandView& view, Hooks hooks, Report report)
    : variant_(variant),
      display_(display),
      layout_(layout),
      st_(state),
      view_(view),
      hooks_(std::move(hooks)),
      report_(std::move(report)) {}

void HandGestures::EnablePlayingCardSet() {
    // Dropping the old subscriptions first leaves presses only for cards now in the hand.
    presses_.clear();
    for (const Group& g : st_.hand.cards.groups) {
        for (const HandCard& c : g) {
            const CardKey key = c.key;
            if (held_ == key) continue;  // the held card takes no second press
            armPress(key);
        }
    }
}

void HandGestures::DisablePlayingCardSet() {
    presses_.clear();
}

void HandGestures::cancel() {
    if (held_) letGo();
    // Also runs without a held card, so a cancel may come at any time.
    pointer_.reset();
    layout_.child(QStringLiteral("NewGrpMC")).setX(kOffScreen);
}

// Needs a held card, as `*held_` is read unchecked; the callers test first. Returns the key
// because held_ is empty afterwards, and leaves the face where it stands so that the caller can
// still judge its position.
CardKey HandGestures::letGo() {
    const CardKey key = *held_;
    display_.stopDrag();
    held_.reset();
    view_.lift(std::nullopt);
    pointer_.reset();
    // The picture may already be gone when a gesture is cancelled, hence the test.
    if (platform::NodeRef face = view_.face(key)) face.setAlpha(1);
    layout_.child(QStringLiteral("NewGrpMC")).setX(kOffScreen);
    return key;
}

void HandGestures::onCardPress(CardKey key) {
    guardedStep(report_, "ERRORLOG :onCardPress", [&] {
        // Ignores a second finger while a card is held, and a press on a card that has left the
        // hand.
        if (held_ || !st_.hand.cards.find(key)) return;
        held_ = key;
        view_.lift(key);
        presses_.erase(key);
        platform::NodeRef face = view_.face(key);
        face.setAlpha(kLifted);
        face.moveToTop();
        // Taken before the drag starts: onCardRelease compares with it to tell a tap from a drag,
        // and onMove returns a strayed card to it.
        pressX_ = face.x();
        display_.startDrag(face);
        // The release may come anywhere, also away from the card.
        pointer_ = display_.pointer.connect([this](platform::PointerEvent& e) {
            if (e.kind == platform::PointerKind::DragMove)
                guardedStep(report_, "ERRORLOG :mousemove", [this] { onMove(); });
            if (e.kind == platform::PointerKind::Release) onCardRelease();
            if (e.kind == platform::PointerKind::Cancel) putBack();
            // Where the mouse leaves the window, the card is let go where it is, as at a release.
            if (e.kind == platform::PointerKind::Leave && variant_.leavingWindowEndsDrag)
                guardedStep(report_, "ERRORLOG :mouseLeave", [this] { onCardRelease(); });
        });
        // Placed while the lifted card is still at its slot, since the marker is measured from the
        // last card's picture.
        showNewGroupMarker();
    });
}

void HandGestures::showNewGroupMarker() {
    platform::NodeRef marker = layout_.child(QStringLiteral("NewGrpMC"));
    int inUse = 0;
    double lastX = 0;
    for (const Group& g : st_.hand.cards.groups) {
        if (g.empty()) continue;
        ++inUse;
        lastX = view_.face(g.back().key).x();
    }
    // With all six groups in use there is no new group to offer, so the marker leaves the screen.
    if (inUse == kGroups) {
        marker.setX(-10000);
        return;
    }
    // With four groups in use and the last card at 580, the marker stands at 777 and reads "+2".
    marker.setX(lastX + kMarkerAfterLastCard);
    marker.child(QStringLiteral("grpNumTxt")).setText(QStringLiteral("+%1").arg(kGroups - inUse));
}

// A held card that strays past the table's edges is put back at its press x and let go there.
void HandGestures::onMove() {
    if (!held_) return;
    platform::NodeRef face = view_.face(*held_);
    const bool out = face.x() < kLeftLimit || face.x() > variant_.dragLimits.x() || face.y() < kTopLimit ||
                     face.y() > variant_.dragLimits.y();
    if (!out) return;
    // The drag stops before x is set, so that the pointer no longer moves the face.
    display_.stopDrag();
    face.setX(pressX_);
    forceRelease();
}

// Goes straight to drag and not through onCardRelease: onMove has just set the face back to
// pressX_, which would count there as a tap and toggle the selection.
void HandGestures::forceRelease() {
    if (!held_) return;
    const CardKey key = letGo();
    guardedStep(report_, "ERRORLOG :onCardRelease", [this, key] { drag(key); });
}

// A touch the system took away: the card goes back to its slot in the group it came from, selecting,
// sending and opening nothing.
void HandGestures::putBack() {
    if (!held_) return;
    backToSlot(letGo());
}

// The card goes back to its place on the hand row, wherever a layout under the finger put it, and
// answers a press again.
void HandGestures::backToSlot(CardKey key) {
    if (st_.hand.cards.find(key)) view_.face(key).setPosition(view_.slot(key));
    view_.restack(st_.hand.cards);
    armPress(key);
}

// Storing under the same key replaces an earlier subscription, so a card has one press handler at
// most.
void HandGestures::armPress(CardKey key) {
    presses_[key] = view_.face(key).onPress([this, key](platform::PointerEvent&) { onCardPress(key); });
}

void HandGestures::onCardRelease() {
    if (!held_) return;
    // The hold ends outside the guarded step, so a failure in the tap or drag leaves no card stuck
    // to the pointer.
    const CardKey key = letGo();
    guardedStep(report_, "ERRORLOG :onCardRelease", [this, key] {
        // Only horizontal movement counts: a card lifted straight up or down and let go is tapped.
        if (view_.face(key).x() == pressX_)
            tap(key);
        else
            drag(key);
    });
}

void HandGestures::tap(CardKey key) {
    auto& selection = st_.hand.cards.selection;
    const auto it = std::find(selection.begin(), selection.end(), key);
    const bool select = it == selection.end();
    if (select)
        selection.push_back(key);
    else
        selection.erase(it);
    view_.mark(key, select);
    // A tap may have moved the card vertically, and no regroup follows to lay it out, so it is put
    // back here.
    backToSlot(key);
    if (hooks_.selectionChanged) hooks_.selectionChanged();
}

void HandGestures::drag(CardKey key) {
    Hand& hand = st_.hand.cards;
    // Marks come off before the list is cleared, as the list tells which cards carry them.
    for (CardKey k : hand.selection)
        view_.mark(k, false);
    hand.selection.clear();
    if (hooks_.selectionChanged) hooks_.selectionChanged();
    // No card takes a press while the groups change; the regroup enables the hand again unless it
    // is frozen.
    DisablePlayingCardSet();
    const auto from = hand.find(key);
    if (!from) return;
    // A copy, since the erase below would leave a reference pointing at another card or past the
    // end.
    const HandCard card = hand.groups[from->group][from->index];
    platform::NodeRef face = view_.face(key);
    const auto overlaps = [&](const char* part) {
        const platform::NodeRef target = layout_.child(QString::fromLatin1(part));
        return target && face.overlaps(target);
    };
    DropContext c;
    c.anchors = anchors_;
    c.sixthZoneTop = variant_.sixthZoneTop;
    c.overOpenDeck = overlaps("openDeck");
    c.overFinishSlot = overlaps("FinishSlot");
    // Counted while the held card is still in its group, so a picked-up hand counts 14 here.
    c.cardsInHand = hand.count();
    c.cardThrown = st_.hand.CardThrown;
    const DropPlace place = dropDestination(face.x(), face.y(), c);
    switch (place.kind) {
        case DropPlace::Kind::IntoGroup:
        case DropPlace::Kind::Source: {
            const int into = place.kind == DropPlace::Kind::IntoGroup ? place.group : from->group;
            // Out before in, also when both groups are the same, so the card is never held twice
            // nor compared with itself. With cards at 150, 220 and 290, moving the first to 250
            // puts it between the other two where cards are placed by x; elsewhere it goes to the
            // end.
            hand.groups[from->group].erase(hand.groups[from->group].begin() + from->index);
            if (variant_.placesMovedCardsByX)
                insertByX(hand.groups[into], card, face.x(), [this](CardKey k) { return view_.face(k).x(); });
            else
                hand.groups[into].push_back(card);
            break;
        }
        case DropPlace::Kind::Discard:
            // Removed before the hook runs, so the hook finds a hand without the discard and works
            // from the copy.
            hand.remove(key);
            if (hooks_.discard) hooks_.discard(card);
            break;
        case DropPlace::Kind::Finish:
            hand.remove(key);
            // The source group goes along because the card no longer belongs to any group from
            // which it could be looked up.
            if (hooks_.offerFinish) hooks_.offerFinish(card, from->group);
            break;
    }
    // Follows every kind of drop, even one back into the same group, because the face still lies
    // where it was let go.
    if (hooks_.regroup) hooks_.regroup();
}

}  // namespace table::view

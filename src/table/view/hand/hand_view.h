#pragma once
// The hand's cards on the card layer: one face per card of the hand value, made when the card joins the
// hand, moved when the layout changes, taken off when the card leaves.

#include <QPointF>
#include <map>
#include <optional>
#include <vector>

#include "platform/display.h"
#include "table/view/deck/board.h"
#include "table/view/hand/hand.h"
#include "table/view/view_variant.h"

namespace table::view {

class HandView {
  public:
    HandView(const ViewVariant& variant, platform::Display& display, Board& board)
        : variant_(variant), display_(display), board_(board) {}

    // Shows `hand` as `layout` places it; wild-rank cards carry the badge where the table shows one.
    void show(const Hand& hand, const HandLayout& layout, rules::WildRank wild);
    platform::NodeRef face(CardKey key) const;
    // The card under the finger: a layout leaves it there, on top of the others, and only keeps its
    // slot for when it is let go.
    void lift(std::optional<CardKey> key) { lifted_ = key; }
    // Where the last layout put the card on the hand row.
    QPointF slot(CardKey key) const;
    // Draws the hand's cards in hand order again, each over the one before it, as a lifted card left
    // itself on top.
    void restack(const Hand& hand);
    // Darkens a selected card; gives an unselected one its own colours back.
    void mark(CardKey key, bool selected);
    // Hands the face of a card that left the hand to the caller, who takes it off the layer when done
    // with it; the next layout no longer knows it.
    platform::NodeRef release(CardKey key);
    // Takes every face off the card layer; the next `show` draws them anew.
    void dropFaces();
    // Forgets the faces (the card layer itself is cleared by its owner).
    void forget() {
        faces_.clear();
        slots_.clear();
    }

  private:
    // Puts `order`'s cards on top of the board, each over the one before it.
    void stackOnTop(const std::vector<platform::NodeRef>& order);

    const ViewVariant& variant_;
    platform::Display& display_;
    Board& board_;
    std::map<CardKey, platform::NodeRef> faces_;
    std::map<CardKey, QPointF> slots_;
    std::optional<CardKey> lifted_;
};

}  // namespace table::view

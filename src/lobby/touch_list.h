#pragma once
// The lobby's vertically scrolling list: rows stacked in a clipped area, moved by the finger past a drag
// threshold, coasting after a flick, springing back past either end, with a thin scroll bar while they
// move. A row held still for two ticks is armed; its release on the same row is a tap. The list runs
// its tick only while something moves, fades or waits: at rest it asks for no frames.

#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/signal.h"

namespace lobby {

// What the list needs of a row.
class ListRow {
  public:
    virtual ~ListRow() = default;
    virtual platform::NodeRef node() const = 0;
    // The row's position in its owner's data.
    virtual int index() const = 0;
    // Shows the pressed look and arms the row for its release.
    virtual void selectItem() = 0;
    // Disarms the row and shows its ordinary look.
    virtual void unselectItem() = 0;
    virtual bool armed() const = 0;
};

class TouchList {
  public:
    // The drag threshold, and the ticks a press is held before its row arms.
    static constexpr double kScrollRatio = 40;
    static constexpr int kMaxTapDelay = 1;

    TouchList(platform::Display& display, double width, double height);
    ~TouchList();
    TouchList(const TouchList&) = delete;
    TouchList& operator=(const TouchList&) = delete;

    platform::NodeRef node() const { return area_; }
    // Stacks `row` under the others, at full width.
    void addListItem(std::unique_ptr<ListRow> row);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    ListRow& row(int i) const { return *rows_.at(static_cast<std::size_t>(i)); }

    // A tap on a row.
    platform::Signal<ListRow&> itemSelected;
    // The finger has left the list, after its tap if it made one.
    platform::Signal<> lifted;

    // Whether a finger is on the list, tapping or scrolling.
    bool held() const { return pressed_; }

    // --- read by tests ---
    double offset() const { return offset_; }
    double barOpacity() const { return barTenths_ / 10.0; }
    bool ticking() const { return tick_.active(); }

  private:
    void onPointer(platform::PointerEvent& e);
    void press(const platform::PointerEvent& e);
    void move(double y);
    void release(const platform::PointerEvent& e);
    // Ends the press: a drag coasts on, a pending tap is dropped.
    void letGo();
    void onTick();
    void onTapDisabled();
    void wake();
    bool atRest() const;
    void placeBar();
    void drawBar();
    void setOffset(double y);
    ListRow* rowAt(platform::NodeRef target) const;
    double localY(QPointF stage) const;

    platform::Display& display_;
    double height_;
    platform::Node area_, list_, ground_, bar_;
    std::vector<std::unique_ptr<ListRow>> rows_;
    platform::Subscriptions subs_;
    platform::Pending tick_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    double content_ = 0;
    double offset_ = 0;
    double firstY_ = 0, listY_ = 0, minY_ = 0, maxY_ = 0, totalY_ = 0, lastY_ = 0, diffY_ = 0;
    double inertiaY_ = 0;
    bool pressed_ = false;
    bool isTouching_ = false;
    // A new bar is fully shown and fades tick by tick; a tap counts only once it has faded.
    int barTenths_ = 10;
    ListRow* tapItem_ = nullptr;
    bool tapEnabled_ = false;
    int tapDelayTime_ = 0;
};

}  // namespace lobby

#pragma once
// The finish: a card of a full hand laid in the finish slot, by the Finish button or by a drag, tells the
// server that a finish is pending and asks the player to confirm. Yes sends the finish; No, and the
// table's other closers, withdraw it: the server hears so and the card goes back to the group it came
// from. The card in the slot belongs to no group and answers no press.

#include <QStringList>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/signal.h"
#include "table/view/deck/board.h"
#include "table/view/hand/hand_view.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

class FinishQuestion {
  public:
    struct Hooks {
        std::function<void(const QString& word, const QStringList& fields)> send;
        // The regroup pass: layout, marks, points and the grouping report.
        std::function<void()> regroup;
        // The grouping report some time later, in the view's one deferred slot.
        std::function<void(platform::Millis)> reportAfter;
        // The table's button handler, which takes the confirmation to the controller.
        std::function<void(const QString& name)> button;
        // The hand's action buttons leave the screen.
        std::function<void()> hideButtons;
    };

    FinishQuestion(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout,
                   ViewState& state, Panels& panels, Board& board, HandView& hand, Hooks hooks,
                   Report report);

    // Each hand's set-up arms the Finish button; the teardown forgets the card and the answers and
    // sends nothing.
    void setUp();
    void tearDown();

    // The Finish button: the one selected card of a full hand goes to the slot.
    void FinishcardFun();
    // A card let go on the finish slot, out of group `fromGroup` (0 to 5).
    void offerByDrag(const HandCard& card, int fromGroup);
    // Yes: the finish goes to the server and the card stays in the slot.
    void WantToFinish();
    // The finish withdrawn: the server hears so and the card goes back into its group.
    void dntWantToFinish();
    // The card in the slot, if any.
    const std::optional<HandCard>& card() const { return st_.hand.finishCard; }

  private:
    // Lays `card`, coming from `from` on the table, in the slot and asks the question.
    void offer(const HandCard& card, int fromGroup, QPointF from, double scale, platform::Ease ease);
    void armAnswers();
    void sendForCard(const char* word, const HandCard& card);
    // Where a returning card joins group `g`: at the end, or at Tournament tables by the slot's x.
    void putBack(const HandCard& card, int g);

    const ViewVariant& variant_;
    platform::Display& display_;
    platform::NodeRef layout_;
    ViewState& st_;
    Panels& panels_;
    Board& board_;
    HandView& hand_;
    Hooks hooks_;
    Report report_;
    platform::NodeRef face_;
    platform::Pending slide_;
    platform::Subscription finishButton_;
    platform::Subscriptions answers_;
};

}  // namespace table::view

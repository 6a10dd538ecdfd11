#pragma once
// Dropping out of the hand. The drop button asks first; a Yes in the player's own turn sends the hand at
// once, a Yes outside it arms the drop for the player's next turn, and a tap while a drop is armed takes
// it back. The server's demand for the hand is answered the same way. The hand ends for the player only
// when the server answers with its own DROP for the player's seat.

#include <QStringList>
#include <functional>

#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

// The drop mark beside the button: clear, taken back, chosen.
enum class DropMark { Clear = 1, TakenBack = 2, Chosen = 3 };

class DropDecision {
  public:
    struct Hooks {
        std::function<void(const QString& word, const QStringList& fields)> send;
        // The hand's groups as the wire carries them, up to the last group that holds a card.
        std::function<QStringList()> groupList;
        // The drop button takes taps, or takes none.
        std::function<void(bool)> armButton;
    };

    DropDecision(const ViewVariant& variant, platform::NodeRef layout, ViewState& state, Panels& panels,
                 Hooks hooks, Report report);

    // The drop button tapped.
    void dropgame();
    // Yes: sent now in the own turn, else armed for the next one.
    void DropFlagChange();
    // No, and every close of the question by force.
    void RefusetoDrop();
    // The hand goes to the server as a drop.
    void FinalDrop();
    bool asking() const;
    // The own turn begins: an armed drop goes out while others are still in the hand.
    void sendArmedAtOwnTurn();
    // Another player's valid show takes an armed drop back.
    void takeBackForShow();
    void mark(DropMark m);
    // The drop button and its shadow out of sight.
    void hideButton();
    // The drop button back where the table offers it.
    void showButtonByRule();
    void tearDown() { answers_.clear(); }

  private:
    platform::NodeRef part(const char* name) const;

    const ViewVariant& variant_;
    platform::NodeRef layout_;
    ViewState& st_;
    Panels& panels_;
    Hooks hooks_;
    Report report_;
    platform::Subscriptions answers_;
};

}  // namespace table::view

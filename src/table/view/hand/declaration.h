#pragma once
// The declaration: once the server asks for the player's show, the declare button opens a question
// whose Yes sends the hand with its points and groups and freezes the table for the player; No puts the
// button back, so a refusal is never final. The server alone judges the show and ends the phase.

#include <QStringList>
#include <functional>

#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/seats/turn_clock.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

class Declaration {
  public:
    struct Hooks {
        std::function<void(const QString& word, const QStringList& fields)> send;
        // The hand's groups as the wire carries them, up to the last group that holds a card.
        std::function<QStringList()> groupList;
        // No card of the hand reacts to touch any more.
        std::function<void()> freezeHand;
        // Tournament's refusal takes the drop button away.
        std::function<void()> hideDrop;
    };

    Declaration(const ViewVariant& variant, platform::NodeRef layout, ViewState& state, Panels& panels,
                TurnClock& clock, Hooks hooks, Report report);

    // The declare button shown and armed: the player must show the hand now.
    void offer();
    // The declare button tapped: the question opens.
    void OnDeclare();
    // Yes: the hand goes to the server as it stands now.
    void FinalDeclare();
    // No: the button comes back.
    void RefusetoDeclare();
    bool asking() const { return panels_.decision() == DecisionState::Declare; }
    // A server time-out closes an open question and leaves the button hidden; a button that was only
    // shown stays armed.
    void closeQuestion();
    void hideButton();
    void tearDown();

  private:
    void ValidRummYDeclareDone();
    void armButton();

    const ViewVariant& variant_;
    platform::NodeRef layout_;
    ViewState& st_;
    Panels& panels_;
    TurnClock& clock_;
    Hooks hooks_;
    Report report_;
    platform::Subscription button_;
    platform::Subscriptions answers_;
};

}  // namespace table::view

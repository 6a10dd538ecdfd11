// The cases of who is present, of chat and of the end of a game, and the making of the classes that
// carry them.
#include <stdexcept>

#include "table/core/model.h"
#include "table/view/rummy_view.h"
#include "table/view/screen/screen_look.h"
#include "table/view/screen/set_up_look.h"

namespace table::view {
namespace {

// An empty optional means the model holds no such command, and that throws; a list that is stored
// but empty passes. The handlers below call this while building an argument, so on a throw the
// presence, chat or decision object has not been called yet.
QStringList fieldsOf(const std::optional<QStringList>& stored) {
    if (!stored) throw std::runtime_error("no such command stored");
    return *stored;
}

}  // namespace

// Chat and the end-of-game decisions exist only where the variant's look asks for them. Otherwise
// chatBox_ and decisions_ stay empty, which is why the handlers below test them first. The hooks
// capture this and read the table id, controls and panels when called, so the view has to outlive
// both objects.
void Rummy_View::makeSideFlows() {
    const wire::Variant v = variant_.variant();
    if (setUpLookOf(v).hasChat)
        chatBox_.emplace(
            screenLookOf(v).faceState, v == wire::Variant::Deal, display_, layout_, chat_, seats_, st_,
            ChatBox::Hooks{
                .send = [this](const QString& word, const QStringList& fields) { sendCommand(word, fields); },
                .tableId = [this] { return model_.GetTABLEID(); },
                .settingsToggle = [this] { return settingsPanel_.control(QStringLiteral("ChatOnOff")); },
                .refusedAtClosedTable =
                    [this] {
                        // False means no final panel is showing and nothing was refused here; true
                        // means the final panel was put up again with its own message.
                        if (!panels_.showsFinal()) return false;
                        // The closed message comes back over the chat box.
                        panels_.showFinal(panels_.message());
                        return true;
                    }},
            reporter());
    if (const EndOfGameLook* look = endOfGameLookOf(v))
        decisions_.emplace(
            *look, display_, layout_, panels_, st_,
            EndOfGame::Hooks{
                .send = [this](const QString& word, const QStringList& fields) { sendCommand(word, fields); },
                .kickout = [this] { model_.KickoutPlayer(); },
                .resultsShown = [this] { return layout_.child(QStringLiteral("History_MC")).valid(); },
                .autoClearedResult = [this] { results_.AutoClearedResult(); },
                .cancelTimeOut = [this] { results_.cancelGameEnd(); },
                .stopCountdown = [this] { roundCountdown_.stop(); },
                .clearBoard = [this] { board_.clear(); },
                .seatArrangement = [this] { seats_.SeatArrangement(); },
                .forgetAway = [this] { presence_.forgetAway(); },
                .tableId = [this] { return model_.GetTABLEID(); }},
            reporter());
    // The results dispatch the winner and end the display of a hand; the decisions open and close
    // their panels with them.
    endOfGame.showWinner = [this] {
        // Both callbacks test decisions_ when they run, so they can be set for a variant without
        // decisions and then do nothing.
        if (decisions_) decisions_->showWinner(fieldsOf(model_.getshowwinnerINFOArray()));
    };
    endOfGame.closePanels = [this] {
        if (decisions_) decisions_->resultsCleared();
    };
}

void Rummy_View::PressedKey() {
    guardedStep(reporter(), "ERRORLOG :PressedKey", [this] {
        // Every open table hears the key; the one whose screen stands in front of the others takes it.
        platform::NodeRef top = root_;
        // Climbs from this table's root to its ancestor directly below the stage, since only nodes
        // at that level can be compared for which stands in front.
        while (top.parent() && top.parent() != display_.stage())
            top = top.parent();
        const platform::NodeRef stage = display_.stage();
        // A root that is not attached to the stage ends the climb with no parent and is turned
        // away by the first test, before childAt is asked. With three children on the stage, only
        // the table under child 2 goes on.
        if (top.parent() != stage || stage.childAt(stage.childCount() - 1) != top) return;
        edges_.MaxMinScreen();
    });
}

void Rummy_View::disconnectplayer() {
    presence_.disconnected(fieldsOf(model_.getDisconnectPlyrINFO()));
}

void Rummy_View::connectplayer() {
    presence_.connected(fieldsOf(model_.getConnectPlyrINFO()), variant_.variant() == wire::Variant::Deal);
}

// The stored value is handed on as it is, without fieldsOf, so this handler does not itself throw
// when nothing is stored.
void Rummy_View::setwatcherseat() {
    presence_.watcherSeat(model_.getWatcherSeatINFO());
}

void Rummy_View::playerawayfromgame() {
    presence_.away(fieldsOf(model_.getplyrAwayINFO()));
}

void Rummy_View::playerbacktogame() {
    presence_.back(fieldsOf(model_.getplyrBackINFO()));
}

// Without a chat box the model is not read at all, so a missing command throws only where chat
// exists.
void Rummy_View::chatinfodetails() {
    if (chatBox_) chatBox_->received(fieldsOf(model_.getchatmessageINFOArray()));
}

void Rummy_View::chatsettingsdetails() {
    if (chatBox_) chatBox_->chatSettings(fieldsOf(model_.fetchChatSettings()));
}

void Rummy_View::rejoindetails() {
    if (decisions_) decisions_->rejoin(fieldsOf(model_.getrejoinINFOArray()));
}

void Rummy_View::askfordeal() {
    if (decisions_) decisions_->askForDeal();
}

void Rummy_View::dealing() {
    if (decisions_) decisions_->dealing();
}

}  // namespace table::view

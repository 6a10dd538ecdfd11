// The message box, the yes/no box, the message pop-up, the back key and the ways of leaving.
#include <vector>

#include "link/command.h"
#include "shell/shell.h"

namespace shell {

bool Main::onTop(const platform::NodeRef& node) const {
    return node && root_.childCount() > 0 && root_.childAt(root_.childCount() - 1) == node;
}

void Main::addOnTop(platform::NodeRef node) {
    node.removeFromParent();
    root_.addChild(node);
}

// A box shows its lobby face over the lobby and its table face, scaled as a table is, over a table.
void Main::layOutBox(platform::NodeRef box) {
    const bool lobby = st_.msgBoxOnLobby;
    box.gotoAndStop(lobby ? kLobbyFace : kTableFace);
    (lobby ? kBoxLobby : kBoxTable).apply(box);
}

// A box that shows when another screen comes to the front stays in sight over it, in that screen's
// layout: beneath the screen the player could not reach its button, and a pop-up left there would hold
// back every later one. The boxes keep their order among themselves.
void Main::keepBoxesInSight() {
    std::vector<platform::NodeRef> shown;
    for (int i = 0; i < root_.childCount(); ++i) {
        const platform::NodeRef child = root_.childAt(i);
        if (child == msgBox_ || child == yesNoBox_ || child == msgPopUp_) shown.push_back(child);
    }
    for (const platform::NodeRef& box : shown) {
        layOutBox(box);
        addOnTop(box);
    }
}

void Main::ShowMessage(const QString& text, std::function<void()> onOk) {
    reporting([&] {
        // One box at a time: a new message replaces the one showing, and its OK reaction with it.
        msgBoxSubs_.clear();
        msgBox_.reset();
        msgBox_ = sv_.display.create(QStringLiteral("MsgBox"), QStringLiteral("MsgBox_mc"));
        layOutBox(msgBox_);
        addOnTop(msgBox_);
        msgOk_ = std::move(onOk);
        platform::NodeRef ok = msgBox_.child(QStringLiteral("ok_btn"));
        ok.setVisible(true);
        msgBox_.child(QStringLiteral("msg_txt")).setText(text);
        msgBoxSubs_ += ok.onClick([this](platform::PointerEvent&) {
            if (auto reaction = msgOk_) reaction();
        });
    });
}

void Main::AddRemoveMsg(int mstate, const QString& msg) {
    reporting([&] {
        if (mstate == 1) {
            ShowMessage(msg, [this] { KickoutPlayer(); });
            return;
        }
        if (msgBox_) msgBox_.child(QStringLiteral("msg_txt")).setText(msg);
        msgBoxSubs_.clear();
        msgOk_ = nullptr;
        msgBox_.reset();
    });
}

void Main::KickoutPlayer() {
    reporting([this] {
        AddRemoveMsg(2, QStringLiteral(" "));
        if (st_.isLogout) sv_.device.requestExit();
    });
}

void Main::AddYesNoMsgBox(const QString& text, std::function<void()> onYes, std::function<void()> onNo) {
    reporting([&] {
        if (!yesNoBox_) {
            yesNoBox_ = sv_.display.create(QStringLiteral("YesNoBox"), QStringLiteral("YesNoBox_mc"));
            yesNoSubs_ += yesNoBox_.child(QStringLiteral("Yes_btn")).onClick([this](platform::PointerEvent&) {
                if (auto reaction = onYes_) reaction();
            });
            yesNoSubs_ += yesNoBox_.child(QStringLiteral("No_btn")).onClick([this](platform::PointerEvent&) {
                if (auto reaction = onNo_) reaction();
            });
        }
        // The box takes the layout of what is in front, like the message box.
        layOutBox(yesNoBox_);
        addOnTop(yesNoBox_);
        yesNoBox_.setVisible(true);
        yesNoBox_.child(QStringLiteral("msg_txt")).setText(text);
        onYes_ = std::move(onYes);
        onNo_ = std::move(onNo);
    });
}

void Main::ShowYesNoMsg() {
    reporting([this] {
        if (lobby_) lobby_->PlayLobbybtnSnd();
        AddYesNoMsgBox(
            QStringLiteral("Do you want to exit the Application?"), [this] { LeaveAction(); },
            [this] { RemainInGame(); });
    });
}

void Main::RemainInGame() {
    reporting([this] {
        if (lobby_) lobby_->PlayLobbybtnSnd();
        if (yesNoBox_) yesNoBox_.removeFromParent();
        // Focus goes back to what is in front.
        if (st_.playerOnLobby) {
            if (lobby_) lobby_->takeFocus();
        } else {
            for (auto* root : tableRoots_)
                if (onTop(root->node()) || tableRoots_.size() == 1) root->takeFocus();
        }
    });
}

void Main::backKey() {
    if (!backKeyOurs_) return;
    reporting([this] {
        if (msgBox_) return;
        if (yesNoBox_) yesNoBox_.removeFromParent();
        if (loading_) return;
        ShowYesNoMsg();
    });
}

void Main::LeaveAction() {
    reporting([this] {
        if (lobby_) lobby_->PlayLobbybtnSnd();
        if (yesNoBox_) yesNoBox_.removeFromParent();
        if (!st_.UserName.isEmpty() && dbSocket_) {
            const QString cmd =
                wire::buildReport(wire::Form::Game, QStringLiteral("LOGGEDOUTPLAYER"), {st_.UserName});
            dbSocket_->DBSendData(cmd);
            dbSocket_->SocketClose();
        }
        sv_.store.setValue(QStringLiteral("KillTimerState"), QStringLiteral("Stopped"));
        sv_.store.setValue(QStringLiteral("WasKilled"), QStringLiteral("N"));
        sv_.device.requestExit();
    });
}

void Main::showMsgPopUp(const QString& text) {
    platform::guarded("showMsgPopUp", [&] {
        if (msgPopUp_) return;  // one at a time: a second text is dropped
        msgPopUp_ = sv_.display.create(QStringLiteral("SimpleMsgPopUp"), QStringLiteral("msgPopUp"));
        layOutBox(msgPopUp_);
        addOnTop(msgPopUp_);
        msgPopUp_.child(QStringLiteral("Msg_txt")).setText(text);
        popUpSubs_ += msgPopUp_.child(QStringLiteral("msgOkBtn")).onClick([this](platform::PointerEvent&) {
            removeMsgPopUP();
        });
    });
}

void Main::removeMsgPopUP() {
    if (!msgPopUp_) return;
    startNoticeShown_ = false;
    msgPopUp_.child(QStringLiteral("Msg_txt")).setText(QString());
    popUpSubs_.clear();
    msgPopUp_.reset();
}

}  // namespace shell

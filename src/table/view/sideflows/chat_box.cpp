#include "table/view/sideflows/chat_box.h"

#include <algorithm>

namespace table::view {
namespace {

const QPointF kBoxAt{0, 120};
// The bubble stands this far from the centre of its sender's avatar.
constexpr double kBubbleGap = 80;
constexpr double kTableWidth = 1920, kTableHeight = 1080;
constexpr double kAvatarRadius = 60;
// The band at the top of the table that holds its buttons.
constexpr double kTopBar = 120;
// The wire ends a field at "|" and a command at "!" and escapes neither, so a line carries these
// look-alike letters in their place, and a table shows them as the characters they stand for.
constexpr QChar kBar = QLatin1Char('|'), kBarInLine = QChar(0x01C0);
constexpr QChar kBang = QLatin1Char('!'), kBangInLine = QChar(0x01C3);

bool breaksText(QChar c) {
    const QChar::Category k = c.category();
    return k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph ||
           k == QChar::Other_Format;
}

}  // namespace

QPointF bubblePlace(QPointF seat, bool own, QSizeF bubble) {
    QPointF at;
    if (own) {
        // Left of the player's own seat, level with the avatar.
        at = {seat.x() - kBubbleGap - bubble.width(), seat.y() - bubble.height() / 2};
    } else {
        // Above another player's avatar, or below it where the buttons along the top leave no room.
        at = {seat.x() - kAvatarRadius, seat.y() - kBubbleGap - bubble.height()};
        if (at.y() < kTopBar) at.setY(seat.y() + kBubbleGap);
    }
    at.setX(std::clamp(at.x(), 0.0, kTableWidth - bubble.width()));
    at.setY(std::clamp(at.y(), 0.0, kTableHeight - bubble.height()));
    return at;
}

QString shownChatText(const QString& text) {
    QString shown = text;
    for (QChar& c : shown) {
        if (breaksText(c)) c = QLatin1Char(' ');
        if (c == kBarInLine) c = kBar;
        if (c == kBangInLine) c = kBang;
    }
    return shown;
}

QString sendableChatText(const QString& text) {
    QString kept;
    for (QChar c : text) {
        if (breaksText(c)) continue;
        kept += c == kBar ? kBarInLine : c == kBang ? kBangInLine : c;
    }
    return kept;
}

ChatBox::ChatBox(int face, bool bubbles, platform::Display& display, platform::NodeRef layout,
                 ChatSwitch& chat, Seats& seats, ViewState& state, Hooks hooks, Report report)
    : bubbles_(bubbles),
      layout_(layout),
      chat_(chat),
      seats_(seats),
      st_(state),
      hooks_(std::move(hooks)),
      report_(std::move(report)),
      box_(display.create(QStringLiteral("chat_class"), QStringLiteral("chat_mc"))) {
    box_.gotoAndStop(face);
    box_.setPosition(kBoxAt);
    field_ = std::make_unique<platform::TextField>(box_.child(QStringLiteral("chat_txt")));
    chat_.openChatBox = [this] { OpenChatBoxFun(); };
    chat_.closeChatBox = [this] {
        if (chatBoxFlag_) CloseChatBoxFun();
    };
}

ChatBox::~ChatBox() {
    chat_.openChatBox = nullptr;
    chat_.closeChatBox = nullptr;
}

void ChatBox::OpenChatBoxFun() {
    guardedStep(report_, "ERRORLOG :OpenChatBoxFun", [this] {
        hideBubble();
        if (chatBoxFlag_) {
            shut();
            return;
        }
        layout_.addChild(box_);
        field_->setFocus();
        wired_ += box_.child(QStringLiteral("SendChat")).onRelease([this](platform::PointerEvent&) {
            SendChatFun();
        });
        wired_ += field_->entered.connect([this] { SendChatFun(); });
        wired_ += box_.child(QStringLiteral("CloseChatBox")).onRelease([this](platform::PointerEvent&) {
            CloseChatBoxFun();
        });
        chatBoxFlag_ = true;
    });
}

void ChatBox::CloseChatBoxFun() {
    guardedStep(report_, "ERRORLOG :CloseChatBoxFun", [this] { shut(); });
}

void ChatBox::shut() {
    field_->clearFocus();
    wired_.clear();
    box_.removeFromParent();
    chatBoxFlag_ = false;
}

void ChatBox::takeFocus() {
    if (chatBoxFlag_) field_->setFocus();
}

void ChatBox::SendChatFun() {
    guardedStep(report_, "ERRORLOG: SendChatFun", [this] {
        // A ban or a blocked room takes effect at once, also on a line already typed.
        if (!chat_.allowed()) return;
        const QString line = sendableChatText(field_->text());
        if (line.isEmpty()) return;
        // The line would go nowhere: it stays in the field, under the table's word of why.
        if (hooks_.refusedAtClosedTable && hooks_.refusedAtClosedTable()) return;
        hooks_.send(QStringLiteral("MSG"), {QString::number(hooks_.tableId()), line});
        // The line comes back from the server like everybody's; it is added to the history then.
        field_->setText({});
        field_->setFocus();
    });
}

void ChatBox::received(const QStringList& f) {
    const QString nick = shownChatText(f.value(2));
    const QString text = shownChatText(f.value(3));
    lines_ << nick + QStringLiteral(" : ") + text;
    // The box shows the newest lines at its foot.
    box_.child(QStringLiteral("All_chat_txt")).setText(lines_.join(QLatin1Char('\n')));
    const bool mine = f.value(2) == st_.facts.MyUserName;
    if (!mine && !chatBoxFlag_ && st_.settings.ChatFlag && chat_.allowed()) OpenChatBoxFun();
    if (bubbles_) showBubble(f.value(2), text);
}

void ChatBox::followSwitch() {
    if (chatBoxFlag_ && !(st_.settings.ChatFlag && chat_.allowed())) CloseChatBoxFun();
}

void ChatBox::chatSettings(const QStringList& f) {
    ViewSettings& s = st_.settings;
    s.BlockRoomChat = f.value(1);
    s.AllowWatcherChat = f.value(2);
    s.IsPlayerChatBanned = f.value(3) == QLatin1String("True") ? QStringLiteral("Y") : QStringLiteral("N");
    const platform::NodeRef toggle = hooks_.settingsToggle ? hooks_.settingsToggle() : platform::NodeRef();
    // Rules that forbid chat act at once: the icon goes off and an open box closes.
    if (!chat_.switchOn(toggle)) chat_.switchOff(toggle);
}

int ChatBox::seatShowing(const QString& nick) const {
    for (int n = 1; n <= kSeats; ++n) {
        if (seats_.stateOf(n) == SeatState::Hidden || seats_.seat(n).x() == kOffScreen) continue;
        if (seats_.seat(n).child(QStringLiteral("pl%1_txt").arg(n)).text() == nick) return n;
    }
    return 0;
}

void ChatBox::showBubble(const QString& nick, const QString& text) {
    platform::NodeRef bubble = layout_.child(QStringLiteral("chatPopUpMc"));
    const int seat = seatShowing(nick);
    if (!bubble) return;
    if (seat == 0 || nick.isEmpty()) {
        hideBubble();
        return;
    }
    bubble.child(QStringLiteral("chatPopUpInTxt")).setText(text);
    bubble.setPosition(bubblePlace(seats_.seat(seat).position(), nick == st_.facts.MyUserName,
                                   {bubble.width(), bubble.height()}));
}

void ChatBox::hideBubble() {
    if (platform::NodeRef bubble = layout_.child(QStringLiteral("chatPopUpMc"))) bubble.setX(kOffScreen);
}

}  // namespace table::view

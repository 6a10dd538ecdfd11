// The player's actions: button names, command texts composed by the view, leaving, the own turn.
#include <vector>

#include "platform/failure.h"
#include "table/core/model.h"

namespace table {
namespace {

constexpr unsigned P = kPointBit, D = kDealBit, L = kPoolBit, All = kAllTables;

struct Button {
    const char* name;
    unsigned variants;
    const QString& notice;
};

// Buttons whose only action is a notification for the view's dispatch.
const std::vector<Button>& noticeButtons() {
    static const std::vector<Button> rows{
        {"btnDropCard", All, event::THROWNCARD},
        {"btnDropGame", All, event::DROPGAME},
        {"btnFinishYes", All, event::RUMMYFINISHED},
        {"Close_btn", All, event::HIDEHISTORYGRID},
        {"btnjoinwtngList", P, event::JOINWAITING},
        {"btnUNjoinwtngList", P, event::UNJOINWAITING},
        {"LastHand_btn", D | L, event::OPENLASTHANDHISTORY},
        {"addcash_btn", D | L, event::OPENCASHIER},
        {"Scoreboard_btn", D, event::SHOWSCOREBOARD},
    };
    return rows;
}

const QString kSeatPrefix = QStringLiteral("SeatNo_");

}  // namespace

void Rummy_Model::setButton(const QString& buttonName) {
    if (buttonName == QLatin1String("sound_btn")) return toggleSound();
    if (buttonName == QLatin1String("leavetableYes")) return leaveTable();
    for (const Button& b : noticeButtons()) {
        if ((b.variants & variant_.bit()) != 0 && buttonName == QLatin1String(b.name)) {
            raise(b.notice);
            break;
        }
    }
    // Only the one character after the prefix names the seat.
    if (variant_.requestsSeats && buttonName.startsWith(kSeatPrefix) &&
        buttonName.size() > kSeatPrefix.size()) {
        const int seat = buttonName.at(kSeatPrefix.size()).digitValue();
        if (seat < 1 || seat > kSeats) return;
        reqSeatNo_ = seat;
        raise(event::REQUESTEDSEATNO);
    }
}

// Turning sound off stops every sound the application is playing; turning it on resumes none.
void Rummy_Model::toggleSound() {
    if (soundOn_) sound_.StopAll();
    soundOn_ = !soundOn_;
    sound_.isSND = soundOn_;
    raise(event::UPDATESOUND);
}

// The connection's cash-out event disposes the model; where leaving does not raise it, the confirmed
// leave does.
void Rummy_Model::leaveTable() {
    socket_.CashoutURL();
    if (!variant_.link.cashoutRaisesEvent) socket_.removeViewOnCashout();
}

void Rummy_Model::SetSendCMD(const QString& CMD) {
    platform::guarded("table send", [&] {
        lastCommand_ = CMD;
        raise(event::DISPATCHlOG);
        socket_.SendData(CMD);
    });
}

void Rummy_Model::KickoutPlayer() {
    if (!variant_.hasGameEnd) return;
    platform::guarded("table kick-out", [this] { socket_.CashoutURL(); });
}

void Rummy_Model::DispatchTurn() {
    if (!variant_.hasGameEnd) return;
    platform::guarded("table turn", [this] { raise(event::DISPATCHTURN); });
}

}  // namespace table

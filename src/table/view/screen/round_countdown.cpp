#include "table/view/screen/round_countdown.h"

#include "platform/json.h"

namespace table::view {
namespace {
constexpr platform::Millis kSecond = 1000;
// The view is reset for the coming hand when this many seconds are left.
constexpr double kResetAt = 4;
}  // namespace

RoundCountdown::RoundCountdown(const ViewVariant& variant, platform::Clock& clock, Panels& panels,
                               platform::NodeRef layout, ViewState& state, std::function<void()> resetView,
                               Report report)
    : variant_(variant),
      panels_(panels),
      layout_(layout),
      st_(state),
      resetView_(std::move(resetView)),
      report_(std::move(report)),
      startTimer_(clock, kSecond,
                  [this] { guardedStep(report_, "ERRORLOG :StartTimerFun", [this] { StartTimerFun(); }); }) {}

void RoundCountdown::start(double seconds) {
    startTimeinSec_ = seconds;
    if (startTimer_.running() && variant_.seatsHoldChips) return;  // Point counts on with its running timer
    startTimer_.reset();
    resetDone_ = false;
    startTimer_.start();
}

void RoundCountdown::stop() {
    startTimer_.stop();
}

void RoundCountdown::hideTurnMarks() {
    for (const char* mark : {"blinktimer", "SeatGlowMC", "Circular_mc"})
        layout_.child(QString::fromLatin1(mark)).setX(kOffScreen);
    if (variant_.seatsHoldChips) layout_.child(QStringLiteral("timerBlink")).setX(kOffScreen);
    st_.round.DeclareFlag = false;
}

void RoundCountdown::StartTimerFun() {
    if (variant_.showsStartNotice) layout_.child(QStringLiteral("GmStartMsg_mc")).gotoAndStop(1);
    const bool shows =
        !variant_.seatsHoldChips || layout_.child(QStringLiteral("LastGameCheckBox")).state() <= 1;
    const QString text = platform::printNumber(startTimeinSec_);
    // A Point player leaving after this hand is shown no countdown, neither here nor on the results. A
    // countdown that runs on over a lost link (Point) counts where the results show it, but the message
    // keeps telling the loss until the link returns.
    if (shows && panels_.message() != MsgState::LinkLost) {
        panels_.show(MsgState::Countdown);
        panels_.setMessageText("startTime_txt", text);
    }
    if (platform::NodeRef results = layout_.child(QStringLiteral("History_MC")); results && shows) {
        for (const char* item : {"HistoryGS1", "gameSectxt", "HistoryGS2"})
            results.child(QString::fromLatin1(item)).setVisible(true);
        results.child(QStringLiteral("gameSectxt")).setText(text);
    }
    // The reset comes once per countdown, at its first tick of four seconds or less, so a short or
    // uneven delay cannot carry the last hand's state into the next.
    if (!resetDone_ && startTimeinSec_ <= kResetAt) {
        resetDone_ = true;
        if (!variant_.seatsHoldChips) hideTurnMarks();
        guardedStep(report_, "ERRORLOG :RoundDelay", [this] { RoundDelay(); });
    }
    if (startTimeinSec_ <= 0) {
        if (variant_.variant() == wire::Variant::Pool) st_.round.isGmStart = true;
        startTimer_.stop();
        panels_.clearUnlessLinkLost();
        if (ended) ended();
    }
    startTimeinSec_ -= 1;
    if (variant_.seatsHoldChips) hideTurnMarks();
}

void RoundCountdown::beforeToss() {
    if (resetDone_) return;
    resetDone_ = true;
    guardedStep(report_, "ERRORLOG :RoundDelay", [this] { RoundDelay(); });
}

void RoundCountdown::RoundDelay() {
    if (nearing) nearing();
    if (!st_.round.veryfirstround && resetView_) resetView_();
    st_.round.veryfirstround = false;
}

}  // namespace table::view

#include "table/view/rummy_view.h"

#include "link/command.h"
#include "platform/failure.h"
#include "table/core/controller.h"
#include "table/core/model.h"
#include "table/view/screen/seat_enabling.h"

namespace table::view {

Rummy_View::Rummy_View(const ViewVariant& variant, const TableViewContext& c)
    : variant_(variant),
      model_(c.model),
      controller_(c.controller),
      display_(c.display),
      traceErrorLogs_(c.traceErrorLogs),
      root_(c.display.container(QStringLiteral("view"))),
      layout_(c.display.create(QString::fromLatin1(variant.layoutAsset), QStringLiteral("Main_mc"))),
      panels_(c.display.clock(), layout_),
      seats_(variant, layout_, st_, [this](const QString& seat) { buttons_.buttonClickHandler(seat); }),
      turnClock_(variant, c.display, layout_, reporter()),
      roundCountdown_(variant, c.display.clock(), panels_, layout_, st_,
                      [this] {
                          disposeView();
                          init();
                      }),
      board_(layout_.child(QStringLiteral("board"))),
      toss_(variant, c.display, layout_, board_),
      deal_(variant, c.display, layout_, board_, toss_, st_,
            {.placeDecks = [this] { deckRow_.AllDeckonPos(); },
             .restoreOpenCard = {},
             .showStatus = [this] { seats_.StatusofPlayer(); },
             .OnSort = {}}),
      deckRow_(variant, c.display, layout_, st_),
      avatars_(variant, avatarSeatsOf(seats_), st_.seating.showAvtar, c.display,
               {variant.avatars.fromTournamentHost ? c.tournamentAvatarWeb : c.web, c.avatarPath},
               [this](const QString& cmd) { model_.SetSendCMD(cmd); }),
      chat_(layout_, st_.settings, st_.seating),
      buttons_(screenLookOf(variant.variant()), layout_, st_, chat_,
               {[this](const QString& word, const QStringList& fields) { sendCommand(word, fields); },
                [this](const std::optional<QString>& name) { controller_.clickHandler(name); },
                [this](const QString& name) { return settingsPanel_.control(name); },
                [this] { return model_.getNickName(); }, [this] { return model_.GetTABLEID(); }},
               reporter()),
      settingsPanel_(
          screenLookOf(variant.variant()), c.display, layout_, st_.settings, st_.seating, chat_,
          [this](const QString& name) { buttons_.buttonClickHandler(name); }, reporter()),
      infoPanel_(
          variant.variant(), c.display, layout_, st_.facts, [this] { return model_.GetTABLEID(); },
          reporter()),
      leave_(
          c.display.clock(), layout_, panels_, st_,
          [this](const QString& name) { buttons_.buttonClickHandler(name); }, reporter()),
      edges_(screenLookOf(variant.variant()), c.display, layout_, chat_,
             {.button = [this](const QString& name) { buttons_.buttonClickHandler(name); },
              .showScoreBoard =
                  [this] {
                      if (scoreBoard_) scoreBoard_->ShowScoreBoard();
                  },
              .openCardList = {},
              .armChatToggle = [this] { settingsPanel_.armChatToggle(); }}),
      missedTurns_(c.display.clock(), panels_, st_.round, reporter()) {
    const ScreenLook& look = screenLookOf(variant.variant());
    st_.settings.ChatFlag = look.chatOnAtStart;
    st_.settings.vibrate = look.vibrateAtStart;
    // The layout shows its own variant's parts, in the order of the variants.
    layout_.gotoAndStop(static_cast<int>(variant_.variant()) + 1);
    root_.addChild(layout_);
    if (variant_.hasScoreBoard) scoreBoard_.emplace(c.display, layout_, reporter());
    seatsLaidOut_ = seats_.laidOut.connect([this] { followTurnAndDealer(); });
    // Deal tables set up one display frame after they are built; the others at once.
    if (variant_.variant() == wire::Variant::Deal)
        deferredSetUp_ = display_.clock().nextFrame([this] { init(); });
    else
        init();
}

Rummy_View::~Rummy_View() = default;

void Rummy_View::sendCommand(const QString& word, const QStringList& fields) {
    if (const auto cmd = wire::buildCommand(wire::Form::Game, word, fields)) model_.SetSendCMD(*cmd);
}

void Rummy_View::report(const QString& firstField, const QString& text) {
    model_.SetSendCMD(wire::buildReport(wire::Form::Game, firstField, {text}));
}

Report Rummy_View::reporter() {
    return [this](const QString& label, const QString& text) { report(label, text); };
}

void Rummy_View::showErrorLogs(const QString& text) {
    if (variant_.variant() == wire::Variant::Tournament && traceErrorLogs_) traceErrorLogs_(text);
}

void Rummy_View::init() {
    try {
        seats_.disarmAll();
        for (const char* hidden : {"SeatGlowMC", "DealerBtn", "blinktimer"})
            layout_.child(QString::fromLatin1(hidden)).setX(kOffScreen);
        layout_.child(QStringLiteral("blinktimer")).gotoAndStop(1);
        layout_.child(QStringLiteral("timerBlink")).setX(kOffScreen);
        turnClock_.setUp();
        layout_.child(QStringLiteral("tblBG")).gotoAndStop(st_.settings.ThemeNo);
        // A player put out of the hand, or short of balance, watches from the next set-up on.
        if (st_.round.threeTurnMisdFlag) {
            st_.seating.Watcher = true;
            st_.seating.MySeatId = 0;
            if (variant_.seatsHoldChips) seats_.SeatArrangement();
            st_.round.actualGameStart = true;
            st_.round.threeTurnMisdFlag = false;
        }
        if (st_.round.tableBalanceLow) {
            st_.seating.Watcher = true;
            if (variant_.seatsHoldChips)
                seats_.SeatArrangement();
            else
                st_.seating.MySeatId = 0;
            st_.round.actualGameStart = true;
            st_.round.tableBalanceLow = false;
        }
        if (st_.seating.Watcher) EnableAllSeat();
        if (variant_.seatsHoldChips) {
            // The waiting list, the leave-after-this-hand box and the I'm-back button show only when a
            // hand or a seat calls for them.
            for (const char* part : {"btnjoinwtngList", "btnUNjoinwtngList", "LastGameCheckBox",
                                     "lastGameInfo", "open_cards", "btnIMBack"})
                layout_.child(QString::fromLatin1(part)).setVisible(false);
            const bool addChips = st_.seating.MySeatId > 0;
            layout_.child(QStringLiteral("addCashMC")).setVisible(addChips);
        }
        armScreenControls();
        subscribeDispatcher();
    } catch (const std::exception& e) {
        report(QStringLiteral("ERRORLOG: init()"), QString::fromUtf8(e.what()));
    }
}

void Rummy_View::armScreenControls() {
    auto tap = [this](const char* part, std::function<void(const QString&)> fn) {
        controlSubs_ += layout_.child(QString::fromLatin1(part))
                            .onRelease([fn = std::move(fn)](platform::PointerEvent& e) { fn(e.name); });
    };
    tap("btn_settings", [this](const QString&) { settingsPanel_.OpenSettings(); });
    tap("info_icon", [this](const QString& name) { infoPanel_.mouseHoverFunction(name); });
    tap("leavetabletButton", [this](const QString&) { leave_.LeavetableDecision(); });
    tap("clearLog", [this](const QString&) {
        guardedStep(reporter(), "ERRORLOG :clearAllLog ", [this] { edges_.clearAllLog(); });
    });
    const wire::Variant v = variant_.variant();
    if (v == wire::Variant::Pool)
        tap("resize_icon", [this](const QString&) {
            guardedStep(reporter(), "ERRORLOG: MaxMinScreen()", [this] { edges_.MaxMinScreen(); });
        });
    if (v == wire::Variant::Point)
        for (const char* box : {"lastGameInfo", "LastGameCheckBox"})
            tap(box, [this, box](const QString&) {
                guardedStep(reporter(), "ERRORLOG: lastGameInfo()",
                            [this, box] { edges_.lastGameInfo(QString::fromLatin1(box)); });
            });
    controlSubs_ += root_.onRelease([this](platform::PointerEvent& e) { onUp(e.name); });
}

void Rummy_View::completelyEnableAllSeat() {
    guardedStep(reporter(), "ERRORLOG: completelyEnableAllSeat()", [this] {
        table::view::completelyEnableAllSeat(screenLookOf(variant_.variant()), seats_, st_.seating);
    });
}

void Rummy_View::DisableAllSeat() {
    guardedStep(reporter(), "ERRORLOG: DisableAllSeat()",
                [this] { table::view::DisableAllSeat(screenLookOf(variant_.variant()), seats_); });
}

void Rummy_View::soundUpdated() {
    updateSound();
    settingsPanel_.showSound();
}

void Rummy_View::onUp(const QString& tapped) {
    try {
        settingsPanel_.onUp(tapped);
        infoPanel_.onUp(tapped);
    } catch (const std::exception& e) {
        report(QStringLiteral("ERRORLOG: onUp()"), QString::fromUtf8(e.what()));
    }
}

void Rummy_View::disposeView() {
    leave_.closeIfOpen();
    deferredSetUp_.cancel();
    modelSubs_.clear();
    controlSubs_.clear();
    seats_.disarmAll();
    panels_.cancelTimedClear();
    turnClock_.tearDown();
    deal_.cancel();
    watchtimeout_.cancel();
    board_.clear();
    deckRow_.dislocateAllDeckbyPos();
    deckRow_.clearJoker();
    avatars_.tearDown();
    st_.hand = HandFlags{};
    st_.turn = TurnRecord{};
    model_.clearDiscards();
}

// Free seats take a tap to ask for them; Tournament tables offer no seat choice.
void Rummy_View::EnableAllSeat() {
    if (variant_.variant() == wire::Variant::Tournament) return;
    for (int n = 1; n <= kSeats; ++n) {
        const SeatState s = seats_.stateOf(n);
        if (s == SeatState::Reserved || s == SeatState::Seated || s == SeatState::Playing ||
            s == SeatState::Idle || (variant_.seatsHoldChips && s == SeatState::LowChips))
            continue;
        seats_.setState(n, SeatState::Open);
        seats_.arm(n);
    }
}

void Rummy_View::ClearTableData() {
    if (variant_.variant() != wire::Variant::Tournament) watchtimeout_.cancel();
    for (const char* button : {"btnAddFirst", "btnAddSecond", "btnAddThird", "btnAddFourth", "btnAddFifth",
                               "btnAddSixth", "btnDropCard", "btnFinish", "btnGroup"})
        layout_.child(QString::fromLatin1(button)).setX(kOffScreen);
    deal_.cancel();
    board_.clear();
    if (platform::NodeRef points = layout_.child(QStringLiteral("scorepanel/points_txt")))
        points.setText(QStringLiteral("00"));
    turnClock_.stop();
    for (const char* mark :
         {"blinktimer", "SeatGlowMC", "timerBlink", "DealerBtn", "Circular_mc", "first_Move"})
        layout_.child(QString::fromLatin1(mark)).setX(kOffScreen);
    deckRow_.dislocateAllDeckbyPos();
    deckRow_.clearJoker();
    for (int i = 0; i < 6; ++i)
        layout_.child(QStringLiteral("validness_%1").arg(i)).gotoAndStop(1);
}

void Rummy_View::showscoreboard() {
    if (scoreBoard_) scoreBoard_->takeContent(model_.getScoreboardINFO().value_or(QStringList()));
}

TableViewFactory tableViews() {
    return [](const TableViewContext& c) -> std::unique_ptr<TableView> {
        return std::make_unique<Rummy_View>(viewOf(c.model.variant().link.variant), c);
    };
}

}  // namespace table::view

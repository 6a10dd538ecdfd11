#include "table/view/rummy_view.h"

#include "link/command.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "table/core/controller.h"
#include "table/core/model.h"
#include "table/view/hand/card_face.h"
#include "table/view/hand/group_list.h"
#include "table/view/screen/seat_enabling.h"
#include "table/view/screen/set_up_look.h"

namespace table::view {
namespace {
// A card's origin is its centre; a deck's place holds its cards from its top-left corner.
constexpr QPointF kBackInPlace{85, 120};
}  // namespace

Rummy_View::Rummy_View(const ViewVariant& variant, const TableViewContext& c)
    : variant_(variant),
      model_(c.model),
      controller_(c.controller),
      display_(c.display),
      device_(c.device),
      openCashier_(c.openCashier),
      traceErrorLogs_(c.traceErrorLogs),
      root_(c.display.container(QStringLiteral("view"))),
      layout_(c.display.create(QString::fromLatin1(variant.layoutAsset), QStringLiteral("Main_mc"))),
      panels_(c.display.clock(), layout_),
      seats_(variant, layout_, st_, [this](const QString& seat) { buttons_.buttonClickHandler(seat); }),
      turnClock_(variant, c.display, layout_, reporter()),
      roundCountdown_(
          variant, c.display.clock(), panels_, layout_, st_,
          [this] {
              disposeView();
              init();
          },
          reporter()),
      board_(layout_.child(QStringLiteral("board"))),
      toss_(variant, c.display, layout_, board_),
      deal_(variant, c.display, layout_, board_, toss_, st_,
            {.placeDecks = [this] { deckRow_.AllDeckonPos(); },
             .restoreOpenCard =
                 [this] {
                     // The deal clears the card layer; the open pile's top card comes back on it.
                     CheckOpenDeck();
                 },
             .showStatus =
                 [this] {
                     seats_.StatusofPlayer();
                     iconsForDealtHand();
                 },
             .OnSort = [this](const std::vector<int>& faces) { OnSort(faces); },
             .report = reporter()}),
      deckRow_(variant, c.display, layout_, st_),
      handView_(variant, c.display, board_),
      arrangement_(
          variant, layout_, st_, handView_, panels_, [this] { LastCardDetails(); },
          [this](const HandLayout& laid) {
              gestures_.setAnchors(laid.anchors);
              gestures_.EnablePlayingCardSet();
          },
          reporter()),
      gestures_(variant, c.display, layout_, st_, handView_,
                {.regroup = [this] { arrangement_.CheckEmptyGroups(); },
                 .discard = [this](const HandCard& card) { discardByDrag(card); },
                 .offerFinish = [this](const HandCard& card, int from) { offerFinishByDrag(card, from); },
                 .selectionChanged = [this] { checkSelection(); }},
                reporter()),
      overtakenReports_(c.display.clock()),
      selectionButtons_(variant, layout_, st_, handView_),
      deckPicks_(c.display.clock(), board_, panels_,
                 {.facts = [this](bool closedDeck) { return pickFacts(closedDeck); },
                  .clearSelection = [this] { selectionButtons_.clearSelection(); },
                  .take = [this](bool closedDeck) { takePick(closedDeck); }}),
      handMoves_(c.display.clock()),
      flights_(c.display.clock()),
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
              .openCardList = [this] { discards_.OpenCardList(); },
              .armChatToggle = [this] { settingsPanel_.armChatToggle(); }}),
      scorePanel_(variant, c.display, layout_,
                  [this](const QString& name) { buttons_.buttonClickHandler(name); }),
      missedTurns_(c.display.clock(), panels_, st_.round, reporter()),
      finish_(variant, c.display, layout_, st_, panels_, board_, handView_,
              {.send = [this](const QString& word, const QStringList& fields) { sendCommand(word, fields); },
               .regroup = [this] { arrangement_.CheckEmptyGroups(); },
               .reportAfter = [this](platform::Millis ms) { reportGroupingAfter(ms); },
               .button = [this](const QString& name) { buttons_.buttonClickHandler(name); },
               .hideButtons = [this] { selectionButtons_.hideAll(); }},
              reporter()),
      declaration_(
          variant, layout_, st_, panels_, turnClock_,
          {.send = [this](const QString& word, const QStringList& fields) { sendCommand(word, fields); },
           .groupList = [this] { return groupList(st_.hand.cards).value_or(QStringList()); },
           .freezeHand = [this] { gestures_.freezeForHand(); },
           .hideDrop = [this] { drop_.hideButton(); }},
          reporter()),
      drop_(variant, layout_, st_, panels_,
            {.send = [this](const QString& word, const QStringList& fields) { sendCommand(word, fields); },
             .groupList = [this] { return groupList(st_.hand.cards).value_or(QStringList()); },
             .armButton = [this](bool armed) { scorePanel_.armDrop(armed); }},
            reporter()),
      presence_(
          layout_, seats_, st_,
          {.send = [this](const QString& word, const QStringList& fields) { sendCommand(word, fields); },
           .refetchAvatars = [this] { avatars_.showPlayerAvatar(); },
           .offerDrop = [this] { arrangement_.showDropButton(); }},
          reporter()),
      results_(resultsLookOf(variant.variant()), c.display, layout_, panels_, st_,
               {.clearTable = [this] { ClearTableData(); },
                .closeQuestions =
                    [this] {
                        const DecisionState d = panels_.decision();
                        if (drop_.asking())
                            drop_.RefusetoDrop();
                        else if (d == DecisionState::Finish)
                            panels_.decide(DecisionState::None);
                        leave_.closeIfOpen();
                    },
                .button = [this](const QString& name) { buttons_.buttonClickHandler(name); },
                .leavesAfterHand = [this] { return edges_.leavesAfterThisHand(); },
                .leaveTable =
                    [this] {
                        // A watcher who ticked the box has no seat to give up.
                        if (const auto seat = seatNamed(st_.seating.MySeatId))
                            seats_.setState(*seat, SeatState::Open);
                        model_.GMsocket().CashoutURL();
                    },
                .closeGameEnd =
                    [this] {
                        if (endOfGame.closePanels) endOfGame.closePanels();
                    },
                .clearBoard =
                    [this] {
                        board_.clear();
                        deckRow_.dislocateAllDeckbyPos();
                    }},
               reporter()),
      discards_(
          resultsLookOf(variant.variant()), c.display, layout_, st_,
          [this](int seat) { return model_.getthrowncardINFOArray(seat); }, reporter()),
      informationOk_(layout_, panels_, reporter()) {
    seats_.report = reporter();
    panels_.report = reporter();
    toss_.report = reporter();
    deckRow_.report = reporter();
    deckPicks_.report = reporter();
    // A finish offered is withdrawn, a drop or declaration question answered No.
    leave_.refuseOpenQuestion = [this] {
        const DecisionState d = panels_.decision();
        if (d == DecisionState::Finish && st_.hand.FinishPopupQuestion)
            finish_.dntWantToFinish();
        else if (d == DecisionState::Declare)
            declaration_.RefusetoDeclare();
        else if (drop_.asking())
            drop_.RefusetoDrop();
        else if (d == DecisionState::Finish)
            panels_.decide(DecisionState::None);
    };
    buttons_.finalDeclare = [this] { declaration_.FinalDeclare(); };
    const ScreenLook& look = screenLookOf(variant.variant());
    st_.settings.ChatFlag = look.chatOnAtStart;
    st_.settings.vibrate = look.vibrateAtStart;
    // The layout shows its own variant's parts, in the order of the variants.
    layout_.gotoAndStop(static_cast<int>(variant_.variant()) + 1);
    root_.addChild(layout_);
    if (variant_.showsStartNotice) layout_.child(QStringLiteral("GmStartMsg_mc")).gotoAndStop(2);
    if (variant_.hasScoreBoard) scoreBoard_.emplace(c.display, layout_, reporter());
    makeSideFlows();
    if (variant_.seatsHoldChips) {
        auto send = [this](const QString& word, const QStringList& fields) { sendCommand(word, fields); };
        auto tableId = [this] { return model_.GetTABLEID(); };
        buyIn_.emplace(
            c.display, layout_, st_, seats_, panels_, informationOk_, roundCountdown_,
            BuyIn::Wiring{.send = send,
                          .tableId = tableId,
                          .offerAddChips = [this](bool offered) { buttons_.offerAddChips(offered); },
                          .openFreeSeats = [this] { EnableAllSeat(); },
                          .clearResults = [this] { results_.ClearResultpanel(); }},
            reporter());
        buttons_.loadCredit = [this] { buyIn_->loadCredit(); };
        waitingList_.emplace(layout_, panels_, st_.round, send, tableId,
                             [this](const QString& name) { buttons_.buttonClickHandler(name); });
    }
    seatsLaidOut_ = seats_.laidOut.connect([this] { followTurnAndDealer(); });
    // The results stay until the next hand's countdown runs out.
    roundCountdown_.ended = [this] { results_.ClearResultpanel(); };
    roundCountdown_.nearing = [this] { results_.tearDown(); };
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
        restScreen();
        demote();
        armScreenControls();
        subscribeDispatcher();
        armHandControls();
        finish_.setUp();
    } catch (const std::exception& e) {
        report(QStringLiteral("ERRORLOG: init()"), QString::fromUtf8(e.what()));
    }
}

// The screen at rest between hands: decks, hand buttons, turn marks and score panel out of sight.
void Rummy_View::restScreen() {
    const SetUpLook& look = setUpLookOf(variant_.variant());
    auto part = [this](const char* name) { return layout_.child(QString::fromLatin1(name)); };
    if (look.hasChat) chat_.rest();
    if (look.hasDealSplitPanel) {
        part("AskForDeal").gotoAndStop(1);
        part("AskForDeal").setVisible(false);
    }
    if (look.showsSeatsAndLog)
        for (int n = 1; n <= kSeats; ++n)
            seats_.seat(n).setAlpha(1);
    turnClock_.setUp();
    // Real-money tables never show whether a group is valid; play-money tables show it as drawn.
    st_.facts.moneyType = model_.getGMMType();
    if (look.realMoneyHidesMarks && st_.facts.moneyType == QLatin1String("R"))
        for (int i = 0; i < kSeats; ++i)
            layout_.child(QStringLiteral("validness_%1").arg(i)).setVisible(false);
    if (look.showsSeatsAndLog) part("Log_info").setVisible(true);
    for (const char* hidden : {"SeatGlowMC", "DealerBtn", "blinktimer"})
        part(hidden).setX(kOffScreen);
    part("blinktimer").gotoAndStop(1);
    if (variant_.blinksExtraTime) part("timerBlink").setX(kOffScreen);
    part("tblBG").gotoAndStop(st_.settings.ThemeNo);
    deckRow_.dislocateAllDeckbyPos();
    for (const char* button : {"btnAddFirst", "btnAddSecond", "btnAddThird", "btnAddFourth", "btnAddFifth",
                               "btnAddSixth", "btnFinish", "btnDropCard", "btnGroup", "Circular_mc"})
        part(button).setX(kOffScreen);
    part("NewGrpMC").setY(kHandRow);
    scorePanel_.setUp();
    // The closed deck's back waits in its place until the decks are laid out.
    if (!dummycardDeck_) {
        dummycardDeck_ = makeCardBack(display_, QStringLiteral("DummycardDeck"));
        dummycardDeck_.setPosition(kBackInPlace);
        part("dummyCard").addChild(dummycardDeck_);
    }
    // The dummy back lies under the deck's own back, the same size, until another player takes a card.
    stopDummyFlight();
    part("dummyCard").setX(kOffScreen);
    if (variant_.seatsHoldChips)
        for (const char* waiting : {"btnjoinwtngList", "btnUNjoinwtngList"})
            part(waiting).setVisible(false);
}

// A player put out for missed turns, or short of balance, watches from this set-up on.
void Rummy_View::demote() {
    if (st_.round.threeTurnMisdFlag) {
        st_.seating.Watcher = true;
        st_.seating.MySeatId = 0;
        if (variant_.seatsHoldChips) seats_.SeatArrangement();
        st_.round.actualGameStart = true;
        st_.round.threeTurnMisdFlag = false;
    }
    if (st_.round.tableBalanceLow) {
        st_.seating.Watcher = true;
        // Point keeps the seat, so that the player may add chips to it.
        if (variant_.seatsHoldChips)
            seats_.SeatArrangement();
        else
            st_.seating.MySeatId = 0;
        st_.round.actualGameStart = true;
        st_.round.tableBalanceLow = false;
    }
    // No seat is offered while a tie round is played without this player.
    if (st_.seating.Watcher && !st_.round.tieRound) EnableAllSeat();
}

// The hand's own controls and the variant's resting ones.
void Rummy_View::armHandControls() {
    const SetUpLook& look = setUpLookOf(variant_.variant());
    auto part = [this](const char* name) { return layout_.child(QString::fromLatin1(name)); };
    part("outside_mc").setX(kOffScreen);
    if (look.hasChat) chat_.show({});
    if (chatBox_) chatBox_->followSwitch();
    controlSubs_ += part("btnDropCard").onRelease([this](platform::PointerEvent&) {
        buttons_.buttonClickHandler(QStringLiteral("btnDropCard"));
    });
    const auto gather = [this](platform::PointerEvent&) {
        guardedStep(reporter(), "ERRORLOG :AddinGroup", [this] { AddinGroup(); });
    };
    // Where no whole tap is needed, a finger lifted over the button gathers, wherever it went down: a
    // card let go over it too. Elsewhere the press must begin on the button, as for every control.
    controlSubs_ += variant_.groupNeedsWholeTap ? part("btnGroup").onRelease(gather)
                                                : part("btnGroup").onReleaseOver(gather);
    if (variant_.seatsHoldChips) {
        // The leave-after-this-hand box and the I'm-back button show only when a hand or a seat calls
        // for them; chips are added by hand only to a seat and only while auto-reload is off.
        for (const char* hidden : {"LastGameCheckBox", "lastGameInfo", "btnIMBack"})
            part(hidden).setVisible(false);
        buttons_.offerAddChips(st_.seating.MySeatId > 0 && !st_.settings.ReloadFlag);
    }
    const bool seatless = st_.seating.MySeatId <= 0;
    if (!look.restingOnlySeatless || seatless) {
        if (look.restingOnlySeatless) st_.settings.ChatFlag = false;
        for (const char* hidden : look.restingHidden)
            if (hidden) part(hidden).setVisible(false);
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
    const SetUpLook& look = setUpLookOf(variant_.variant());
    if (look.addCashToButtons)
        tap("Addcash_mc",
            [this](const QString&) { buttons_.buttonClickHandler(QStringLiteral("Addcash_mc")); });
    else if (variant_.variant() == wire::Variant::Point)
        tap("Addcash_mc", [this](const QString&) {
            guardedStep(reporter(), "ERRORLOG: AddCashPage()", [this] {
                if (openCashier_) openCashier_();
            });
        });
    if (look.armsScreenAndSound) {
        tap("resize_icon", [this](const QString&) {
            guardedStep(reporter(), "ERRORLOG: MaxMinScreen()", [this] { edges_.MaxMinScreen(); });
        });
        tap("soundButton",
            [this](const QString&) { buttons_.buttonClickHandler(QStringLiteral("sound_btn")); });
    }
    if (look.armsVibration) tap("vibrateBtn", [this](const QString&) { settingsPanel_.setVibrateOnOff(); });
    if (variant_.seatsHoldChips) {
        for (const char* box : {"lastGameInfo", "LastGameCheckBox"})
            controlSubs_ +=
                layout_.child(QString::fromLatin1(box)).onClick([this, box](platform::PointerEvent&) {
                    guardedStep(reporter(), "ERRORLOG: lastGameInfo()",
                                [this, box] { edges_.lastGameInfo(QString::fromLatin1(box)); });
                });
        // A player back at a seat short of chips is told how to play again: add chips to the minimum.
        controlSubs_ += layout_.child(QStringLiteral("btnIMBack")).onClick([this](platform::PointerEvent&) {
            layout_.child(QStringLiteral("IAmBack_MC")).gotoAndStop(2);
        });
    }
    controlSubs_ += root_.onRelease([this](platform::PointerEvent& e) { onUp(e.name); });
    controlSubs_ += display_.tab.connect([this] { PressedKey(); });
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
    // The indicator beside the settings button tells the same as the switch.
    if (platform::NodeRef indicator = layout_.child(QStringLiteral("snd_mc")))
        indicator.gotoAndStop(st_.settings.SoundFlag ? 1 : 2);
}

void Rummy_View::onUp(const QString& tapped) {
    try {
        settingsPanel_.onUp(tapped);
        infoPanel_.onUp(tapped);
    } catch (const std::exception& e) {
        report(QStringLiteral("ERRORLOG: onUp()"), QString::fromUtf8(e.what()));
    }
}

void Rummy_View::takeFocus() {
    if (chatBox_) chatBox_->takeFocus();
}

void Rummy_View::disposeView() {
    const SetUpLook& look = setUpLookOf(variant_.variant());
    try {
        deferredSetUp_.cancel();
        if (look.hasDealSplitPanel) {
            layout_.child(QStringLiteral("AskForDeal")).gotoAndStop(1);
            layout_.child(QStringLiteral("AskForDeal")).setVisible(false);
        }
        // The next table information decides again whether the player still holds a seat.
        if (look.teardownRedecidesSeat) st_.seating.IAMSeatUnreserve = true;
        modelSubs_.clear();
        closeOpenQuestion();
        seats_.disarmAll();
        controlSubs_.clear();
        if (look.hasChat) chat_.rest();
        if (decisions_) decisions_->tearDown();
        edges_.disarmIcons();
        layout_.child(QStringLiteral("btnGroup")).setX(kOffScreen);
        deckRow_.dislocateAllDeckbyPos();
        if (look.teardownMovesOutside) layout_.child(QStringLiteral("outside_mc")).setX(kOffScreen);
        dummycardDeck_.reset();
        if (look.teardownClearsBoard) board_.clear();
        turnClock_.tearDown();
        // A card held under the finger belongs to the hand that is over. The faces themselves stay on
        // the card layer until it is cleared; the view forgets them so the next hand's keys start afresh.
        gestures_.cancel();
        gestures_.DisablePlayingCardSet();
        // The hand's questions forget their answers; the drop's freeze would land on the next hand.
        finish_.tearDown();
        declaration_.tearDown();
        drop_.tearDown();
        dropFreeze_.cancel();
        removeShowCards();
        handView_.forget();
        // A pick still on its way belongs to the hand that is over; other players' flights end alone.
        stopPicksInMotion();
        openCard_ = {};
        openCode_.reset();
        clearHand();
        scorePanel_.tearDown();
        if (look.teardownHidesOpenCards) layout_.child(QStringLiteral("open_cards")).setVisible(false);
        st_.round.openCardListFlag = false;
        model_.clearDiscards();
        results_.tearDown();
        discards_.tearDown();
        if (variant_.blinksExtraTime) layout_.child(QStringLiteral("timerBlink")).setX(kOffScreen);
        // A deal or a watcher's view still to come would act on the next hand.
        deal_.cancel();
        watchtimeout_.cancel();
        deckRow_.clearJoker();
        avatars_.tearDown();
    } catch (const std::exception& e) {
        report(QString::fromLatin1(look.disposeReportAs), QString::fromUtf8(e.what()));
    }
}

// A question still open when the table is cleared is closed as refused, and nothing is sent: its
// answer would belong to a hand that is over.
void Rummy_View::closeOpenQuestion() {
    leave_.closeIfOpen();
    const DecisionState d = panels_.decision();
    if (d == DecisionState::Finish || d == DecisionState::Declare || d == DecisionState::Drop ||
        d == DecisionState::DropAlso)
        panels_.decide(DecisionState::None);
}

// The hand's flags and lists, the turn, and the players of the last table information.
void Rummy_View::clearHand() {
    st_.hand = HandFlags{};
    st_.turn = TurnRecord{};
    st_.round.DeclareFlag = false;
    st_.seating.UserArray.clear();
    st_.seating.SeatArray.clear();
    st_.seating.Actual_Player_ingame = 0;
    if (variant_.seatsHoldChips) st_.round.waitRank = 0;
}

// Free seats take a tap to ask for them; Tournament tables offer no seat choice.
void Rummy_View::EnableAllSeat() {
    if (variant_.variant() == wire::Variant::Tournament) return;
    guardedStep(reporter(), "ERRORLOG: EnableAllSeat()", [this] {
        for (int n = 1; n <= kSeats; ++n) {
            const SeatState s = seats_.stateOf(n);
            if (s == SeatState::Reserved || s == SeatState::Seated || s == SeatState::Playing ||
                s == SeatState::Idle || (variant_.seatsHoldChips && s == SeatState::LowChips))
                continue;
            seats_.setState(n, SeatState::Open);
            seats_.arm(n);
        }
    });
}

void Rummy_View::LastCardDetails() {
    lasttimeout_.cancel();
    try {
        const auto groups = groupList(st_.hand.cards);
        if (!groups) return;
        sendCommand(QStringLiteral("GROUP"), QStringList{QString::number(model_.GetTABLEID()),
                                                         platform::printNumber(st_.seating.MySeatId)} +
                                                 *groups);
    } catch (const std::exception& e) {
        report(QStringLiteral("ERRORLOG :LastCardDetails "), QString::fromUtf8(e.what()));
    }
}

// A deferred report takes the one slot, and every report cancels the one waiting there. The report it
// took the slot from is not cancelled: it still runs, and cancels in its turn the one in the slot.
void Rummy_View::reportGroupingAfter(platform::Millis ms) {
    if (lasttimeout_.active()) overtakenReports_.hold(std::move(lasttimeout_));
    lasttimeout_ = display_.clock().after(ms, [this] { LastCardDetails(); });
}

void Rummy_View::closedeckformation() {
    if (platform::NodeRef old = board_.named(QStringLiteral("55"))) board_.remove(old);
    platform::NodeRef back = board_.add(makeCardBack(display_, QStringLiteral("55")));
    back.setPosition(layout_.child(QStringLiteral("closeDeck")).position());
    back.setScale(0.75);
    deckPicks_.armClosed();
}

void Rummy_View::discardByDrag(const HandCard& card) {
    const QString seat = platform::printNumber(st_.seating.MySeatId);
    sendCommand(QStringLiteral("THROWNCARD"), {seat, QString::number(card.card.code())});
    model_.showDiscardedCards(static_cast<int>(st_.seating.MySeatId), card.card.code());
    reportGroupingAfter(100);
    model_.PlaySND().newCardThrownSound();
    st_.hand.CardThrown = true;
}

void Rummy_View::offerFinishByDrag(const HandCard& card, int fromGroup) {
    finish_.offerByDrag(card, fromGroup);
}

void Rummy_View::dntWantToFinish() {
    finish_.dntWantToFinish();
}

void Rummy_View::checkSelection() {
    selectionButtons_.update();
}

void Rummy_View::OnSort(const std::vector<int>& faces) {
    try {
        arrangement_.OnSort(faces);
        closedeckformation();
        const wire::Variant v = variant_.variant();
        if (v == wire::Variant::Point || v == wire::Variant::Pool) reportGroupingAfter(50);
        // The sorted hand hooks the discards icon until the next countdown or reset takes it away.
        if (v == wire::Variant::Tournament) edges_.armOpenCards();
    } catch (const std::exception& e) {
        report(QStringLiteral("ERRORLOG :OnSort"), QString::fromUtf8(e.what()));
    }
}

// The player's pick in flight is dropped unlanded, the dummy back stops, the hand's waiting moves are
// dropped and the decks take no tap: nothing of the hand moves on its own afterwards.
void Rummy_View::stopPicksInMotion() {
    pickFlight_.cancel();
    pickInFlight_.reset();
    pickFlown_ = {};
    stopDummyFlight();
    handMoves_.clear();
    deckPicks_.disarm();
}

void Rummy_View::ClearTableData() {
    guardedStep(reporter(), "ERRORLOG :ClearTableData", [this] {
        if (variant_.variant() != wire::Variant::Tournament) watchtimeout_.cancel();
        for (const char* button : {"btnAddFirst", "btnAddSecond", "btnAddThird", "btnAddFourth",
                                   "btnAddFifth", "btnAddSixth", "btnDropCard", "btnFinish", "btnGroup"})
            layout_.child(QString::fromLatin1(button)).setX(kOffScreen);
        deal_.cancel();
        // The cards leave the table: a card held, a pick landing or a move waiting would bring them back.
        gestures_.cancel();
        gestures_.DisablePlayingCardSet();
        stopPicksInMotion();
        board_.clear();
        discards_.emptyRows();
        handView_.forget();
        // The hand and the open card went with the board: a report still pending finds no hand to send,
        // and a later restore of the pile no card of a hand that is over.
        st_.hand.cards = Hand{};
        openCard_ = {};
        openCode_.reset();
        if (platform::NodeRef points = layout_.child(QStringLiteral("scorepanel/points_txt")))
            points.setText(QStringLiteral("00"));
        turnClock_.stop();
        for (const char* mark :
             {"blinktimer", "SeatGlowMC", "timerBlink", "DealerBtn", "Circular_mc", "first_Move"})
            layout_.child(QString::fromLatin1(mark)).setX(kOffScreen);
        st_.hand.FoolishlyDroped = false;
        deckRow_.dislocateAllDeckbyPos();
        deckRow_.clearJoker();
        for (int i = 0; i < 6; ++i)
            layout_.child(QStringLiteral("validness_%1").arg(i)).gotoAndStop(1);
    });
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

namespace table::view {

// A dealt hand makes the table's edge icons available, once per hand: the discards icon, still hidden,
// tells that this hand has not done it yet.
void Rummy_View::iconsForDealtHand() {
    if (variant_.dealtIcons == ViewVariant::DealtIcons::None) return;
    try {
        if (variant_.dealtIcons == ViewVariant::DealtIcons::LastHand) {
            if (!layout_.child(QStringLiteral("LastHandHistoryMC")).visible()) edges_.enableLastHandIcon();
            // At every deal the open settings panel shows chat as it now stands.
            edges_.armChatToggle();
            return;
        }
        if (layout_.child(QStringLiteral("open_cards")).visible()) return;
        if (variant_.dealtIcons == ViewVariant::DealtIcons::All)
            edges_.enableIcons();
        else
            edges_.enableScoreBoardIcon();
    } catch (const std::exception& e) {
        report(QStringLiteral("ERRORLOG: enableIcons()"), QString::fromUtf8(e.what()));
    }
}

}  // namespace table::view

#pragma once
// The table view: one object per open table that owns the table's drawn layout and its concerns (seats,
// panels, and the rest as they come), sets the table up for every hand and tears it down again, and
// dispatches the model's events to the concerns.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/signal.h"
#include "table/core/table_view.h"
#include "table/rules/face.h"
#include "table/view/deck/board.h"
#include "table/view/deck/deck_picks.h"
#include "table/view/deck/deck_row.h"
#include "table/view/hand/declaration.h"
#include "table/view/hand/finish_question.h"
#include "table/view/hand/hand_arrangement.h"
#include "table/view/hand/hand_gestures.h"
#include "table/view/hand/hand_view.h"
#include "table/view/hand/selection_buttons.h"
#include "table/view/screen/chat_switch.h"
#include "table/view/screen/edge_controls.h"
#include "table/view/screen/info_panel.h"
#include "table/view/screen/information_ok.h"
#include "table/view/screen/leave_decision.h"
#include "table/view/screen/panels.h"
#include "table/view/screen/round_countdown.h"
#include "table/view/screen/score_board.h"
#include "table/view/screen/score_panel.h"
#include "table/view/screen/settings_panel.h"
#include "table/view/screen/table_buttons.h"
#include "table/view/seats/avatars.h"
#include "table/view/seats/deal.h"
#include "table/view/seats/missed_turns.h"
#include "table/view/seats/seats.h"
#include "table/view/seats/toss.h"
#include "table/view/seats/turn_clock.h"
#include "table/view/sideflows/buy_in.h"
#include "table/view/sideflows/chat_box.h"
#include "table/view/sideflows/discards_list.h"
#include "table/view/sideflows/drop_decision.h"
#include "table/view/sideflows/end_of_game.h"
#include "table/view/sideflows/game_end.h"
#include "table/view/sideflows/presence.h"
#include "table/view/sideflows/results_panel.h"
#include "table/view/sideflows/waiting_list.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

class Rummy_View final : public TableView {
  public:
    Rummy_View(const ViewVariant& variant, const TableViewContext& context);
    ~Rummy_View() override;

    platform::NodeRef node() const override { return root_; }
    void disposeView() override;
    void takeFocus() override;
    // The per-hand set-up: arms the controls and subscribes the dispatcher.
    void init();

    const ViewVariant& variant() const { return variant_; }
    ViewState& state() { return st_; }
    Seats& seats() { return seats_; }
    Panels& panels() { return panels_; }
    TurnClock& turnClock() { return turnClock_; }
    RoundCountdown& roundCountdown() { return roundCountdown_; }
    Board& board() { return board_; }
    Toss& toss() { return toss_; }
    Deal& deal() { return deal_; }
    DeckRow& deckRow() { return deckRow_; }
    HandArrangement& arrangement() { return arrangement_; }
    HandView& handView() { return handView_; }
    HandGestures& gestures() { return gestures_; }
    SelectionButtons& selectionButtons() { return selectionButtons_; }
    DeckPicks& deckPicks() { return deckPicks_; }
    platform::NodeRef openCard() const { return openCard_; }
    // How a card code from the server shows at this table now: the wild rank and the money type decide
    // the joker badge.
    rules::Face conversionFace(int code) const;
    Avatars& avatars() { return avatars_; }
    ChatSwitch& chat() { return chat_; }
    SettingsPanel& settingsPanel() { return settingsPanel_; }
    InfoPanel& infoPanel() { return infoPanel_; }
    LeaveDecision& leaveDecision() { return leave_; }
    TableButtons& buttons() { return buttons_; }
    EdgeControls& edges() { return edges_; }
    ScorePanel& scorePanel() { return scorePanel_; }
    // The score board of the tables that keep one; none elsewhere.
    MissedTurns& missedTurns() { return missedTurns_; }
    ScoreBoard* scoreBoard() { return scoreBoard_ ? &*scoreBoard_ : nullptr; }
    FinishQuestion& finish() { return finish_; }
    Declaration& declaration() { return declaration_; }
    DropDecision& drop() { return drop_; }
    // Leaves the table at the host's request, declaring first if the player still has to.
    void closeTheGame() { buttons_.closeTheGame(); }
    // The seats after a lost link: all open; in a tie round or a Pool hand under way: the free ones hidden.
    void completelyEnableAllSeat();
    void DisableAllSeat();
    platform::NodeRef layout() const { return layout_; }
    // The chat box of the tables that have chat, the end-of-game decisions of those that end games.
    ChatBox* chatBox() { return chatBox_ ? &*chatBox_ : nullptr; }
    EndOfGame* decisions() { return decisions_ ? &*decisions_ : nullptr; }
    Presence& presence() { return presence_; }
    // The hand's results and the last hand; the list of the hand's discards.
    ResultsPanel& results() { return results_; }
    DiscardsList& discards() { return discards_; }
    // The end-of-game decisions hook in here; the results call them.
    GameEnd endOfGame;
    // Point tables' chips and waiting list; none elsewhere.
    BuyIn* buyIn() { return buyIn_ ? &*buyIn_ : nullptr; }
    InformationOk& informationOk() { return informationOk_; }

    // The single listener of the model's events.
    void rummymodelEventHandler(const QString& event);

  private:
    struct Case;
    static const std::vector<Case>& cases();
    // Hooks the dispatcher to every model event that the variant handles, once each.
    void subscribeDispatcher();
    // Sends the error report of a failed step: the first field names the step.
    void report(const QString& firstField, const QString& text);
    void showErrorLogs(const QString& text);
    void sendCommand(const QString& word, const QStringList& fields);

    // Cases of the table's first information.
    void tabletypeinfo();
    void tableinformation();
    void updateSound();
    void soundUpdated();
    void bankdetails();
    void tangoinfodetails();
    // Cases of the hand's start.
    void rounddetails();
    void tosscard();
    void Dealerdetails();
    void handiddetails();
    void reshuffleddetails();
    void playingcards();
    void jokercard();
    // The return into a running hand: the server's grouping rebuilds the hand.
    void groupdetailsinfo();
    void GroupFormation(const QString& field, Group& group);
    void comeBackinGame();
    void applyOwnRecordOnReturn();
    void iconsAfterReturn();
    void rebadgeHand();
    // A watcher's table, a second after the cut: the hand under way without a deal.
    void watcherData();
    void CheckOpenDeck();
    // Reports the hand's grouping to the server; one deferred report waits in `lasttimeout_`.
    void LastCardDetails();
    void reportGroupingAfter(platform::Millis ms);
    // The closed deck's card back, named "55", on its place.
    void closedeckformation();
    // A card let go on the open deck: the player's discard.
    void discardByDrag(const HandCard& card);
    // A card let go on the finish slot: the offer to finish the hand.
    void offerFinishByDrag(const HandCard& card, int fromGroup);
    // The discard, finish and group buttons follow the selection.
    void checkSelection();
    // The dealt hand built and sorted.
    void OnSort(const std::vector<int>& faces);
    // Clears the table of every card, the hand's buttons and the turn marks.
    void ClearTableData();
    // After the seats are laid out again: the turn ring, timer and glow go with the acting seat, the
    // dealer button with the dealer's.
    void followTurnAndDealer();
    void followActingSeat();
    // Cases of the turn.
    void turnno();
    void extratimeno();
    // The decks during the turns.
    void opencardno();
    void respcardno();
    void throwncardno();
    void timeoutcardno();
    void ConversionCompleted(int code);
    void RespcardConversionCompleted(int code);
    void TimeOutCardCompleted(int code);
    void refillCloseDeck();
    void flyToSeat(bool closedDeck, double seat, const QString& codeField);
    platform::NodeRef seatClip(double seat) const;
    void flyAndVanish(platform::NodeRef card, QPointF to, double scale, platform::Millis time);
    // The closed deck's dummy back flies to a seat whose player took from the deck, and home again.
    void flyDummyToSeat(QPointF to, platform::Millis time);
    void turnComplete();
    void stopDummyFlight();
    void stopPicksInMotion();
    void landPendingPick();
    void iconsForDealtHand();
    // The hand's own moves: the Discard button's card leaves for the open pile, the Group button gathers
    // the selection; a deck tap that picks asks the server and starts the card's way into the hand.
    void throwncard();
    void AddinGroup();
    void completeAdd(int target, const std::vector<CardKey>& chosen);
    void takePick(bool closedDeck);
    PickFacts pickFacts(bool closedDeck) const;
    void armDecksForOwnTurn();
    void flyPickToHand(platform::NodeRef flown, rules::Card card, bool closedDeck);
    // The drop button comes back once the turn's card is gone, where the table offers it.
    void offerDropAfterDiscard();
    void dntWantToFinish();
    // The score board's new content.
    void showscoreboard();
    // The player's buttons that come through the model, and the show.
    void dropgame();
    void rummyfinished();
    void declaredetails();
    void arrangedetails();
    void hideTurnDisplay();
    void dropdetails();
    void timeoutdetails();
    void arrangetimeoutdetails();
    void forcedeclaredetails();
    // A time-out of the show closes an open question; the declare button stays as it was.
    void closeQuestionAtTimeOut();
    // The finish card of a show lies face down on the finish slot.
    void layShowCard();
    void turnShowCardDown();
    void removeShowCards();
    // After the server's word that the player dropped: the hand frozen, the drop and declare buttons gone.
    void LoseContollOvertheGame();
    // Cases of presence, chat and the end of a game.
    void disconnectplayer();
    void connectplayer();
    void setwatcherseat();
    void playerawayfromgame();
    void playerbacktogame();
    void chatinfodetails();
    void chatsettingsdetails();
    void rejoindetails();
    void askfordeal();
    void dealing();
    void makeSideFlows();
    // The Tab key switches the screen's size, at the table in front only.
    void PressedKey();
    // Cases of the hand's end: its results, the game's winner, the results' close button, the last hand.
    void rummydetails();
    void winnerpointdetails();
    void showwinnerdetails();
    void hidehistorygrid();
    void openlasthandhistory();
    // The name of the player at the seat a number from the wire names; empty for no seat or none there.
    QString nickAtSeat(const QString& seatField) const;
    // Cases of seats, chips and the waiting list.
    void requestedseatno();
    void seatreserveddetails();
    void seatreservedresdetails();
    void seatunreserveddetails();
    void joinwaiting();
    void unjoinwaiting();
    void waitingdetails();
    void reloadcreditwithmoney();
    void reloadfornew();
    void seatoutnumber();
    void errordetails();
    // The game link lost and made again, and the server's error codes.
    void socketdisconnected();
    void socketconnected();
    void lossKeepingTable();
    void lossEmptyingTable();
    void closeOpenDecisionOnLoss();
    void hideScorePanelButtons();
    void resetView();
    void handStartCancelled();
    // The server ended the player's stay; the table stays in sight.
    void stayended();
    // The server logged the player's name out of a Point table: it ends as a closed one.
    void loggedoutplayer();
    // The turn notice that the table waits for no action of the player's.
    void noTurnWaiting();

    void fillSeats(const std::vector<SeatRecord>& records, SeatState seated);
    void laySeatsOnFullTable(int seats);
    void EnableAllSeat();
    // Arms the screen's own controls for a hand: panels, the leave button, the log and the edge controls.
    void armScreenControls();
    // Steps of the set-up and the teardown.
    void restScreen();
    void demote();
    void armHandControls();
    void closeOpenQuestion();
    void clearHand();
    // Every tap on the table, after the tapped item's own listener: open panels close on a tap elsewhere.
    void onUp(const QString& tapped);
    Report reporter();

    const ViewVariant& variant_;
    Rummy_Model& model_;
    Rummy_Controller& controller_;
    platform::Display& display_;
    platform::Device* device_;
    std::function<void()> openCashier_;
    std::function<void(const QString&)> traceErrorLogs_;
    platform::Node root_;
    platform::Node layout_;
    ViewState st_;
    Panels panels_;
    Seats seats_;
    TurnClock turnClock_;
    RoundCountdown roundCountdown_;
    Board board_;
    Toss toss_;
    Deal deal_;
    DeckRow deckRow_;
    HandView handView_;
    HandArrangement arrangement_;
    HandGestures gestures_;
    platform::Pending lasttimeout_;
    // Deferred reports whose slot a later one took: they run all the same.
    platform::Scope overtakenReports_;
    // The open pile's top card on the card layer; the own closed-deck pick on its way into the hand;
    // other players' picks and discards in flight.
    platform::NodeRef openCard_;
    std::optional<int> openCode_;
    platform::Pending pickFlight_;
    std::optional<rules::Card> pickInFlight_;
    // The card that flies with the pick (the closed deck's back, or the open pile's top card, which left
    // the pile at the tap), and where it came from.
    platform::NodeRef pickFlown_;
    bool pickFromClosed_ = true;
    SelectionButtons selectionButtons_;
    DeckPicks deckPicks_;
    // The Group button's move, a frame after the tap, and the discarded card's flight to the pile.
    platform::Scope handMoves_;
    platform::Scope flights_;
    platform::Pending watchtimeout_;
    Avatars avatars_;
    ChatSwitch chat_;
    TableButtons buttons_;
    SettingsPanel settingsPanel_;
    InfoPanel infoPanel_;
    LeaveDecision leave_;
    EdgeControls edges_;
    ScorePanel scorePanel_;
    platform::Node dummycardDeck_;
    platform::Pending dummyFlight_;
    platform::Subscriptions modelSubs_;
    platform::Subscriptions controlSubs_;
    platform::Subscription seatsLaidOut_;
    platform::Pending deferredSetUp_;
    std::optional<ScoreBoard> scoreBoard_;
    MissedTurns missedTurns_;
    FinishQuestion finish_;
    Declaration declaration_;
    DropDecision drop_;
    std::optional<ChatBox> chatBox_;
    std::optional<EndOfGame> decisions_;
    Presence presence_;
    ResultsPanel results_;
    DiscardsList discards_;
    InformationOk informationOk_;
    // The freeze that follows the player's drop belongs to this hand only.
    platform::Pending dropFreeze_;
    std::optional<BuyIn> buyIn_;
    std::optional<WaitingList> waitingList_;
    // A connect has been seen: every later one follows a loss, whether closed or failed, and empties
    // the table for the server's resend.
    bool linkWasUp_ = false;
    platform::Pending cleartabletimeout_;
};

// The factory the table's root builds its view with.
TableViewFactory tableViews();

}  // namespace table::view

// Which link events each table listens to, what each keeps and what it raises; and what disposal leaves.
#include "link/game_events.h"
#include "table/core/model.h"

namespace table {
namespace {

// Each row carries a set of table kinds as OR-ed bits: P | D | L covers Point, Deal and Pool
// tables and leaves Tournament tables out.
constexpr unsigned P = kPointBit, D = kDealBit, L = kPoolBit, T = kTournamentBit, All = kAllTables;
// Stands in the notice column of a row that names no notification. It has to be a named object
// with static lifetime: Wiring holds references, and a temporary QString written into a row would
// be gone before the row is used.
const QString kNone;

}  // namespace

// A handler receives its own row together with the event, so one member function can serve many
// commands: the rows that share keepRecord differ only in event, tables, store, entry and notice.
// The table is a static member because Wiring and the handlers are private to the model.
const std::vector<Rummy_Model::Wiring>& Rummy_Model::wiring() {
    namespace g = wire::game;
    namespace m = event;
    using M = Rummy_Model;
    // Store::kCount marks a row without a store. It is also the size of the store array, so
    // index(Store::kCount) lies one past the end: pair it only with a handler that leaves the
    // row's store alone, and give every keepRecord row a real store. Entry names need not be
    // unique: "rummy" serves the rejoin, rummy and winner-point rows, which stay apart by event
    // and store. SHOWSCOREBOARD is raised by the score board button too, so on a Deal table its
    // listener cannot tell from the notice alone whether new scores have come.
    static const std::vector<Wiring> rows{
        {g::TABLETYPE, All, &M::keepRecord, Store::TableType, "tbltype", m::TABLETYPEINFO},
        {g::TABLEINFO, All, &M::tableInfo, Store::Players, "isUserInfo", m::TABLEINFORMATION},
        {g::CREDITINFO, All, &M::keepRecord, Store::Credit, "iscreditInfo", m::CREDITINFORMATION},
        {g::BANKINFO, All, &M::keepRecord, Store::Bank, "bank", m::BANKDETAILS},
        {g::SEATUNRESERVEDINFO, All, &M::keepRecord, Store::SeatUnreserved, "unreserved",
         m::SEATUNRESERVEDDETAILS},
        {g::TANGOINFO, All, &M::notifyOnly, Store::kCount, "", m::TANGOINFODETAILS},
        {g::ERRORINFO, All, &M::keepRecord, Store::Error, "ErrorArr", m::ERRORDETAILS},
        {g::WAITRANKINFO, P, &M::keepRecord, Store::WaitRank, "waitingNo", m::WAITINGDETAILS},
        {g::SEATRESERVEDINFO, P, &M::keepRecord, Store::SeatReserved, "reserved", m::SEATRESERVEDDETAILS},
        {g::SEATRESERVEDRESINFO, P, &M::keepRecord, Store::SeatReservedRes, "reservedres",
         m::SEATRESERVEDRESDETAILS},
        {g::RELOADWITH_M, P, &M::reloadWith, Store::kCount, "ReloadWith", m::RELOADCREDITWITHMONEY},
        {g::RELOADFORNEWROUND, P, &M::reloadForNewRound, Store::kCount, "ReloadForNewTimer", m::RELOADFORNEW},
        {g::SEATOUTID, P, &M::seatOut, Store::SeatOut, "", m::SEATOUTNUMBER},
        {g::LOGGEDOUTINFO, P, &M::keepRecord, Store::LoggedOut, "logout", m::LOGGEDOUTPLAYER},
        {g::CHATMESSAGEINFO, P | D | L, &M::keepRecord, Store::Chat, "chat", m::CHATINFODETAILS},
        {g::CHATSETTINGS, P | D | L, &M::keepRecord, Store::ChatSettings, "ChatSettings",
         m::CHATSETTINGSDETAILS},
        {g::DISCONNECTPLAYERINFO, D | L | T, &M::keepRecord, Store::Disconnect, "disconplyr",
         m::DISCONNECTPLAYER},
        {g::CONNECTPLAYERINFO, D | L | T, &M::keepRecord, Store::Connect, "conplyr", m::CONNECTPLAYER},
        {g::REJOININFO, L, &M::keepRecord, Store::Rejoin, "rummy", m::REJOINDETAILS},
        {g::SETWATCHERSEATINFO, L, &M::watcherSeat, Store::kCount, "WtchrSeat", m::SETWATCHERSEAT},
        {g::PLAYERBACKINFO, T, &M::keepRecord, Store::PlayerBack, "plyrback", m::PLAYERBACKTOGAME},
        {g::PLAYERAWAYINFO, T, &M::keepRecord, Store::PlayerAway, "plyraway", m::PLAYERAWAYFROMGAME},
        {g::ROUNDINFO, All, &M::keepRecord, Store::Round, "Round", m::ROUNDDETAILS},
        {g::TOSSINFO, All, &M::keepRecord, Store::Toss, "Toss", m::TOSSCARD},
        {g::DEALERINFO, All, &M::keepRecord, Store::Dealer, "dealer", m::DEALERDETAILS},
        {g::HANDIDINFO, All, &M::keepRecord, Store::Hand, "Handid", m::HANDIDDETAILS},
        {g::JOKERINFO, All, &M::joker, Store::kCount, "jkCard", m::JOKERCARD},
        {g::CARDSINFO, All, &M::cards, Store::Cards, "playCards", m::PLAYINGCARDS},
        {g::GROUPINFO, All, &M::group, Store::Group, "Group", kNone},
        {g::RESHUFFLEDINFO, All, &M::keepRecord, Store::Reshuffle, "reshuffled", m::RESHUFFLEDDETAILS},
        {g::TURNSINFO, All, &M::keepRecord, Store::Turns, "urturn", m::TURNNO},
        {g::EXTRATIMEINFO, All, &M::keepRecord, Store::ExtraTime, "extratime", m::EXTRATIMENO},
        {g::TIMEOUTCARDINFO, All, &M::keepRecord, Store::TimeoutCard, "timeoutcard", m::TIMEOUTCARDNO},
        {g::OPENCARDINFO, All, &M::openDeck, Store::OpenCards, "opencard", m::OPENCARDNO},
        {g::RESPCARDINFO, All, &M::keepRecord, Store::RespCard, "respcard", m::RESPCARDNO},
        {g::THROWNCARDINFO, All, &M::thrownCard, Store::ThrownCard, "thrncard", m::THROWNCARDNO},
        {g::DECLAREINFO, All, &M::keepRecord, Store::Declare, "declare", m::DECLAREDETAILS},
        {g::ARRANGEINFO, All, &M::keepRecord, Store::Arrange, "arrange", m::ARRANGEDETAILS},
        {g::DROPINFO, All, &M::keepRecord, Store::Drop, "drop", m::DROPDETAILS},
        {g::TIMEOUTINFO, All, &M::keepRecord, Store::Timeout, "endoftime", m::TIMEOUTDETAILS},
        {g::ARRANGETIMEOUTINFO, All, &M::keepRecord, Store::ArrangeTimeout, "arrangetime",
         m::ARRANGETIMEOUTDETAILS},
        {g::FORCEDECLAREINFO, All, &M::notifyOnly, Store::kCount, "", m::FORCEDECLAREDETAILS},
        {g::RUMMYINFO, All, &M::keepRecord, Store::Rummy, "rummy", m::RUMMYDETAILS},
        {g::WINNERPOINTINFO, All, &M::keepRecord, Store::WinnerPoint, "rummy", m::WINNERPOINTDETAILS},
        {g::SHOWWINNERINFO, D | L | T, &M::keepRecord, Store::ShowWinner, "Winner", m::SHOWWINNERDETAILS},
        // Deal tables keep the score board as tournament tables do.
        {g::SCOREBOARDINFO, D | T, &M::keepRecord, Store::Scoreboard, "scoreboard", m::SHOWSCOREBOARD},
        {g::ASKFORDEALRECEIVED, L, &M::notifyOnly, Store::kCount, "", m::ASKFORDEAL},
        {g::DEALINGRECEIVED, L, &M::notifyOnly, Store::kCount, "", m::DEALING},
        {g::SOCKETCONNECTED, All, &M::notifyOnly, Store::kCount, "", m::SOCKETCONNECTED},
        {g::TRYINGCONNECTION, All, &M::notifyOnly, Store::kCount, "", m::TRYINGCONNECTION},
        {g::SOCKETDISCONNECTED, All, &M::socketDisconnected, Store::kCount, "", m::SOCKETDISCONNECTED},
        {g::LOG, All, &M::serverText, Store::kCount, "", m::SETLOGTABLE},
        {g::CASHOUT, All, &M::cashout, Store::kCount, "", m::DISPOSEALL},
    };
    // The list is built on the first call and shared by all models. It is const and never grows,
    // so a reference to a row stays valid until the program's statics are destroyed.
    return rows;
}

// Stores a table starts with empty rather than absent, and the variants whose disposal leaves a store
// as it is: presence and scores may still be read by the end-of-game panels while the table closes.
const std::vector<Rummy_Model::StoreRule>& Rummy_Model::storeRules() {
    // A store that starts empty already holds a list without fields, so has_value() is true before
    // any command has come, and a reader must check the size before taking a field. Each nonzero
    // mask equals the tables whose wiring row fills that store: Scoreboard is filled on D | T and
    // kept on D | T, SeatOut on P and P. Change the two together. Rows with false are here only
    // for their mask, rows with 0 only for their start.
    static const std::vector<StoreRule> rules{
        {Store::Players, true, 0},
        {Store::Credit, true, 0},
        {Store::Toss, true, 0},
        {Store::Dealer, true, 0},
        {Store::Round, true, 0},
        {Store::Group, true, 0},
        {Store::Hand, true, 0},
        {Store::Reshuffle, true, 0},
        {Store::SeatOut, true, P},
        {Store::Disconnect, false, D | L | T},
        {Store::Connect, false, D | L | T},
        {Store::Scoreboard, false, D | T},
        {Store::PlayerBack, false, T},
        {Store::PlayerAway, false, T},
    };
    // One list serves every kind of table, so a difference between kinds belongs in a row's mask.
    return rules;
}

}  // namespace table

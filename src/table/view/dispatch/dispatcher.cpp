// The dispatcher's frame: one case per model event, each under its own guard, whose failure is reported
// to the game server with the case's own first field.
#include "table/core/model.h"
#include "table/core/model_events.h"
#include "table/view/rummy_view.h"

namespace table::view {

// One row of the dispatch table: an event name, the tables it applies to and the method that
// answers it. The same rows drive both the subscribing and the later lookup, so adding an event
// takes only a new row and its method.
struct Rummy_View::Case {
    // Compared exactly, including case: "Dealerdetails" would not match "dealerdetails". It need
    // not equal the method's name; "updateSound" runs soundUpdated.
    const char* event;
    // A mask of table bits. A row counts for a table when the mask shares a bit with the table's
    // own link.bit.
    unsigned variants;
    // The report's first field; empty for a case whose failures are not reported.
    const char* reportAs;
    // The text Tournament tables also hand to the shell; none for the others.
    const char* shellLabel;
    // May be null: the event is then subscribed to and recognised, but nothing runs, as for
    // "tryingconnection".
    void (Rummy_View::*run)();
};

namespace {
// Short names that keep the rows below narrow. L stands for Pool because P is already Point.
constexpr unsigned P = kPointBit, D = kDealBit, L = kPoolBit, T = kTournamentBit, All = kAllTables;
constexpr unsigned DT = kDealBit | kTournamentBit;
constexpr unsigned PL = kPointBit | kPoolBit;
constexpr unsigned PDL = kPointBit | kDealBit | kPoolBit;
constexpr unsigned DL = kDealBit | kPoolBit, DLT = kDealBit | kPoolBit | kTournamentBit;
}  // namespace

// The rows may stand in any order as long as no table matches two rows of one name. An event whose
// treatment differs by table gets several rows with disjoint masks: "requestedseatno" has P | L
// and D, so a Deal table skips the first row and takes the second, with its own report text.
const std::vector<Rummy_View::Case>& Rummy_View::cases() {
    // Built once, on the first call, and then shared by every view, so the rows hold nothing that
    // belongs to a single table.
    static const std::vector<Case> table = {
        {"tabletypeinfo", All, "ERRORLOG: tabletypeinfo()", nullptr, &Rummy_View::tabletypeinfo},
        {"tableinformation", All, "ERRORLOG:tableinformation", "tblinfo() ", &Rummy_View::tableinformation},
        {"updateSound", All, "ERRORLOG:updateSound", "updateSound() ", &Rummy_View::soundUpdated},
        {"bankdetails", All, "ERRORLOG :bankdetails()", nullptr, &Rummy_View::bankdetails},
        {"tangoinfodetails", All, "ERRORLOG :tangoinfodetails", nullptr, &Rummy_View::tangoinfodetails},
        {"rounddetails", All, "ERRORLOG :rounddetails ", "rounddetails() ", &Rummy_View::rounddetails},
        {"tosscard", All, "ERRORLOG :tosscard", nullptr, &Rummy_View::tosscard},
        {"Dealerdetails", All, "ERRORLOG :Dealerdetails", nullptr, &Rummy_View::Dealerdetails},
        {"handiddetails", All, "ERRORLOG :handiddetails", nullptr, &Rummy_View::handiddetails},
        {"reshuffleddetails", All, "ERRORLOG: reshuffleddetails", "reshuffledetails() ",
         &Rummy_View::reshuffleddetails},
        {"jokercard", All, "ERRORLOG :jokercard", nullptr, &Rummy_View::jokercard},
        {"groupdetailsinfo", All, "ERRORLOG :groupdetailsinfo", nullptr, &Rummy_View::groupdetailsinfo},
        {"playingcards", All, "ERRORLOG :playingcards", nullptr, &Rummy_View::playingcards},
        {"turnno", All, "ERRORLOG :turnno", nullptr, &Rummy_View::turnno},
        {"extratimeno", All, "ERRORLOG :extratimeno", nullptr, &Rummy_View::extratimeno},
        {"opencardno", All, "ERRORLOG :opencardno", nullptr, &Rummy_View::opencardno},
        {"respcardno", All, "ERRORLOG :respcardno", nullptr, &Rummy_View::respcardno},
        {"throwncardno", All, "ERRORLOG :throwncardno ", nullptr, &Rummy_View::throwncardno},
        {"timeoutcardno", All, "ERRORLOG :timeoutcardno", "timeoutcardno() ", &Rummy_View::timeoutcardno},
        {"throwncard", All, "ERRORLOG :throwncard", "throwncard() ", &Rummy_View::throwncard},
        {"showscoreboard", DT, "ERRORLOG :showscoreboard", nullptr, &Rummy_View::showscoreboard},
        {"dropgame", All, "ERRORLOG :dropgame", "dropgame() ", &Rummy_View::dropgame},
        {"rummyfinished", All, "ERRORLOG :rummyfinished", "rummyfinished() ", &Rummy_View::rummyfinished},
        {"declaredetails", All, "ERRORLOG :declaredetails ", nullptr, &Rummy_View::declaredetails},
        {"arrangedetails", All, "ERRORLOG :arrangedetails", nullptr, &Rummy_View::arrangedetails},
        {"dropdetails", All, "ERRORLOG :dropdetails", "dropdetails() ", &Rummy_View::dropdetails},
        {"timeoutdetails", All, "ERRORLOG :timeoutdetails", nullptr, &Rummy_View::timeoutdetails},
        {"arrangetimeoutdetails", All, "ERRORLOG :arrangetimeoutdetails", nullptr,
         &Rummy_View::arrangetimeoutdetails},
        {"forcedeclaredetails", All, "ERRORLOG: forcedeclaredetails()", nullptr,
         &Rummy_View::forcedeclaredetails},
        {"disconnectplayer", DLT, "ERRORLOG :disconnecttimeno", nullptr, &Rummy_View::disconnectplayer},
        {"connectplayer", DLT, "ERRORLOG :connecttimeno", nullptr, &Rummy_View::connectplayer},
        {"setwatcherseat", L, "ERRORLOG :setwatcherseat", nullptr, &Rummy_View::setwatcherseat},
        {"playerawayfromgame", T, "ERRORLOG :playerawayfromgame", nullptr, &Rummy_View::playerawayfromgame},
        {"playerbacktogame", T, "ERRORLOG :playerbacktogame", nullptr, &Rummy_View::playerbacktogame},
        {"chatinfodetails", PDL, "ERRORLOG :chatinfodetails()", nullptr, &Rummy_View::chatinfodetails},
        {"chatsettingsdetails", PL, "ERRORLOG :chatsettingsdetails", nullptr,
         &Rummy_View::chatsettingsdetails},
        {"chatsettingsdetails", D, "", nullptr, &Rummy_View::chatsettingsdetails},
        {"rejoindetails", L, "ERRORLOG :rejoindetails", nullptr, &Rummy_View::rejoindetails},
        {"askfordeal", L, "ERRORLOG :askfordeal", nullptr, &Rummy_View::askfordeal},
        {"dealing", L, "ERRORLOG :dealing", nullptr, &Rummy_View::dealing},
        {"rummydetails", All, "ERRORLOG :rummydetails", nullptr, &Rummy_View::rummydetails},
        {"winnerpointdetails", All, "ERRORLOG :winnerpointdetails", nullptr, &Rummy_View::winnerpointdetails},
        {"showwinnerdetails", DLT, "ERRORLOG :showwinnerdetails", nullptr, &Rummy_View::showwinnerdetails},
        {"hidehistorygrid", All, "", "hidestorygrid() ", &Rummy_View::hidehistorygrid},
        {"openlasthandhistory", DL, "ERRORLOG :openlasthandhistory", nullptr,
         &Rummy_View::openlasthandhistory},
        {"requestedseatno", P | L, "ERRORLOG :wantseatnotwo", nullptr, &Rummy_View::requestedseatno},
        {"requestedseatno", D, "ERRORLOG :requestedseatno", nullptr, &Rummy_View::requestedseatno},
        {"seatreserveddetails", P, "ERRORLOG :seatreserveddetails()", nullptr,
         &Rummy_View::seatreserveddetails},
        {"seatreservedresdetails", P, "ERRORLOG :seatreservedresdetails()", nullptr,
         &Rummy_View::seatreservedresdetails},
        {"seatunreserveddetails", P | D | L, "ERRORLOG :seatunreserveddetails()", nullptr,
         &Rummy_View::seatunreserveddetails},
        {"seatunreserveddetails", T, "", nullptr, nullptr},
        {"joinwaiting", P, "ERRORLOG :joinwaiting", nullptr, &Rummy_View::joinwaiting},
        {"unjoinwaiting", P, "ERRORLOG :unjoinwaiting", nullptr, &Rummy_View::unjoinwaiting},
        {"waitingdetails", P, "ERRORLOG :waitingdetails", nullptr, &Rummy_View::waitingdetails},
        {"reloadcreditwithmoney", P, "ERRORLOG : reloadcreditwithmoney()", nullptr,
         &Rummy_View::reloadcreditwithmoney},
        {"reloadfornew", P, "ERRORLOG :wantseatnotwo", nullptr, &Rummy_View::reloadfornew},
        {"seatoutnumber", P, "ERRORLOG :seatoutnumber", nullptr, &Rummy_View::seatoutnumber},
        {"errordetails", All, "ERRORLOG :errordetails", nullptr, &Rummy_View::errordetails},
        {"socketdisconnected", All, "ERRORLOG :socketdisconnected", "scoketdisconnected() ",
         &Rummy_View::socketdisconnected},
        {"socketconnected", All, "ERRORLOG :socketconnected()", nullptr, &Rummy_View::socketconnected},
        // The other tables are taken away at once, by their cash-out.
        {"stayended", P, "ERRORLOG :stayended", nullptr, &Rummy_View::stayended},
        {"creditinformation", P, "", nullptr, nullptr},
        {"loggedoutplayer", P, "ERRORLOG :loggedoutplayer", nullptr, &Rummy_View::loggedoutplayer},
        {"tryingconnection", All, "", nullptr, nullptr},
    };
    return table;
}

// Subscribes to the events of this table's variant only. Were two rows of one name to match the
// same table, the event would be subscribed twice and the first row's method would run twice for
// each event.
void Rummy_View::subscribeDispatcher() {
    // Emptied before it is filled, so a repeated call keeps one set of subscriptions, not two.
    modelSubs_.clear();
    for (const Case& c : cases()) {
        if ((c.variants & variant_.table.link.bit) == 0) continue;
        const QString event = QString::fromLatin1(c.event);
        // The handler keeps its own copy of the name, not the row, and finds the row again when
        // the event comes. It also holds this, so the subscriptions must not outlive the view.
        modelSubs_ += model_.on(event, [this, event] { rummymodelEventHandler(event); });
    }
}

// Finds the first row that fits both the name and the table, runs it and stops. A name with no
// fitting row falls out of the loop without effect or report.
void Rummy_View::rummymodelEventHandler(const QString& event) {
    try {
        for (const Case& c : cases()) {
            // The table's bit is tested again here because the name alone can belong to several
            // rows: on a Pool table "chatsettingsdetails" must take the PL row, not the D one.
            if (event != QLatin1String(c.event) || (c.variants & variant_.table.link.bit) == 0) continue;
            // Must come before the call, since calling through a null member pointer is undefined
            // behaviour.
            if (!c.run) return;
            // This guard lies inside the loop so that the handler still knows the row and its
            // labels. socketdisconnected relies on it: it rethrows after showing its message, and
            // the failure is reported here.
            try {
                (this->*c.run)();
            } catch (const std::exception& e) {
                const QString text = QString::fromUtf8(e.what());
                // Tests the first character, so reportAs may be empty but never null. The text
                // sent can differ from the event's name: a failing "disconnectplayer" is reported
                // as "ERRORLOG :disconnecttimeno".
                if (*c.reportAs) report(QString::fromLatin1(c.reportAs), text);
                // Tested apart from reportAs, so a row can have either text without the other. The
                // label is joined directly to the message, which is why the labels end in a space:
                // "dropgame() " and "bad card" give "dropgame() bad card".
                if (c.shellLabel) showErrorLogs(QString::fromLatin1(c.shellLabel) + text);
            }
            // Reached after a failure as well as a success: a case that threw is not tried again.
            return;
        }
    } catch (const std::exception& e) {
        // Catches what the inner guard cannot: a failure in the lookup, or one thrown by report or
        // showErrorLogs while a case's failure is being handled. The row is out of scope here,
        // hence the fixed label.
        report(QStringLiteral("ERRORLOG :rummymodelEventHandler"), QString::fromUtf8(e.what()));
    }
}

}  // namespace table::view

// The tournament details pop-up: four tabs, each asked of the web service on every visit, and the
// register button whose label and action follow the tournament's status and the player's registration.
#include <QJsonArray>
#include <algorithm>

#include "lobby/lobby_mc.h"
#include "platform/json.h"

namespace lobby {
namespace {

// `control` is the node name that arrives with a tap and is compared in TourneyDetailsTab;
// `method` is appended to kWebApiPath, and `listHeight` becomes the height of the tab's TouchList.
struct TabCall {
    const char* control;
    const char* method;
    double listHeight;
};
// By DetailKind, from 1.
constexpr TabCall kTabs[] = {{"TDetails", "GetRummyTourneyStats", 1090},
                             {"TStructure", "GetRummyTourneyStructure", 990},
                             {"TPlayers", "GetRummyTourneyJoinPlayerList", 1090},
                             {"TPrizes", "GetTourneyPrizeList", 1090}};

constexpr double kTabHeadHeight = 70;

// The table must stay in DetailKind order, because the kind less one is the index: a kind of 2
// reads kTabs[1], TStructure. The range is not checked here, so a caller must pass 1 to 4.
const TabCall& tabOf(DetailKind kind) {
    return kTabs[static_cast<int>(kind) - 1];
}

// Builds the column texts of one row; a tab with fewer than four columns leaves the rest empty. A
// throw from here makes displayTab end the list before that row.
std::array<QString, 4> lineOf(DetailKind kind, const QJsonObject& o) {
    const auto f = [&o](const char* key) { return fieldText(o, QLatin1String(key)); };
    // A missing key yields an undefined value, which is not a string either, so it throws just as
    // a number would.
    const auto text = [&o](const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString()) throw std::runtime_error("structure field is not text");
        return v.toString();
    };
    switch (kind) {
        case DetailKind::Details:
            return {f("ColumnName"), f("ColumnData"), {}, {}};
        case DetailKind::Structure:
            return {f("Round"), upTo(text("Duration"), QStringLiteral("Minutes")),
                    upTo(text("Players"), QStringLiteral("table")),
                    upTo(text("Qualifier"), QStringLiteral("per"))};
        case DetailKind::Players:
            return {f("Position"), f("PlayerName"), f("Status"), {}};
        // Only an explicit JSON null becomes the dash. An absent NickName is undefined rather than
        // null, so it goes through fieldText like the other columns.
        case DetailKind::Prizes:
            // A prize not yet won has no winner to name.
            return {f("Rank"), f("PrizeValue"), f("InRound"),
                    o.value(QLatin1String("NickName")).isNull() ? QStringLiteral("-") : f("NickName")};
    }
    return {};
}

}  // namespace

// Fills in the title and button before the pop-up is shown, then asks for the first tab as if it
// had been tapped. The tab indicator is not moved here: removeTourneyDetails sets it back to
// Details on closing.
void LobbyMC::addTourneyDetails() {
    if (tourney_) tourneyDetails_.child(QStringLiteral("tourneyTitle")).setText(tourney_->TournamentName);
    setRegisterButtonValues();
    showPopUp(tourneyDetails_, detailsWiring_, [this](const QString& n) { TourneyDetailsTab(n); });
    showTourneyHeadings(QStringLiteral("hide"));
    askTab(DetailKind::Details);
}

// Does nothing when the pop-up is not on display, so other closing paths can call it
// unconditionally. The tab calls are cancelled so that a late reply does not build a list in a
// closed pop-up.
void LobbyMC::removeTourneyDetails() {
    if (!tourneyDetails_.parent()) return;
    tourneyDetails_.child(QStringLiteral("tabIndicator")).gotoAndStop(static_cast<int>(DetailKind::Details));
    for (auto& call : tabCalls_)
        call.cancel();
    closePopUp(tourneyDetails_, detailsWiring_);
}

// The label is more than decoration: onRegisterButton compares its text to choose the action. A
// change to the wording from registerLabel must be matched there, or the button stops responding.
void LobbyMC::setRegisterButtonValues() {
    if (!tourney_) return;
    platform::NodeRef label = tourneyDetails_.child(QStringLiteral("registerBtnName"));
    label.setText(registerLabel(tourney_->Status, tourney_->Joined == 1));
    tourneyDetails_.child(QStringLiteral("TourneyRegisterBtn")).setText(label.text());
}

// Takes a tab's name, or "hide" to clear all three headings. Any other name leaves them as they
// are, which matters because TourneyDetailsTab passes in each tap it receives, including those on
// the payment choices.
void LobbyMC::showTourneyHeadings(const QString& name) {
    const char* heads[] = {"TStructureHeading", "TPlayersHeading", "TPrizesHeading"};
    const char* tabs[] = {"TStructure", "TPlayers", "TPrizes"};
    const bool hideAll = name == QStringLiteral("TDetails") || name == QStringLiteral("hide");
    const bool oneOf = std::any_of(std::begin(tabs), std::end(tabs),
                                   [&](const char* t) { return name == QLatin1String(t); });
    if (!hideAll && !oneOf) return;
    // `heads` and `tabs` are paired by position, so both arrays must keep the same order.
    for (int i = 0; i < 3; ++i)
        tourneyDetails_.child(QLatin1String(heads[i])).setVisible(!hideAll && name == QLatin1String(tabs[i]));
}

void LobbyMC::TourneyDetailsTab(const QString& name) {
    showTourneyHeadings(name);
    // The loop counter serves as kind and as indicator state: a tap on TPlayers asks for kind 3
    // and stops the indicator at 3. displayTourneyLobbyData later reads that state back to know
    // which tab to renew.
    for (int k = 1; k <= 4; ++k) {
        const auto kind = static_cast<DetailKind>(k);
        if (name != QLatin1String(tabOf(kind).control)) continue;
        askTab(kind);
        tourneyDetails_.child(QStringLiteral("tabIndicator")).gotoAndStop(k);
        return;
    }
    if (name == QStringLiteral("TourneyRegisterBtn"))
        onRegisterButton();
    else if (name == QStringLiteral("BackToLobbyBtn"))
        removeTourneyDetails();
    else if (name == QStringLiteral("TRealCash") || name == QStringLiteral("TTicketPoints")) {
        // The two marks work as a pair, 2 for chosen and 1 for not, so picking one clears the
        // other. registerPlayerForTourney reads the mark on TTicket to decide how the entry is
        // paid.
        const bool cash = name == QStringLiteral("TRealCash");
        tourneyRegisterPopUp_.child(QStringLiteral("TCash")).gotoAndStop(cash ? 2 : 1);
        tourneyRegisterPopUp_.child(QStringLiteral("TTicket")).gotoAndStop(cash ? 1 : 2);
    } else if (name == QStringLiteral("TRegisterYes"))
        registerPlayerForTourney();
    else if (name == QStringLiteral("TRegisterNo") || name == QStringLiteral("btnCloseTRegister"))
        removeTourneyRegisterPopUp();
}

void LobbyMC::askTab(DetailKind kind) {
    if (!tourney_) return;
    // Only the tab now asked for may fill the data area: a late answer for another is dropped.
    for (auto& call : tabCalls_)
        call.cancel();
    const QJsonObject body{{"SkinId", QStringLiteral("1")}, {"TourId", tourney_->TournamentId}};
    post(tabCalls_[static_cast<std::size_t>(static_cast<int>(kind) - 1)],
         kWebApiPath + QLatin1String(tabOf(kind).method), body,
         [this, kind](const QJsonValue& reply) { displayTab(kind, reply); });
}

void LobbyMC::displayTab(DetailKind kind, const QJsonValue& reply) {
    auto list = std::make_unique<TouchList>(display_, kListWidth, tabOf(kind).listHeight);
    tourneyDetails_.child(QStringLiteral("TData")).addChild(list->node());
    list->node().setY(kTabHeadHeight);  // beneath the tab's column heads
    // The reference is taken before the move and stays valid, since moving the unique_ptr does not
    // move the list itself.
    TouchList& shown = *list;
    tabList_ = std::move(list);
    const QJsonArray rows = reply.toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        try {
            shown.addListItem(std::make_unique<DetailRow>(display_, static_cast<int>(i), kind,
                                                          lineOf(kind, rows[i].toObject())));
        } catch (const std::exception&) {
            break;  // the rows before a broken one stay
        }
    }
}

// Balances are read afresh first, because both the check below and the register pop-up use them.
// With a fee of 100, 40 in cash and 120 in tickets, a tournament taking both is covered by the
// tickets; one taking cash alone leads to the add-cash offer.
void LobbyMC::onRegisterButton() {
    if (!tourney_) return;
    playerCC_ = host_.CurrCreditCash();
    playerTC_ = host_.CurrCreditTicket();
    const QString label = tourneyDetails_.child(QStringLiteral("registerBtnName")).text();
    const Tourney& t = *tourney_;
    if (label == QStringLiteral("Register")) {
        if (t.EntryFee == 0) {
            addTourneyRegisterPopUp();
            return;
        }
        const bool cash = t.WithRealMoney == QStringLiteral("Y"),
                   ticket = t.WithTicket == QStringLiteral("Y");
        // A paid tournament that accepts neither cash nor tickets gives the tap no effect.
        if (!cash && !ticket) return;
        const bool covered = (cash && playerCC_ >= t.EntryFee) || (ticket && playerTC_ >= t.EntryFee);
        if (covered)
            addTourneyRegisterPopUp();
        else
            showAddCashPopUp();
    } else if (label == QStringLiteral("Take Seat")) {
        takeSeat();
    } else if (label == QStringLiteral("Unregister")) {
        addUnregisterTourneyPopUp();
    }
}

// Dereferences tourney_ unchecked, so the caller must have tested it, as onRegisterButton does.
void LobbyMC::takeSeat() {
    const Tourney& t = *tourney_;
    // Checked again despite the label, which is text set earlier. A TableId of 0 is refused;
    // displayTourneyLobbyData fills in the table when a renewed list brings one.
    if (t.Joined != 1 || t.Status != QStringLiteral("Run") || t.TableId == 0) return;
    const auto& running = host_.runningTourneyArray();
    if (std::find(running.begin(), running.end(), t.TournamentId) != running.end())
        host_.showMsgPopUp(QStringLiteral("Tournament table is already open"));
    else
        host_.startTourney(playerName_, t.TableId, t.TournamentId);
}

}  // namespace lobby

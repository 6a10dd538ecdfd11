// The filter pop-up: seats and stakes for the table list (sent with every list request), type and
// status for the tournament list (type sent on Apply, status applied here to each reply).
#include <map>

#include "lobby/lobby_mc.h"

namespace lobby {
namespace {

// The numbers are the pop-up asset's own states, passed straight to gotoAndStop, so they must keep
// matching the asset.
enum class Page : int { Tables = 1, Tourneys = 3 };
// Lobby toggles and the select/reset button: 1 off, 2 on.
enum class Switch : int { Off = 1, On = 2 };

// Tap areas of the table page and the toggles they flip.
const std::map<QString, const char*> kTableAreas = {{"tblSize2", "Max2"},
                                                    {"tblSize6", "Max6"},
                                                    {"BetLow", "Low"},
                                                    {"BetMedium", "Medium"},
                                                    {"BetHigh", "High"}};
// Tap areas of the tournament page and their toggles.
const std::map<QString, const char*> kTourneyAreas = {
    {"TT_ALL", "Tour_All"},        {"TT_FREE", "Tour_Free"},     {"TT_CASH", "Tour_Cash"},
    {"TS_ALL", "TStatus_All"},     {"TS_RUN", "TStatus_Run"},    {"TS_REG", "TStatus_Register"},
    {"TS_ANN", "TStatus_Annouce"}, {"TS_FIN", "TStatus_Finish"}, {"TS_CNL", "TStatus_Cancel"}};

}  // namespace

// For the table page the toggle on display is the stored setting: the flags in objTable_ are
// worked out from these states. Any state other than On reads as off.
bool LobbyMC::toggleOn(const char* name) {
    return filterPopUp_->child(QLatin1String(name)).state() == static_cast<int>(Switch::On);
}

void LobbyMC::setToggle(const char* name, bool on) {
    filterPopUp_->child(QLatin1String(name)).gotoAndStop(static_cast<int>(on ? Switch::On : Switch::Off));
}

// Opens the page that suits the current tab. Tournament taps go to setTourneyFilters, except the
// close button, which only setFilters handles; table taps all go to setFilters.
void LobbyMC::ShowFilterPopUp() {
    if (filterPopUp_->parent()) return;  // the button rests while its pop-up is open
    const bool tourneys = objTable_.GameID == Tournaments;
    filterPopUp_->gotoAndStop(static_cast<int>(tourneys ? Page::Tourneys : Page::Tables));
    if (tourneys) {
        // Apply can turn statusFilter_.all on by itself without moving the toggle, so the toggle
        // is brought back in step with the field at each opening.
        setToggle("TStatus_All", statusFilter_.all);
        setToggle("Tour_All", tourntAll_);
        showPopUp(*filterPopUp_, filterWiring_, [this](const QString& n) {
            if (n == QStringLiteral("btnCloseFilter"))
                setFilters(n);
            else
                setTourneyFilters(n);
        });
    } else {
        showPopUp(*filterPopUp_, filterWiring_, [this](const QString& n) { setFilters(n); });
        // Sets the button from the toggles as they were left, and derives the flags in objTable_
        // from them again.
        checkSelectResetBtn();
    }
}

void LobbyMC::removeFilterPopUp() {
    closePopUp(filterPopUp_.ifMade(), filterWiring_);
}

// Routes a tap on the table page. Each toggle tap reaches objTable_ at once through
// checkSelectResetBtn, so the next list request carries it even without Apply; Apply closes the
// pop-up and asks for the list immediately.
void LobbyMC::setFilters(const QString& name) {
    if (name == QStringLiteral("btnCloseFilter")) {
        removeFilterPopUp();
    } else if (name == QStringLiteral("select_reset_btn")) {
        // The button's look before the tap decides: if it is off, all five toggles go on; if it is
        // on, all five go off.
        const bool allOn = filterPopUp_->child(name).state() != static_cast<int>(Switch::On);
        filterPopUp_->child(name).gotoAndStop(static_cast<int>(allOn ? Switch::On : Switch::Off));
        for (const auto& [area, toggle] : kTableAreas)
            setToggle(toggle, allOn);
    } else if (const auto it = kTableAreas.find(name); it != kTableAreas.end()) {
        setToggle(it->second, !toggleOn(it->second));
    } else if (name == QStringLiteral("btnApply")) {
        // Closing only detaches the pop-up, so its toggles can still be read. The flags must be
        // derived before getTableData sends them.
        removeFilterPopUp();
        checkSelectResetBtn();
        getTableData();
        return;
    } else {
        return;
    }
    // The tournament page's close button also ends up here, and must leave the table flags alone.
    if (objTable_.GameID != Tournaments) checkSelectResetBtn();
}

// Turns the five toggles into the flags of the list request. With Max2, Low and Medium on, only
// two-player tables of low and medium stakes are asked for; count is 3, so the button shows Off.
// With all five off, every flag is true.
void LobbyMC::checkSelectResetBtn() {
    const bool two = toggleOn("Max2"), six = toggleOn("Max6");
    const bool low = toggleOn("Low"), medium = toggleOn("Medium"), high = toggleOn("High");
    const int count = two + six + low + medium + high;
    // None chosen and all chosen both mean no narrowing.
    const bool anySeats = two == six;
    objTable_.IsTwoPlayer = anySeats || two;
    objTable_.IsSixPlayer = anySeats || six;
    const bool anyStake = (low == medium && medium == high);
    objTable_.IsLowStk = anyStake || low;
    objTable_.IsMediumStk = anyStake || medium;
    objTable_.IsHighStk = anyStake || high;
    // On only when all five are on, so that the next tap on it clears them; with fewer on, the
    // next tap selects all.
    filterPopUp_->child(QStringLiteral("select_reset_btn"))
        .gotoAndStop(static_cast<int>(count == 5 ? Switch::On : Switch::Off));
}

// Keeps each tournament toggle and its field in step, since Apply reads the fields and not the
// toggles. The request type in tourneyType_ changes only on Apply.
void LobbyMC::setTourneyFilters(const QString& name) {
    if (const auto it = kTourneyAreas.find(name); it != kTourneyAreas.end()) {
        const bool on = !toggleOn(it->second);
        setToggle(it->second, on);
        const QString t = QLatin1String(it->second);
        if (t == QStringLiteral("Tour_All"))
            tourntAll_ = on;
        else if (t == QStringLiteral("Tour_Free"))
            tourntFree_ = on;
        else if (t == QStringLiteral("Tour_Cash"))
            tourntCash_ = on;
        else if (t == QStringLiteral("TStatus_All"))
            statusFilter_.all = on;
        else if (t == QStringLiteral("TStatus_Run"))
            statusFilter_.running = on;
        else if (t == QStringLiteral("TStatus_Register"))
            statusFilter_.registering = on;
        else if (t == QStringLiteral("TStatus_Annouce"))
            statusFilter_.announced = on;
        else if (t == QStringLiteral("TStatus_Finish"))
            statusFilter_.finished = on;
        else if (t == QStringLiteral("TStatus_Cancel"))
            statusFilter_.cancelled = on;
    } else if (name == QStringLiteral("btnTourFiltrReset")) {
        // Reset clears every toggle, then lights the two All ones and sets the fields alongside.
        // It neither closes the pop-up nor asks for a list; that waits for Apply.
        for (const auto& [area, toggle] : kTourneyAreas)
            setToggle(toggle, false);
        setToggle("Tour_All", true);
        setToggle("TStatus_All", true);
        statusFilter_ = {};
        tourntAll_ = true;
        tourntFree_ = tourntCash_ = false;
    } else if (name == QStringLiteral("btnTourFiltrApply")) {
        removeFilterPopUp();
        const StatusFilter& f = statusFilter_;
        // The All field is left out of this sum, so zero means that no single status is picked.
        const int chosen = f.running + f.registering + f.announced + f.finished + f.cancelled;
        // With no status chosen (the All toggle off too) nothing would show: it means every status.
        if (chosen == 0) statusFilter_.all = true;
        // Free alone gives F, cash alone gives C, and both or neither give A. tourntAll_ has no
        // part in the choice.
        tourneyType_ = tourntFree_ && !tourntCash_   ? QStringLiteral("F")
                       : tourntCash_ && !tourntFree_ ? QStringLiteral("C")
                                                     : QStringLiteral("A");
        getTourneyLobbyData();
    }
}

}  // namespace lobby

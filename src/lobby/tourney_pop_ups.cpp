// The pop-ups of the chosen tournament: its password, registration (paid from cash or tickets, or
// free), the add-cash offer, withdrawal, and the cash-back notice that follows the server's answer.
#include "lobby/lobby_mc.h"

namespace lobby {
namespace {

// States of the register pop-up. The state is read back when registering and when closing, so it
// is also the record of whether the payment marks apply.
enum class RegisterLook : int { Paid = 1, Free = 2 };
// States of the TCash and TTicket marks. TourneyDetailsTab sets the same states as bare 1 and 2,
// so the numbers must agree with it.
enum class Mark : int { Off = 1, On = 2 };
enum class RegAnim : int { Rest = 1, Play = 2 };

// Compared character for character with the text given to registerMsg, so any change to this
// spelling would send a withdrawal's answer down the registration path.
const QString kUnregistered = QStringLiteral("Player Unegistered Succesfully...");

}  // namespace

// --- password ---

void LobbyMC::showTourneyPasswordPopUp() {
    // Field and message are cleared on opening as well as on closing, so a new attempt starts
    // blank however the last one ended.
    passwordField_->setText({});
    tourPassPopup_.child(QStringLiteral("tPassMsgTxt")).setText({});
    showPopUp(tourPassPopup_, passwordWiring_, [this](const QString& n) { buttonTaps(n); });
    passwordField_->setFocus();
}

void LobbyMC::removeTourneyPasswordPopUp() {
    if (!tourPassPopup_.parent()) return;
    passwordField_->setText({});
    tourPassPopup_.child(QStringLiteral("tPassMsgTxt")).setText({});
    closePopUp(tourPassPopup_, passwordWiring_);
}

void LobbyMC::checkPassword() {
    if (!tourPassPopup_.parent() || !tourney_) return;
    // The first operand guards the dereference. A tournament without a Password therefore never
    // matches, even with an empty field, and gets the message below.
    if (tourney_->Password && passwordField_->text() == *tourney_->Password) {
        // The password pop-up closes before the details open, and closing it also wipes the typed
        // text.
        removeTourneyPasswordPopUp();
        addTourneyDetails();
        return;
    }
    tourPassPopup_.child(QStringLiteral("tPassMsgTxt")).setText(QStringLiteral("Invalid password"));
    passwordField_->setText({});
    passwordField_->setFocus();
}

// --- registration ---

void LobbyMC::addTourneyRegisterPopUp() {
    // Relies on playerCC_ and playerTC_ having just been renewed, which onRegisterButton does
    // before it calls here.
    if (!tourney_) return;
    const Tourney& t = *tourney_;
    platform::NodeRef p = tourneyRegisterPopUp_;
    p.child(QStringLiteral("tourneyName")).setText(t.TournamentName);
    p.child(QStringLiteral("tourneyEntryFee"))
        .setText(t.EntryFee == 0
                     ? QStringLiteral("FREE")
                     : QStringLiteral("Entry Fee : ") + plainNumber(t.EntryFee) + QStringLiteral("/-"));
    if (t.EntryFee == 0) {
        p.gotoAndStop(static_cast<int>(RegisterLook::Free));
    } else {
        p.gotoAndStop(static_cast<int>(RegisterLook::Paid));
        // When both payments are accepted, each is offered only if its balance covers the fee:
        // with a fee of 50, 30 in cash and 80 in tickets, cash is hidden and tickets are shown. A
        // sole accepted payment is shown whatever its balance, since onRegisterButton has already
        // checked it.
        const bool both = t.WithRealMoney == QStringLiteral("Y") && t.WithTicket == QStringLiteral("Y");
        const bool cash = both ? playerCC_ >= t.EntryFee : t.WithRealMoney == QStringLiteral("Y");
        const bool ticket = both ? playerTC_ >= t.EntryFee : t.WithTicket == QStringLiteral("Y");
        for (const char* part : {"TCash", "TCashText", "AvailableCash", "TRealCash"})
            p.child(QLatin1String(part)).setVisible(cash);
        for (const char* part : {"TTicket", "TTicketText", "AvailableTicket", "TTicketPoints"})
            p.child(QLatin1String(part)).setVisible(ticket);
        // Cash is the default when offered, and the ticket mark is set only without it, so at most
        // one mark is on when the pop-up opens.
        p.child(QStringLiteral("TCash")).gotoAndStop(static_cast<int>(cash ? Mark::On : Mark::Off));
        p.child(QStringLiteral("TTicket"))
            .gotoAndStop(static_cast<int>(!cash && ticket ? Mark::On : Mark::Off));
        p.child(QStringLiteral("AvailableCash"))
            .setText(QStringLiteral("[Available : ") + plainNumber(playerCC_) + QStringLiteral("]"));
        p.child(QStringLiteral("AvailableTicket"))
            .setText(QStringLiteral("[Available : ") + plainNumber(playerTC_) + QStringLiteral("]"));
    }
    showPopUp(tourneyRegisterPopUp_, registerWiring_, [this](const QString& n) {
        // A hidden choice takes no tap.
        if (!tourneyRegisterPopUp_.child(n).visible()) return;
        // The details handler also serves this pop-up: the payment choice, the confirmation and
        // both ways of closing.
        TourneyDetailsTab(n);
    });
}

void LobbyMC::registerPlayerForTourney() {
    // The look is tested first because the ticket mark has meaning only in the paid one; a free
    // entry is sent as "Cash".
    const bool paid = tourneyRegisterPopUp_.state() == static_cast<int>(RegisterLook::Paid);
    const bool ticket =
        paid && tourneyRegisterPopUp_.child(QStringLiteral("TTicket")).state() == static_cast<int>(Mark::On);
    registrationOn_ = ticket ? QStringLiteral("Ticket") : QStringLiteral("Cash");
    registrationType_ = QStringLiteral("Join");
    // The pop-up stays open after the request; registerMsg shows the answer in it and closes it
    // later.
    host_.registerUnregisterPlayerForTuorney(QStringLiteral("Register"), tourney_->TournamentId, playerName_,
                                             registrationOn_, tourney_->EntryFee, registrationType_);
}

void LobbyMC::registerMsg(const QString& text) {
    // The withdrawal's answer opens the cash-back notice; a registration's shows in its pop-up.
    if (text == kUnregistered) {
        if (tourney_) addCashBackPopUp();
        return;
    }
    // With the pop-up already closed there is nowhere to show the text, so it is dropped.
    if (!tourneyRegisterPopUp_.parent()) return;
    platform::NodeRef anim = tourneyRegisterPopUp_.child(QStringLiteral("tourneyRegAnim"));
    tourneyRegisterPopUp_.child(QStringLiteral("tourneyRegMsg")).setText(text);
    anim.gotoAndPlay(static_cast<int>(RegAnim::Play));
    // Turns a length in frames into milliseconds: 45 frames at 30 a second would be 1500.
    // Assigning to registerAnim_ cancels a wait still pending, so a second message starts the full
    // time again.
    registerAnim_ = sv_.clock.after(kRegisterMessageFrames * 1000 / platform::kFramesPerSecond, [this] {
        tourneyRegisterPopUp_.child(QStringLiteral("tourneyRegMsg")).setText({});
        tourneyRegisterPopUp_.child(QStringLiteral("tourneyRegAnim"))
            .gotoAndStop(static_cast<int>(RegAnim::Rest));
        removeTourneyRegisterPopUp();
    });
}

// Ends the whole visit, not just this pop-up: the details close too and the lobby is refreshed.
// The early return keeps a call with the pop-up already closed from doing either.
void LobbyMC::removeTourneyRegisterPopUp() {
    if (!tourneyRegisterPopUp_.parent()) return;
    // Stops the message timer from firing after the player closes the pop-up by hand. When that
    // timer is itself the caller, its entry has already left the clock and this changes nothing.
    registerAnim_.cancel();
    removeTourneyDetails();
    RefreshLobby();
    // The marks are put back only in the paid look, the one in which addTourneyRegisterPopUp sets
    // them.
    if (tourneyRegisterPopUp_.state() == static_cast<int>(RegisterLook::Paid)) {
        tourneyRegisterPopUp_.child(QStringLiteral("TCash")).gotoAndStop(static_cast<int>(Mark::Off));
        tourneyRegisterPopUp_.child(QStringLiteral("TTicket")).gotoAndStop(static_cast<int>(Mark::Off));
    }
    closePopUp(tourneyRegisterPopUp_, registerWiring_);
}

// --- add cash ---

void LobbyMC::showAddCashPopUp() {
    // Already on display: a repeated request must not wire the buttons a second time.
    if (addCashPopUp_.parent()) return;
    showPopUp(addCashPopUp_, addCashWiring_, [this](const QString& n) {
        if (n == QStringLiteral("btnAddCash"))
            openCashier();
        else if (n == QStringLiteral("btnCloseAddCash") || n == QStringLiteral("btnAddCashClose"))
            removeAddCashPopUp();
    });
}

void LobbyMC::removeAddCashPopUp() {
    closePopUp(addCashPopUp_, addCashWiring_);
}

// --- withdrawal ---

void LobbyMC::addUnregisterTourneyPopUp() {
    // The tournament is tested here because the title needs it and UnregisterTourneyFunction later
    // uses it without a test.
    if (unregisterTourneyPopUp_.parent() || !tourney_) return;
    unregisterTourneyPopUp_.child(QStringLiteral("tourneyName")).setText(tourney_->TournamentName);
    showPopUp(unregisterTourneyPopUp_, unregisterWiring_,
              [this](const QString& n) { UnregisterTourneyFunction(n); });
}

void LobbyMC::removeUnregisterTourneyPopUp() {
    closePopUp(unregisterTourneyPopUp_, unregisterWiring_);
}

void LobbyMC::UnregisterTourneyFunction(const QString& name) {
    if (name == QStringLiteral("btnUnregYes")) {
        registrationType_ = QStringLiteral("Withdraw");
        // Sends the registrationOn_ held in the member, which registerPlayerForTourney sets; only
        // the type is changed for a withdrawal.
        host_.registerUnregisterPlayerForTuorney(QStringLiteral("Unregister"), tourney_->TournamentId,
                                                 playerName_, registrationOn_, tourney_->EntryFee,
                                                 registrationType_);
        // The cash-back notice waits for the server's word that the withdrawal is done.
        removeUnregisterTourneyPopUp();
    } else if (name == QStringLiteral("btnCloseUnreg")) {
        removeUnregisterTourneyPopUp();
    }
}

// Needs a chosen tournament, which registerMsg makes sure of before calling.
void LobbyMC::addCashBackPopUp() {
    if (cashBackPopUp_.parent()) return;
    cashBackPopUp_.child(QStringLiteral("tourneyName")).setText(tourney_->TournamentName);
    showPopUp(cashBackPopUp_, cashBackWiring_, [this](const QString& n) { cashBackFunction(n); });
}

void LobbyMC::removeCashBackPopUp() {
    closePopUp(cashBackPopUp_, cashBackWiring_);
}

void LobbyMC::cashBackFunction(const QString& name) {
    // Both buttons acknowledge the notice and lead to the same steps: refresh the lobby, then
    // close the notice and the details. Other names are ignored.
    if (name != QStringLiteral("btnCashBackOK") && name != QStringLiteral("btnCloseCashBack")) return;
    RefreshLobby();
    removeCashBackPopUp();
    removeTourneyDetails();
}

}  // namespace lobby

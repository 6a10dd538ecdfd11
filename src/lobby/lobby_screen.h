#pragma once
// The lobby screen as the shell drives it, and what the lobby needs of the shell. The shell owns one
// lobby screen from lobby entry to the end of the run.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display_node.h"
#include "platform/signal.h"

namespace lobby {

// The lobby's request to open a table like the one the player picked.
struct OpenGameRequest {
    int TableId = 0;
    QString RummyToOpen;  // the module stem of the chosen tab
    QString MoneyType;    // "R" or "P"
};

// What the lobby calls on the shell.
class LobbyHost {
  public:
    virtual ~LobbyHost() = default;
    // One more than the number of open tables: 4 means no further table can open.
    virtual int tableLoadNumber() const = 0;
    // Tournament ids of the tournament tables open or loading.
    virtual const std::vector<double>& runningTourneyArray() const = 0;
    virtual double CurrCreditCash() const = 0;
    virtual double CurrCreditTicket() const = 0;
    virtual void refillPlayMoney() = 0;
    virtual void RefreshLobbyCR() = 0;
    virtual void showMsgPopUp(const QString& text) = 0;
    virtual void startTourney(const QString& userName, int tableId, double tournamentId) = 0;
    virtual void registerUnregisterPlayerForTuorney(const QString& action, double tourneyId,
                                                    const QString& playerName, const QString& registrationOn,
                                                    double entryFee, const QString& registrationType) = 0;
    virtual void ForcefulLogout() = 0;
    // Whether the table with this id is open or loading, also one opened other than from the lists.
    virtual bool isTableOpen(int tableId) const = 0;
};

// What the shell calls on the lobby.
class LobbyScreen {
  public:
    virtual ~LobbyScreen() = default;
    virtual platform::NodeRef node() const = 0;
    // Starts the lists, the refresh and the lobby's own taps; reads the player's name written before.
    virtual void addListeners() = 0;
    virtual void RefreshLobby() = 0;
    virtual void getCashierURL() = 0;
    // Opens the cashier's page in the browser, once its address is known.
    virtual void openCashier() = 0;
    virtual void setUserName(const QString& name) = 0;
    virtual QString userName() const = 0;
    // The cash balance as the lobby shows it; empty text before the first credit reply.
    virtual void setUserCredit(const QString& text) = 0;
    // The open-table counter: shown with a count, or hidden.
    virtual void setActiveTableCount(std::optional<int> count) = 0;
    // Ids of the tables opened from the lobby's lists.
    virtual std::vector<int>& openTableArray() = 0;
    virtual void removeAvtarPopUp() = 0;
    virtual void removeTourneyDetails() = 0;
    virtual void registerMsg(const QString& text) = 0;
    virtual void PlayLobbybtnSnd() = 0;
    virtual void takeFocus() = 0;

    // "opengame": the player picked a table and the web service found a free one like it.
    platform::Signal<const OpenGameRequest&> opengame;
};

using LobbyFactory = std::function<std::unique_ptr<LobbyScreen>(LobbyHost&)>;

}  // namespace lobby

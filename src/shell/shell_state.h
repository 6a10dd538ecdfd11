#pragma once
// The shell's own state, shared by its concerns: who the player is, what is in front, and the balances.

#include <QString>
#include <optional>

namespace shell {

struct ShellState {
    // The name as typed at login, then as the lobby server writes it.
    QString UserName;
    std::optional<QString> PassWord;
    // The name as the lobby server writes it.
    QString RUserName;
    // The player's address from the web service; "null" on the wire until it is known.
    std::optional<QString> playerIP;
    int SkinID = 1;
    QString OSType;
    QString OSDesc = QStringLiteral(" Android OS");
    QString appVersion;

    bool oktoproceed = false;
    bool isLoggedIn = false;
    bool isLogout = false;
    bool isGameOpen = false;
    // The lobby is in front; message boxes, banner and switcher take the lobby layout. Set together.
    bool playerOnLobby = true;
    bool msgBoxOnLobby = true;

    double CurrCreditCash = 0;
    double CurrCreditTicket = 0;
    // The cash balance the lobby shows; none until the first credit reply.
    std::optional<double> Lobbycredit;
};

}  // namespace shell

/*
 * Holds the type strings under which the lobby connection raises its events and by which the shell
 * subscribes. EventSource finds listeners by the text, not by the constant, so two constants with
 * the same text would be one event; the texts here are all different.
 */
#pragma once
// The events of the lobby connection, and their strings.

#include <QString>

namespace wire::lobby {

// LOGINOK, INACTIVE, SUSPEND and INVALID are the outcomes of a USERINFO command.
inline const QString LOGINOK = QStringLiteral("loginok");
inline const QString INACTIVE = QStringLiteral("inactive");
inline const QString SUSPEND = QStringLiteral("suspend");
inline const QString INVALID = QStringLiteral("invalid");
inline const QString LOGOUTIP = QStringLiteral("logoutip");
inline const QString ADDCREDIT = QStringLiteral("addcredit");
inline const QString LOGOUT = QStringLiteral("logout");
inline const QString SAVEGAMEINFO = QStringLiteral("savegameinfo");
inline const QString SOCKETCONNECTED = QStringLiteral("socketconnected");
inline const QString SOCKETDISCONNECTED = QStringLiteral("socketdisconnected");
inline const QString EXITPLAYER = QStringLiteral("exitplayer");
inline const QString CHECKINTERNETCONNECTION = QStringLiteral("checkinternetconnection");
inline const QString IPBANNED = QStringLiteral("ipbanned");
inline const QString NICKNAMEBANNED = QStringLiteral("nicknamebanned");
inline const QString ADMINCHAT = QStringLiteral("adminchat");
inline const QString MTOURNAMENTSTARTED = QStringLiteral("mtourneystarted");
inline const QString RECONNECTING = QStringLiteral("reconnecting");
inline const QString ADMINMESSAGE = QStringLiteral("adminmessage");
// The five names from here on are the outcomes of a CASHOUT command; COCONNECTERROR stands for a
// failure whose reason is not recognised.
inline const QString COOK = QStringLiteral("cook");
inline const QString COINSUFFICIENT = QStringLiteral("coinsufficient");
inline const QString COINGAME = QStringLiteral("coingame");
inline const QString COINVALID = QStringLiteral("coinvalid");
inline const QString COCONNECTERROR = QStringLiteral("coconnecterror");

}  // namespace wire::lobby

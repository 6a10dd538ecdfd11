#pragma once
// The table-list request: the chosen game, money kind, Pool type and filters, sent whole each time.

#include <QJsonObject>
#include <QString>

namespace lobby {

// Games as the web service numbers them; Tournaments stands for the tournament tab.
enum GameId : int { Point = 12, Deal = 15, Pool = 16, Tournaments = 17 };

inline const QString kPointStem = QStringLiteral("Rummy_GameTBL");
inline const QString kDealStem = QStringLiteral("Rummy_GameTBL_DEAL");
inline const QString kPoolStem = QStringLiteral("Rummy_GameTBL_POOL");

struct TableDetails {
    bool IsPrivateTable = true;
    bool IsHideFullTables = true;
    bool Is2Deck = true;
    QString PlayerName = QStringLiteral("DemoUser");
    bool IsMicroStk = true;
    bool IsLowStk = true;
    bool IsHighStk = true;
    bool IsRunning = true;
    bool IsSeating = true;
    QString MoneyType = QStringLiteral("R");
    bool IsTwoPlayer = true;
    bool IsMediumStk = true;
    bool IsFull = true;
    bool IsSixPlayer = true;
    bool Is3Deck = true;
    int SkinID = 1;
    int GameID = Point;
    bool IsHideEmptyTables = false;
    bool Is101Type = false;
    bool Is201Type = false;

    // All twenty keys, always.
    QJsonObject toJson() const;
};

}  // namespace lobby

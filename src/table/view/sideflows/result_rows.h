#pragma once
// A hand's results as rows: what each RUMMY command says of one player, which rows a panel draws, which
// row is the winner's, and where a row's cards lie. Plain values and functions, no screen.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "table/view/sideflows/results_look.h"

namespace table::view {

// One player's line, from a RUMMY command: item 1 the name, 2 the points (above 0: the player lost),
// 3 the amount, then one item per group of the player's last hand (card codes joined by ",").
struct ResultRow {
    QString nick;
    QString points;
    QString amount;
    bool lost = false;
    // Each group's cards, in order; a field that names no card is left out, and a group ends at a code
    // that is no card (`fault` says which).
    std::vector<std::vector<int>> groups;
    QString fault;
    // A player who dropped shows no cards.
    bool dropped() const { return groups.empty(); }
};
ResultRow resultRow(const QStringList& fields);

// The rows a panel draws from the commands received, in order: where a name is drawn once per panel,
// a repeated name is left out.
std::vector<ResultRow> panelRows(const std::vector<QStringList>& received, bool oncePerName);

// The row that takes the win mark and the won amount: among the rows with no points, the one of the
// hand's winner when it is among them, else the last; none when every row lost.
std::optional<std::size_t> winnerRow(const std::vector<ResultRow>& rows, const QString& winnerNick);

// Where each card of a row lies on the panel, group by group: the first group from the look's first
// card, a card one step right of the one before; each next group 17 per card of the group before it
// plus 80 right of that group's start.
struct CardPlace {
    int code;
    QPointF at;
    // The group the card belongs to, counted from 0.
    std::size_t group;
};
std::vector<CardPlace> cardPlaces(const ResultRow& row, const ResultsLook& look, double rowY);

}  // namespace table::view

/*
 * Parses each player's result command into a row, picks the rows to draw and the winning one, and
 * computes where the cards lie. panelRows builds on resultRow; winnerRow and cardPlaces then work
 * on finished rows. Nothing is kept between calls.
 */
#include "table/view/sideflows/result_rows.h"

#include <algorithm>

#include "platform/json.h"
#include "table/rules/card.h"

namespace table::view {
namespace {

constexpr int kNickAt = 1, kPointsAt = 2, kAmountAt = 3, kFirstGroupAt = 4;
constexpr double kGroupGap = 80, kGroupSpanPerCard = 17;

}  // namespace

// Points "24" make a lost row; "0", or text that is no number, does not.
ResultRow resultRow(const QStringList& f) {
    ResultRow row;
    row.nick = f.value(kNickAt);
    row.points = f.value(kPointsAt);
    row.amount = f.value(kAmountAt);
    row.lost = platform::readNumber(row.points).value_or(0) > 0;
    for (qsizetype i = kFirstGroupAt; i < f.size(); ++i) {
        std::vector<int> group;
        for (const QString& code : f.at(i).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto card = rules::Card::fromWire(code.trimmed().toStdString());
            if (!card) {
                row.fault = QStringLiteral("a card of ") + row.nick + QStringLiteral(" is no card: ") + code;
                // Ends this group only: cards read before the bad code stay, and later groups are
                // still read. A later bad code overwrites `fault`.
                break;
            }
            group.push_back(card->code());
        }
        // Empty groups are not stored, because dropped() takes a row without groups for a player
        // who dropped.
        if (!group.empty()) row.groups.push_back(std::move(group));
    }
    return row;
}

std::vector<ResultRow> panelRows(const std::vector<QStringList>& received, bool oncePerName) {
    std::vector<ResultRow> rows;
    for (const QStringList& fields : received) {
        ResultRow row = resultRow(fields);
        const bool seen =
            std::any_of(rows.begin(), rows.end(), [&](const ResultRow& r) { return r.nick == row.nick; });
        // The first row of a name is the one kept.
        if (oncePerName && seen) continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

// If row 0 lost and rows 1 and 2 did not, the name of row 1 gives 1, while an unknown name or that
// of row 0 gives 2.
std::optional<std::size_t> winnerRow(const std::vector<ResultRow>& rows, const QString& winnerNick) {
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].lost) continue;
        if (!winnerNick.isEmpty() && rows[i].nick == winnerNick) return i;
        last = i;
    }
    return last;
}

std::vector<CardPlace> cardPlaces(const ResultRow& row, const ResultsLook& look, double rowY) {
    std::vector<CardPlace> places;
    double groupX = look.firstCardX;
    for (std::size_t g = 0; g < row.groups.size(); ++g) {
        const std::vector<int>& group = row.groups[g];
        double x = groupX;
        for (int code : group) {
            places.push_back({code, {x, rowY + look.cardDrop}, g});
            x += look.cardStep;
        }
        // The span of 17 per card is independent of cardStep. On a Pool panel three cards lie at
        // 1140, 1165 and 1190 and the next group starts at 1140 + 51 + 80 = 1271; after 13 cards
        // the last lies at 1440 and the next group starts at 1441.
        groupX += kGroupSpanPerCard * static_cast<double>(group.size()) + kGroupGap;
    }
    return places;
}

}  // namespace table::view

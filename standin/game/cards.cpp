/*
 * Turns card codes into wire text and back, and offers the small list operations on hands and
 * groups. Parsing reports bad input through its return value, and the helpers work on plain codes
 * without regard to the wild rank.
 */
#include "game/cards.h"

#include <QStringList>

#include <algorithm>

#include "link/command.h"
#include "table/rules/card.h"

namespace standin::game {

int wholeField(const QStringList& fields, int index) {
    constexpr double kLargest = 1000000;
    const double v = wire::wireNumber(fields, index);
    // The range test comes before the cast, because converting a double too large for an int is
    // undefined; written this way it also turns NaN away. 7.5 casts to 7, differs, and gives -1.
    if (!(v >= 0 && v <= kLargest) || v != static_cast<int>(v)) return -1;
    return static_cast<int>(v);
}

Cards freshShoe() {
    Cards shoe;
    shoe.reserve(kShoeSize);
    for (int pack = 0; pack < kPacks; ++pack)
        for (int code = 0; code < rules::kPrintedJokerCode; ++code)
            shoe.push_back(code);
    for (int pack = 0; pack < kPacks; ++pack)
        shoe.push_back(rules::kPrintedJokerCode);
    return shoe;
}

QString joinCodes(const Cards& cards, QChar separator) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(cards.size()));
    for (int code : cards)
        parts.push_back(QString::number(code));
    return parts.join(separator);
}

std::optional<Cards> readCodes(const QString& field, QChar separator) {
    Cards cards;
    // A blank field is an empty list, not an error.
    if (field.trimmed().isEmpty()) return cards;
    for (const QString& piece : field.split(separator)) {
        const auto card = rules::Card::fromWire(piece.trimmed().toStdString());
        if (!card) return std::nullopt;
        cards.push_back(card->code());
    }
    return cards;
}

Cards flatten(const Groups& groups) {
    Cards all;
    for (const Cards& g : groups)
        all.insert(all.end(), g.begin(), g.end());
    return all;
}

bool sameCards(Cards a, Cards b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool takeCard(Cards& cards, int code) {
    const auto it = std::find(cards.begin(), cards.end(), code);
    if (it == cards.end()) return false;
    cards.erase(it);
    return true;
}

Groups groupsBySuit(const Cards& cards) {
    // Piles 0 to 3 are the suits; the printed joker's 52 / 13 = 4 puts it in the fifth.
    Groups bySuit(5);
    for (int code : cards)
        bySuit[static_cast<std::size_t>(code / rules::kRanksPerSuit)].push_back(code);
    Groups groups;
    for (Cards& g : bySuit) {
        std::sort(g.begin(), g.end());
        if (!g.empty()) groups.push_back(std::move(g));
    }
    return groups;
}

}  // namespace standin::game

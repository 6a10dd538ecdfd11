/*
 * Keeps a real and a play-money sum per player name; reading an unknown name gives the default
 * balance and stores nothing, while adding or refilling creates the entry.
 */
#include "game/games.h"

namespace standin::game {

double Accounts::balance(const QString& player, bool realMoney) const {
    const auto it = balances_.find(player);
    const Balance b = it == balances_.end() ? Balance{} : it->second;
    return realMoney ? b.real : b.play;
}

void Accounts::add(const QString& player, bool realMoney, double amount) {
    Balance& b = balances_[player];
    (realMoney ? b.real : b.play) += amount;
}

void Accounts::refillPlayMoney(const QString& player) {
    balances_[player].play = kPlayMoneyStart;
}

}  // namespace standin::game

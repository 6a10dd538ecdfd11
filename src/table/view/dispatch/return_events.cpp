// Coming back into a running hand: the server's grouping of the own hand rebuilds it, the decks and seats
// take their running state, and the hand is laid out, reported and, unless the player has dropped,
// enabled. A rebuild always replaces the hand, so a repeated grouping cannot double it.
#include "table/core/model.h"
#include "table/rules/card.h"
#include "table/view/rummy_view.h"

namespace table::view {
void Rummy_View::groupdetailsinfo() {
    const std::optional<QStringList> record = model_.getgroupArray();
    if (!record) return;
    Hand rebuilt;
    for (int field = 1; field < record->size(); ++field) {
        // A hand has six groups; cards of any further field join the last.
        const int group = std::min(field, kGroups) - 1;
        guardedStep(reporter(), "ERRORLOG :GroupFormation",
                    [&] { GroupFormation(record->at(field), rebuilt.groups[group]); });
    }
    st_.hand.cards = std::move(rebuilt);
    comeBackinGame();
    iconsAfterReturn();
}

// Each item that names a card becomes one; "-1", an empty item and anything else that is no card code
// are no card.
void Rummy_View::GroupFormation(const QString& field, Group& group) {
    for (const QString& item : field.split(QLatin1Char(','))) {
        const std::optional<rules::Card> card = rules::Card::fromWire(item.trimmed().toStdString());
        if (card) group.push_back({st_.hand.nextKey++, *card});
    }
}

void Rummy_View::comeBackinGame() {
    // A tournament table also tells the lobby server, through the shell, that the return failed.
    const Report report = [this](const QString& label, const QString& text) {
        Rummy_View::report(label, text);
        showErrorLogs(QStringLiteral("comeBackinGame() ") + text);
    };
    guardedStep(report, "ERRORLOG :comeBackinGame", [this] {
        st_.round.actualGameStart = true;
        if (variant_.dealtIcons == ViewVariant::DealtIcons::All &&
            !layout_.child(QStringLiteral("open_cards")).visible())
            edges_.enableIcons();
        st_.round.veryfirstround = false;
        // The open card comes back with the server's next pile.
        if (openCard_) board_.remove(openCard_);
        openCard_ = {};
        openCode_.reset();
        deckRow_.AllDeckonPos();
        closedeckformation();
        seats_.StatusofPlayer();
        applyOwnRecordOnReturn();
        arrangement_.CheckEmptyGroups();
        // Only hooked here: whether the icon was hidden decides which icons the return shows.
        edges_.armOpenCards();
    });
}

// What the own record of the table information says of the hand: dropped, or still in it with the drop
// offered where the table offers it on a return.
void Rummy_View::applyOwnRecordOnReturn() {
    const auto& records = st_.seating.UserArray;
    const auto own = std::find_if(records.begin(), records.end(), [this](const SeatRecord& r) {
        return r.SeatNo == static_cast<int>(st_.seating.MySeatId);
    });
    if (own == records.end()) return;
    if (own->OnTable == 1 && own->InHand == 0) {
        st_.hand.myDrop = true;
        return;
    }
    if (own->OnTable != 1 || own->InHand != 1 || st_.round.DeclareFlag) return;
    if (variant_.returnDrop == ViewVariant::ReturnDrop::None) return;
    if (variant_.returnDrop == ViewVariant::ReturnDrop::MoreThanTwoSeats &&
        (!(st_.facts.CapacityofTable > 2) || st_.hand.myDrop))
        return;
    layout_.child(QStringLiteral("scorepanel/btnDropGame")).setVisible(true);
    if (variant_.returnShowsDropShadow)
        layout_.child(QStringLiteral("scorepanel/") + QString::fromLatin1(variant_.dropShadow))
            .setVisible(true);
    if (variant_.seatsHoldChips) st_.seating.isSeatReserved = true;
}

// The icons a returning player finds: those of a dealt hand, and at Point tables the leave-after-this-hand
// box and chat, which stays off for a banned player.
void Rummy_View::iconsAfterReturn() {
    if (variant_.seatsHoldChips) {
        layout_.child(QStringLiteral("LastGameCheckBox")).setVisible(true);
        layout_.child(QStringLiteral("lastGameInfo")).setVisible(true);
        edges_.showOpenCards();
        if (buyIn_) buyIn_->offerAddChipsWhenSeated();
        chat_.enable();
        return;
    }
    if (variant_.dealtIcons == ViewVariant::DealtIcons::All) return;
    iconsForDealtHand();
    // Beside the last hand's icon the returning player finds the discards, whatever they showed.
    if (variant_.dealtIcons == ViewVariant::DealtIcons::LastHand) edges_.showOpenCards();
}

// A JOKER that follows the rebuilt hand: its cards are badged and counted again.
void Rummy_View::rebadgeHand() {
    if (st_.hand.cards.count() == 0) return;
    handView_.dropFaces();
    arrangement_.CheckEmptyGroups();
}

}  // namespace table::view

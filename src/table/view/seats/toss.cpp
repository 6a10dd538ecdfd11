/*
 * Puts a face-up card on the board for each toss entry and announces the starter, keeping
 * references in cards_ so that clear() later removes just these cards.
 */
#include "table/view/seats/toss.h"

#include "table/rules/card.h"
#include "table/view/hand/card_face.h"

namespace table::view {

void Toss::TossToPlay(const std::vector<TossEntry>& entries, int starter,
                      const std::vector<SeatRecord>& players) {
    guardedStep(report, "ERRORLOG :TossToPlay", [&] {
        board_.clear();
        cards_.clear();
        for (const TossEntry& e : entries) {
            // A toss card only shows its face: no name, no badge.
            rules::Face face;
            // The state is the card id plus two: id 5 gives state 7.
            face.state = e.CardId + 2;
            platform::NodeRef card = board_.add(makeCardFace(display_, face, {}));
            card.setScale(variant_.tossScale);
            const platform::NodeRef seat = layout_.child(QStringLiteral("SeatNo_%1").arg(e.SeatNo));
            // Looked up from where the seat stands now, not its number, so cards follow a rotated
            // layout; without a match the card is not moved.
            if (const auto position = positionAt({seat.x(), seat.y()}))
                card.setPosition({kTossPos[*position].x, kTossPos[*position].y});
            cards_.push_back(card);
        }
        for (const SeatRecord& r : players) {
            // If no record has the starter's seat, the notice stays unchanged.
            if (r.SeatNo != starter) continue;
            platform::NodeRef notice = layout_.child(QStringLiteral("first_Move"));
            notice.setPosition(variant_.starterNoticeAt);
            notice.gotoAndStop(2);
            notice.child(QStringLiteral("msg_txt")).setText(r.Nick + QStringLiteral(" will start the game"));
        }
    });
}

void Toss::clear() {
    for (const platform::NodeRef& card : cards_)
        board_.remove(card);
    // Emptied so that a repeated clear() removes no card twice.
    cards_.clear();
    layout_.child(QStringLiteral("first_Move")).gotoAndStop(1);
}

}  // namespace table::view

/*
 * Runs the regroup pass over the shared ViewState: CheckEmptyGroups compacts the hand,
 * repositionAllSet lays it out and stores the count and meld flags, and calculatePoints hands the
 * group totals to completePoints. That last step reads those flags and laid_, so the order
 * matters. It ends by reporting the grouping and, unless the hand is frozen, enabling it for
 * touch.
 */
#include "table/view/hand/hand_arrangement.h"

namespace table::view {
namespace {
constexpr int kRestingHand = 13;
constexpr int kPickedHand = 14;
constexpr int kMarkNone = 1, kMarkValid = 2, kMarkInvalid = 3;
constexpr double kMarkLead = 15;
constexpr double kMarkY = 610;
}  // namespace

void HandArrangement::CheckEmptyGroups() {
    guardedStep(report_, "ERRORLOG :CheckEmptyGroups", [this] {
        Hand& hand = st_.hand.cards;
        // Read before compacting, which can empty the sixth group: with groups 1 and 6 filled, the
        // cards of group 6 move to group 2, yet the row still starts at 130.
        const bool sixthHeldCards = !hand.groups[kGroups - 1].empty();
        hand.compact();
        repositionAllSet(sixthHeldCards);
        calculatePoints();
    });
}

void HandArrangement::repositionAllSet(bool sixthHeldCards) {
    guardedStep(report_, variant_.layoutReportAs, [this, sixthHeldCards] {
        const Hand& hand = st_.hand.cards;
        // Stored before showDropButton, which decides by this count.
        st_.hand.TotalCardsWithYou = hand.count();
        showDropButton();
        laid_ = layoutHand(hand, sixthHeldCards);
        const rules::WildRank wild = st_.hand.wild();
        view_.show(hand, laid_, wild);
        // completePoints uses these flags for both the hand's points and the marks, so they must
        // match the groups just laid out.
        for (int g = 0; g < kGroups; ++g)
            st_.hand.melds[g] = meldsOf(hand.groups[g], wild);
    });
}

void HandArrangement::calculatePoints() {
    guardedStep(report_, "ERRORLOG :calculatePoints", [this] {
        std::array<rules::Group, kGroups> groups;
        std::array<std::vector<rules::Card>, kGroups> cards;
        for (int g = 0; g < kGroups; ++g) {
            for (const HandCard& c : st_.hand.cards.groups[g])
                cards[g].push_back(c.card);
            groups[g] = cards[g];
        }
        const rules::Totalpoints_class points(groups, st_.hand.wild());
        completePoints(points.totals());
    });
}

void HandArrangement::completePoints(const rules::GroupTotals& totals) {
    guardedStep(report_, "ERRORLOG :completePoints", [this, &totals] {
        const Hand& hand = st_.hand.cards;
        st_.hand.TotalPoints = rules::handPoints(totals, st_.hand.melds);
        for (int g = 0; g < kGroups; ++g) {
            platform::NodeRef mark = layout_.child(QStringLiteral("validness_%1").arg(g));
            // Tournament tables leave the marks untouched, but their points, report and enabling
            // still follow below.
            if (variant_.variant() == wire::Variant::Tournament || !mark) continue;
            const auto& m = st_.hand.melds[g];
            mark.setPosition({laid_.anchors[g] - kMarkLead, kMarkY});
            // Size is tested first: two cards show frame 1 whatever their flags, three forming a
            // set show frame 2, and three forming nothing show frame 3.
            mark.gotoAndStop(hand.groups[g].size() < 3       ? kMarkNone
                             : (m.pure || m.impure || m.set) ? kMarkValid
                                                             : kMarkInvalid);
        }
        if (platform::NodeRef text = layout_.child(QStringLiteral("scorepanel/points_txt")))
            text.setText(QString::number(rules::shownPoints(st_.hand.TotalPoints)));
        // Comes before the frozen test, so a regroup of a frozen hand is still reported.
        if (reportGrouping_) reportGrouping_();
        // A player who has dropped keeps the hand on screen, frozen; so does a declaration, and a lost
        // link until the table is set up again.
        const bool frozen = st_.hand.myDrop || st_.hand.frozen || st_.round.isSocketDisconnected;
        if (frozen) return;
        if (enableHand_) enableHand_(laid_);
        if (variant_.enablingClearsLinkLost && panels_.message() == MsgState::LinkLost)
            panels_.show(MsgState::None);
    });
}

void HandArrangement::showDropButton() {
    platform::NodeRef button = layout_.child(QStringLiteral("scorepanel/btnDropGame"));
    platform::NodeRef shadow =
        layout_.child(QStringLiteral("scorepanel/") + QString::fromLatin1(variant_.dropShadow));
    if (!button) return;
    const int cards = st_.hand.TotalCardsWithYou;
    if (cards == kPickedHand) {
        button.setVisible(false);
        if (shadow) shadow.setVisible(false);
        return;
    }
    // Only the resting hand is judged here; with any other count, such as 12 while a card is away,
    // the button stays as it was.
    if (cards != kRestingHand) return;
    const platform::NodeRef declare = layout_.child(QStringLiteral("scorepanel/btnDeclare"));
    const bool usual = !(declare && declare.visible()) && panels_.decision() == DecisionState::None &&
                       panels_.message() == MsgState::None && !st_.round.DeclareFlag && !st_.hand.myDrop;
    const bool seatsAllow = variant_.dropNeedsMoreThanTwoSeats ? st_.facts.CapacityofTable > 2 : true;
    // Makes the button visible but never hides it: when a condition fails, the earlier state
    // stands.
    if (usual && seatsAllow) button.setVisible(true);
}

void HandArrangement::OnSort(const std::vector<int>& faces) {
    // The whole hand is replaced, its selection too. Keys continue from nextKey, so a new card
    // does not take over the key of one just replaced.
    st_.hand.cards = sortedHand(faces, st_.hand.nextKey);
    // Precedes the regroup, whose showDropButton then has the last word: it hides the button again
    // for 14 cards and leaves it standing for 13.
    offerDropAtDeal();
    CheckEmptyGroups();
}

// A dealt hand may be dropped at once, the cheapest drop of all: whatever question or notice shows,
// the button stands unless the player is out of the hand, or the table is too small for a drop.
void HandArrangement::offerDropAtDeal() {
    const bool seatsAllow = !variant_.dropNeedsMoreThanTwoSeats || st_.facts.CapacityofTable > 2;
    if (st_.hand.myDrop || !seatsAllow) return;
    if (platform::NodeRef button = layout_.child(QStringLiteral("scorepanel/btnDropGame")))
        button.setVisible(true);
}

}  // namespace table::view

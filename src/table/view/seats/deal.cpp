/*
 * Plays the deal as a chain in which each step starts the next: start, OnDeal, callAllCards,
 * RealDeal, and finally the hand-over to OnSort. The codes stored by start are read by the later
 * steps, and CodeToRotateCards turns them into the faces that OnSort receives. Timers and tweens
 * sit together in one scope, so clearing it breaks the chain at whatever point it has reached. The
 * variant sets the delays and decides whether the flight of backs is shown.
 */
#include "table/view/seats/deal.h"

#include "platform/tween.h"
#include "table/view/hand/card_face.h"
#include "table/view/screen/guarded_step.h"

namespace table::view {
namespace {
constexpr double kSlideFrom = 2064;
constexpr double kSlideTo = 1145;
constexpr double kFirstCardX = 300;
constexpr platform::Millis kFlightGap = 10;
constexpr int kValidityMarks = 6;
}  // namespace

Deal::Deal(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout, Board& board,
           Toss& toss, ViewState& state, Hooks hooks)
    : variant_(variant),
      display_(display),
      layout_(layout),
      board_(board),
      toss_(toss),
      st_(state),
      hooks_(std::move(hooks)),
      scope_(display.clock()) {}

void Deal::start(const std::vector<int>& codes) {
    // Cleared before the codes change, so that no step left over from the previous deal runs on
    // the new hand.
    scope_.clear();
    codes_ = codes;
    if (variant_.deal.startDelay > 0)
        scope_.after(variant_.deal.startDelay, [this] { OnDeal(); });
    else
        OnDeal();
}

void Deal::OnDeal() {
    guardedStep(hooks_.report, "ERRORLOG :OnDeal", [&] {
        if (hooks_.placeDecks) hooks_.placeDecks();
        toss_.clear();
        board_.clear();
        // boxes_ refers to cards that lie on the board, so the two are emptied together.
        boxes_.clear();
        // Has to follow the clear, which takes the open pile's card off the board with everything
        // else.
        if (hooks_.restoreOpenCard) hooks_.restoreOpenCard();
        for (int i = 0; i < kValidityMarks; ++i)
            layout_.child(QStringLiteral("validness_%1").arg(i)).gotoAndStop(1);
        platform::NodeRef back = board_.add(makeCardBack(display_));
        back.setPosition({kSlideFrom, kHandRow});
        scope_.hold(platform::moveTo(back, {kSlideTo, kHandRow},
                                     {.duration = variant_.deal.slide,
                                      .ease = variant_.deal.slideEase,
                                      .done = [this, back] { callAllCards(back); }}));
    });
}

void Deal::callAllCards(platform::NodeRef slidIn) {
    guardedStep(hooks_.report, variant_.deal.callAllCardsReportAs, [&] {
        // The back is moved out of sight, not removed; its node stays on the board until the next
        // clear.
        slidIn.setX(-10000);
        if (variant_.deal.showsFlight) {
            for (std::size_t i = 0; i < codes_.size(); ++i) {
                platform::NodeRef back = board_.add(makeCardBack(display_));
                back.setPosition({kSlideTo, kHandRow});
                // Each back starts 10 ms after the one before: the third, i = 2, waits 20 ms and
                // lands at 300 plus two card steps.
                scope_.hold(platform::moveTo(back,
                                             {kFirstCardX + kCardStep * static_cast<double>(i), kHandRow},
                                             {.duration = variant_.deal.flight,
                                              .delay = kFlightGap * static_cast<platform::Millis>(i)}));
            }
        }
        // Set before the status hook, because Seats::StatusofPlayer does nothing while this flag
        // is false.
        st_.round.actualGameStart = true;
        if (hooks_.showStatus) hooks_.showStatus();
        if (variant_.deal.turnAfter > 0)
            scope_.after(variant_.deal.turnAfter, [this] { RealDeal(); });
        else
            RealDeal();
    });
}

void Deal::RealDeal() {
    guardedStep(hooks_.report, "ERRORLOG :RealDeal", [&] {
        board_.clear();
        boxes_.clear();
        if (hooks_.restoreOpenCard) hooks_.restoreOpenCard();
        layout_.child(QStringLiteral("scorepanel/btnSort")).setVisible(false);
        CodeToRotateCards();
        // The wait counts from here, not from the end of the last turn, so sortAfter has to cover
        // turnTime plus all the gaps; cards still turning when it runs out are removed.
        scope_.after(variant_.deal.sortAfter, [this] {
            // Nothing is sorted while the link is down, the returning player gets the hand afresh; the
            // tables whose deal ignores the link sort regardless.
            if ((st_.round.isSocketDisconnected && !variant_.deal.facesWhileLinkDown) || !hooks_.OnSort)
                return;
            // Only the turned cards are taken off; clearing the whole board would take the open
            // card too.
            for (const platform::NodeRef& card : boxes_)
                board_.remove(card);
            boxes_.clear();
            hooks_.OnSort(sortArray_);
        });
    });
}

void Deal::CodeToRotateCards() {
    guardedStep(hooks_.report, "ERRORLOG :CodeToRotateCards", [&] {
        // Every code of the hand becomes a card, however many the server sent.
        std::vector<int> faces;
        faces.reserve(codes_.size());
        // A card's face is the frame two past its code: code 10 shows frame 12. The sorted hand
        // receives these frame numbers, not the codes.
        for (int code : codes_)
            faces.push_back(code + 2);
        if (!st_.round.isSocketDisconnected || variant_.deal.facesWhileLinkDown) {
            for (std::size_t i = 0; i < faces.size(); ++i) {
                platform::NodeRef card = board_.add(makeCardBack(display_));
                card.setPosition({variant_.deal.firstFaceX + kCardStep * static_cast<double>(i), kHandRow});
                card.setScaleX(-1);
                const int face = faces[i];
                // The face appears only when the turn has ended; until then the card shows its
                // back. The first card turns at once, and each later one waits one turnGap more.
                scope_.hold(
                    platform::turnTo(card, 180,
                                     {.duration = variant_.deal.turnTime,
                                      .ease = variant_.deal.turnEase,
                                      .delay = variant_.deal.turnGap * static_cast<platform::Millis>(i),
                                      .done = [card, face]() mutable { card.gotoAndStop(face); }}));
                boxes_.push_back(card);
            }
        }
        // Filled even when no card was drawn because the link is down, so SortArray() still gives
        // this hand.
        sortArray_ = faces;
    });
}

}  // namespace table::view

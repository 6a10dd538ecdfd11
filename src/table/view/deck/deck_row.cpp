/*
 * Puts the deck row on the table by moving named parts of the layout into place, and takes it away
 * by moving them off screen. The cut cards, their marks and Pool's set panel are the exceptions:
 * they are made here and owned by this class. The cut card also leaves its face state and the wild
 * rank in the shared view state.
 */
#include "table/view/deck/deck_row.h"

#include "table/rules/card.h"
#include "table/rules/wild.h"
#include "table/view/hand/card_face.h"

namespace table::view {
namespace {
constexpr double kDeckRowY = 405;
// The score panel is drawn over the whole table, its parts in their places.
constexpr QPointF kScorePanelAt{0, 0};
constexpr QPointF kCutCardMarkAt{-65, -15};
}  // namespace

void DeckRow::DisplayJoker(int code) {
    guardedStep(report, "ERRORLOG :DisplayJoker", [&] {
        const auto card = rules::Card::fromCode(code);
        // Thrown before anything is stored or drawn, so a bad code leaves the earlier joker and
        // wild rank as they were.
        if (!card) throw std::out_of_range("the cut card is no card");
        st_.hand.tempJCardNo = card->faceState();
        rules::Face face;
        face.state = card->faceState();
        platform::Node cut = makeCardFace(display_, face, {});
        cut.setRotation(-90);
        cut.setScale(variant_.cutCardScale);
        platform::NodeRef holder = layout_.child(QStringLiteral("jokerOnDeck"));
        holder.addChild(cut);
        // The list owns what hangs on the holder until clearJoker; showing another card without
        // that call adds it to those already there.
        cutCards_.push_back(std::move(cut));
        if (variant_.marksCutCard) {
            platform::Node mark = display_.create(QString::fromLatin1(kBadgeAsset));
            mark.setPosition(kCutCardMarkAt);
            holder.addChild(mark);
            cutCards_.push_back(std::move(mark));
        }
        // Stores a rank, not a card code: a cut 7 of any suit gives 7, the printed joker 14.
        st_.hand.JCardNo = rules::wildRankOfCut(*card).rank();
    });
}

void DeckRow::AllDeckonPos() {
    guardedStep(report, "ERRORLOG :AllDeckonPos", [&] {
        if (variant_.variant() != wire::Variant::Tournament) {
            if (platform::NodeRef labels = layout_.child(QStringLiteral("tableLabels"))) labels.setAlpha(1);
        }
        const std::pair<const char*, double> places[] = {{"jokerOnDeck", 742},
                                                         {"closeDeck", 825},
                                                         {"dummyCard", 825},
                                                         {"openDeck", 1076},
                                                         {"FinishSlot", 1312}};
        // The closed deck and the dummy back share x 825, so the back rests exactly on the deck.
        for (const auto& [part, x] : places)
            layout_.child(QString::fromLatin1(part)).setPosition({x, kDeckRowY});
        // The face-down card of a show under way lies on the finish slot, wherever the slot stood then.
        if (st_.round.DeclareFlag)
            if (platform::NodeRef shown = layout_.child(QStringLiteral("board/LastCard")))
                shown.setPosition(layout_.child(QStringLiteral("FinishSlot")).position());
        // A watcher gets neither the score panel nor the set panel.
        if (!st_.seating.Watcher) {
            if (platform::NodeRef panel = layout_.child(QStringLiteral("scorepanel")))
                panel.setPosition(kScorePanelAt);
            if (variant_.variant() == wire::Variant::Pool) {
                // The old panel goes before the new one is made, so a repeated call never leaves
                // two under one name.
                setPanel_.reset();
                setPanel_ = display_.create(QStringLiteral("SetPanel"), QStringLiteral("setpanel"));
                layout_.addChild(setPanel_);
            }
            // A last hand's results left open stay readable above the decks and the set panel.
            if (platform::NodeRef last = layout_.child(QStringLiteral("LastHistory_MC"))) last.moveToTop();
        }
    });
}

void DeckRow::dislocateAllDeckbyPos() {
    guardedStep(report, "ERRORLOG :dislocateAllDeckbyPos", [&] {
        // Pool's declare and drop buttons go with its set panel.
        if (setPanel_) {
            for (const char* part :
                 {"scorepanel/btnDeclare", "scorepanel/btnDropGame", "scorepanel/btnDropGameShadow"})
                if (platform::NodeRef n = layout_.child(QString::fromLatin1(part))) n.setVisible(false);
            // With the panel gone, a second call skips this block.
            setPanel_.reset();
        }
        // Only x changes here. The cut cards move away with their holder but stay owned, and the
        // wild rank stays set, until other calls change them.
        for (const char* part :
             {"jokerOnDeck", "closeDeck", "dummyCard", "openDeck", "FinishSlot", "scorepanel"}) {
            if (platform::NodeRef n = layout_.child(QString::fromLatin1(part))) n.setX(kOffScreen);
        }
    });
}

}  // namespace table::view

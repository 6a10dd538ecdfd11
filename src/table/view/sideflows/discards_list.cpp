#include "table/view/sideflows/discards_list.h"

#include "platform/tween.h"
#include "table/rules/face.h"
#include "table/view/hand/card_face.h"

namespace table::view {
namespace {

const QString kPanel = QStringLiteral("DiscardedCards");
const QString kClose = QStringLiteral("closeDiscardedCards");
constexpr const char* kNameAsset = "DiscardName";
// The panel rests below the table's top buttons, clear of the icons at the left edge (the discards
// icon among them, whose second tap takes the list away), and waits beyond the right edge.
constexpr QPointF kShown{150, 125};
constexpr double kAside = 5000;
constexpr platform::Millis kSlide = 500;
constexpr double kPanelWidth = 1700, kPanelHeight = 930;
// The rows scroll below the panel's title; positions in the rows are the panel's, less this top.
constexpr double kRowsTop = 95, kRowsBottom = 20;
// A wrapped line starts at the rows' left edge, so the rows stand in from the panel's by half a card.
constexpr double kRowsLeft = 35;
constexpr double kFirstNameY = 110, kNameX = 25, kNameWidth = 250, kNameHeight = 44;
constexpr double kRowBelowName = 10, kCardsY = 80, kCardGap = 50, kLineGap = 55, kLineEnd = 1480;
constexpr int kLargeText = 1, kSmallText = 2;
constexpr double kCardHeight = 240;

// The walk along a row: each card 50 right of the one before while the line has room, else at the start
// of a new line.
struct Walk {
    double x, y;
    void step() {
        if (x >= 0 && x < kLineEnd) {
            x += kCardGap;
        } else {
            x = 0;
            y += kLineGap;
        }
    }
};

}  // namespace

QPointF discardPlace(int k, double firstX) {
    Walk w{firstX, kCardsY};
    for (int i = 0; i <= k; ++i)
        w.step();
    return {w.x, w.y};
}

int discardLines(int count, double firstX) {
    if (count <= 0) return 1;
    return 1 + static_cast<int>((discardPlace(count - 1, firstX).y() - kCardsY) / kLineGap);
}

DiscardsList::DiscardsList(const ResultsLook& look, platform::Display& display, platform::NodeRef layout,
                           ViewState& state, SeatDiscards discards, Report report)
    : look_(look),
      display_(display),
      layout_(layout),
      st_(state),
      discards_(std::move(discards)),
      report_(std::move(report)),
      panel_(display.create(kPanel, kPanel)),
      rows_(display, QStringLiteral("discardRows"), kPanelWidth - kRowsLeft,
            kPanelHeight - kRowsTop - kRowsBottom) {
    rows_.node().setPosition({kRowsLeft, kRowsTop});
    panel_.addChild(rows_.node());
}

bool DiscardsList::isOnTable() const {
    return panel_.parent() == layout_;
}

void DiscardsList::OpenCardList() {
    guardedStep(report_, "ERRORLOG :OpenCardList", [this] {
        if (st_.round.openCardListFlag) {
            slide_.cancel();
            close_.reset();
            removeDiscardedCards();
            st_.round.openCardListFlag = false;
            return;
        }
        st_.round.openCardListFlag = true;
        setCardsArray();
        rows_.toTop();
        layout_.addChild(panel_);
        panel_.setPosition({kAside, kShown.y()});
        slide_ = platform::moveTo(panel_, kShown, {.duration = kSlide, .ease = platform::Ease::QuadOut});
        close_ = panel_.child(kClose).onRelease([this](platform::PointerEvent&) { closeDiscardedCards(); });
    });
}

void DiscardsList::closeDiscardedCards() {
    guardedStep(report_, "ERRORLOG :closeDiscardedCards", [this] {
        st_.round.openCardListFlag = false;
        close_.reset();
        if (!isOnTable()) return;
        slide_ = platform::moveTo(panel_, {kAside, kShown.y()},
                                  {.duration = kSlide, .ease = platform::Ease::QuadOut, .done = [this] {
                                       removeDiscardedCards();
                                   }});
    });
}

void DiscardsList::removeDiscardedCards() {
    guardedStep(report_, "ERRORLOG :removeDiscardedCards", [this] {
        if (isOnTable()) layout_.removeChild(panel_);
    });
}

std::vector<const SeatRecord*> DiscardsList::listed() const {
    std::vector<const SeatRecord*> players;
    const auto& all = st_.seating.UserArray;
    if (look_.discardListsOnlyPresent) {
        for (const SeatRecord& r : all)
            if (r.OnTable == 1 || r.InHand == 1) players.push_back(&r);
        return players;
    }
    for (std::size_t i = 0; i < all.size() && i < st_.seating.SeatArray.size(); ++i)
        players.push_back(&all[i]);
    return players;
}

void DiscardsList::setCardsArray() {
    guardedStep(report_, "ERRORLOG :setCardsArray", [this] {
        // A list drawn again as the game goes on stays where the player scrolled it.
        const double scrolled = rows_.offset();
        emptyRows();
        const double halfCard = kCardHeight * look_.discardScale / 2;
        double nameY = kFirstNameY - kRowsTop;
        for (const SeatRecord* player : listed()) {
            // A player's name and row of discards scroll as one block.
            platform::Node block = display_.container();
            platform::Node name = display_.create(QString::fromLatin1(kNameAsset));
            name.gotoAndStop(look_.discardSmallText ? kSmallText : kLargeText);
            name.setSize(kNameWidth, kNameHeight);
            name.setPosition({kNameX, nameY});
            name.setText(player->Nick);
            block.adopt(std::move(name));
            platform::Node row = display_.container(QStringLiteral("discards%1").arg(player->SeatNo));
            row.setPosition({0, nameY + kRowBelowName});
            const QList<int> cards = discards_ ? discards_(player->SeatNo) : QList<int>();
            for (int k = 0; k < cards.size(); ++k) {
                const rules::Face face = rules::faceFor(rules::Card::fromCode(cards[k]), rules::WildRank(),
                                                        rules::BadgeRule::Never);
                platform::Node card = makeCardFace(display_, face, {});
                card.setScale(look_.discardScale);
                card.setPosition(discardPlace(k, look_.discardFirstX));
                row.adopt(std::move(card));
            }
            block.adopt(std::move(row));
            // A row that wraps pushes the next name down by its extra lines.
            const double extra =
                kLineGap * (discardLines(static_cast<int>(cards.size()), look_.discardFirstX) - 1);
            rows_.add(std::move(block), nameY, nameY + kRowBelowName + kCardsY + extra + halfCard);
            nameY += look_.discardNamePitch + extra;
        }
        rows_.scrollTo(scrolled);
    });
}

void DiscardsList::openDeckChanged(bool pileHasCards) {
    // A closed list is drawn afresh at its opening, so it makes no rows on each turn: a whole hand's
    // discards drawn per turn would cost every table a turn's time and keep the cards alive unseen.
    if (!isOnTable()) {
        emptyRows();
        return;
    }
    if (pileHasCards)
        setCardsArray();
    else if (!look_.discardKeepsRowsOnEmptyPile)
        emptyRows();
}

void DiscardsList::emptyRows() {
    rows_.clear();
}

void DiscardsList::tearDown() {
    slide_.cancel();
    close_.reset();
    emptyRows();
    removeDiscardedCards();
    st_.round.openCardListFlag = false;
}

}  // namespace table::view

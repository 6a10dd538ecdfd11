#pragma once
// Whether a screen reads whole and its controls stand apart. A text is cut when its laid-out lines do
// not fit its box: elided, or wider or taller than the box. A control (a named item hit as one piece: a
// button, a seat, a row; or an icon that takes no taps: a marker, a timer, the dealer button) is drawn
// over another part when what it draws covers what that part draws and both show there: nothing else
// hides the place. The ground a screen stands on, and a cover over the whole window, are no parts to be
// drawn over.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QRegion>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/display_node_access.h"
#include "platform/display_node_data.h"
#include "platform/input_hit.h"

namespace testing_support {

namespace layout_check {
// How far a text's lines may pass its box, in its own units, before they count as not fitting: the
// rounding of a line's width.
inline constexpr double kFit = 0.5;
// How far two drawings may run into each other, in design units, before one counts as drawn over the
// other: their edges' blend.
inline constexpr double kTouch = 3;

// Texts that hold a name the operator gives (a player's, a table's, a tournament's) or a large amount,
// which are cut short inside their box by design, by the name of the part that holds them.
inline const QRegularExpression kNamesCutShort(
    QStringLiteral("^(pl\\d_txt"                     // a seat's player
                   "|Plynm\\d_txt"                   // the score board's column heads: players
                   "|name_txt"                       // the message panel's player
                   "|UserName_txt"                   // the lobby's own player
                   "|discardRows"                    // the discarded cards' column heads: players
                   "|f2"                             // a tournament's player, or prize, in its details
                   "|tblnm_infotxt"                  // the information panel's table
                   "|tourneyTitle|tourneyName|name"  // a tournament
                   "|amount_txt"                     // a result's amount
                   "|LookSheet"                      // the look sheet's sample of a long label
                   ")$"));

// Controls that stand over another part by design: the control's name, the part's, and why.
struct Allowed {
    QRegularExpression over, under;
    const char* why;
};
inline const Allowed kAllowed[] = {
    {QRegularExpression(QStringLiteral("^(btnDropCard|btnFinish)$")), QRegularExpression(),
     "the discard and finish buttons stand over the hand's cards, beside the card they act on"},
    {QRegularExpression(QStringLiteral("^closeDeck$")), QRegularExpression(QStringLiteral("^jokerOnDeck$")),
     "the cut joker lies crosswise under the closed deck"},
    {QRegularExpression(QStringLiteral("^btnIMBack$")), QRegularExpression(QStringLiteral("^NewGrpMC$")),
     "never shown together: the I'm-back button is for a player out of the hand, the new-group target "
     "shows only while the player drags a card of the hand (a picture of the layout shows every extra)"},
    {QRegularExpression(QStringLiteral("^(Circular_mc|timerBlink)$")),
     QRegularExpression(QStringLiteral("^SeatNo_\\d$")),
     "the turn ring and the extra-time marker ring the avatar of the seat whose turn runs"},
    {QRegularExpression(QStringLiteral("^timerBlink$")), QRegularExpression(QStringLiteral("^Circular_mc$")),
     "the extra-time marker rings the turn ring"},
    {QRegularExpression(QStringLiteral("^DealerBtn$")),
     QRegularExpression(QStringLiteral("^(SeatNo_\\d|Circular_mc|timerBlink)$")),
     "the dealer button is a badge on the rim of its seat's avatar, as the seat's dropped mark is"},
};

// Icons that take no taps, yet stand on the screen as a button does: the turn's ring, timer and
// extra-time marker and the dealer button at the table, the sound mark by its buttons, the validity marks
// over the hand's groups. The seat's glow is no icon: a glow only tints what lies beneath.
inline const QRegularExpression kIcons(
    QStringLiteral("^(DealerBtn|blinktimer|timerBlink|Circular_mc|snd_mc|validness_\\d)$"));

inline bool isIcon(const QQuickItem* item) {
    return kIcons.match(item->objectName()).hasMatch();
}

// Whether `item` stands apart as one piece: a control hit as one, or an icon.
inline bool isControl(platform::Display& display, const QQuickItem* item) {
    return isIcon(item) || !platform::NodeAccess::ref(&display, const_cast<QQuickItem*>(item)).hitChildren();
}

// While it lives, every icon under a root, and each named part of one, counts as drawing: what passes
// taps on is otherwise taken for a tint (a glow, a dim cover) and left out of what a screen draws.
class IconsDrawn {
  public:
    explicit IconsDrawn(const QQuickItem* root) { mark(root, false); }
    ~IconsDrawn() {
        for (platform::NodeData* d : marked_)
            d->hitSelf = false;
    }
    IconsDrawn(const IconsDrawn&) = delete;
    IconsDrawn& operator=(const IconsDrawn&) = delete;

  private:
    void mark(const QQuickItem* item, bool inIcon) {
        inIcon = inIcon || isIcon(item);
        if (inIcon && !item->objectName().isEmpty()) {
            platform::NodeData* d = platform::NodeData::of(const_cast<QQuickItem*>(item));
            if (!d->hitSelf) marked_.push_back(d);
            d->hitSelf = true;
        }
        for (const QQuickItem* kid : item->childItems())
            mark(kid, inIcon);
    }
    std::vector<platform::NodeData*> marked_;
};

inline bool isCard(const QQuickItem* item) {
    return QLatin1String(item->metaObject()->className()).startsWith(QLatin1String("CardSet_QMLTYPE"));
}

inline bool allowed(const QQuickItem* over, const QQuickItem* under) {
    return std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const Allowed& a) {
        return a.over.match(over->objectName()).hasMatch() &&
               (a.under.pattern().isEmpty() ? isCard(under) : a.under.match(under->objectName()).hasMatch());
    });
}

inline const QQuickItem* itemOf(const platform::NodeRef& node) {
    return platform::NodeAccess::item(node);
}

// An item's name with its nearest named holder's, to tell apart parts named alike.
inline QString label(const QQuickItem* item) {
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (!up->objectName().isEmpty()) return up->objectName() + QLatin1Char('/') + item->objectName();
    return item->objectName();
}

// The texts under `item` that show and are cut, each with its holder's name.
inline void addCutTexts(const QQuickItem* item, const QRectF& window, QStringList& out) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const double w = item->property("contentWidth").toDouble();
        const double h = item->property("contentHeight").toDouble();
        const int lines = item->property("lineCount").toInt();
        const bool truncated = item->property("truncated").toBool();
        const bool wide = w > item->width() + kFit;
        // A line taller than its box still shows its letters; a last line half out of the box does not.
        const bool tall = lines > 1 && h - item->height() > h / lines / 2;
        const QQuickItem* holder = item;
        while (holder->objectName().isEmpty() && holder->parentItem())
            holder = holder->parentItem();
        const bool name = kNamesCutShort.match(holder->objectName()).hasMatch() && !wide && !tall;
        if (!text.isEmpty() && box.intersects(window) && (truncated || wide || tall) && !name) {
            out << QStringLiteral("\"%1\" in %2 (%3%4%5 lines %6, %7x%8 for %9x%10)")
                       .arg(text.left(60), label(holder), truncated ? QStringLiteral("T") : QString(),
                            wide ? QStringLiteral("W") : QString(), tall ? QStringLiteral("H") : QString())
                       .arg(lines)
                       .arg(qRound(w))
                       .arg(qRound(h))
                       .arg(qRound(item->width()))
                       .arg(qRound(item->height()));
        }
    }
    for (const QQuickItem* kid : item->childItems())
        addCutTexts(kid, window, out);
}

// Whose drawing a part is: the outermost control hit as one piece round it, else its nearest named
// holder; null for a drawing no named item holds.
inline const QQuickItem* ownerOf(platform::Display& display, const QQuickItem* item,
                                 const QQuickItem* stage) {
    const QQuickItem* named = nullptr;
    const QQuickItem* control = nullptr;
    for (const QQuickItem* up = item; up && up != stage; up = up->parentItem()) {
        if (up->objectName().isEmpty()) continue;
        if (!named) named = up;
        if (isControl(display, up)) control = up;
    }
    return control ? control : named;
}

inline bool holds(const QQuickItem* holder, const QQuickItem* item) {
    for (const QQuickItem* up = item; up; up = up->parentItem())
        if (up == holder) return true;
    return false;
}
// What the window shows, part by part in the order drawn, each with its owner.
struct Drawing {
    std::vector<platform::DrawnPart> parts;
    std::vector<const QQuickItem*> owners;
    // Where each owner draws, all its parts together.
    std::map<const QQuickItem*, QRectF> boxes;
    // Owners that fill the window with a ground that hides what lies beneath.
    std::vector<const QQuickItem*> grounds;
    // Owners that draw over the whole window: a ground, or a cover that dims what lies beneath.
    std::vector<const QQuickItem*> covers;
};

inline Drawing drawingOf(platform::Display& display, const QQuickItem* stage, const QRectF& window) {
    Drawing d;
    const IconsDrawn icons(stage);
    for (platform::DrawnPart part : platform::drawnParts(stage)) {
        part.box &= window;
        const QQuickItem* owner = ownerOf(display, part.item, stage);
        if (part.box.isEmpty() || !owner) continue;
        d.parts.push_back(part);
        d.owners.push_back(owner);
        // A ground or cover over the whole window is where the owner's drawing stands, not its box.
        if (part.box != window)
            d.boxes[owner] |= part.box;
        else {
            d.covers.push_back(owner);
            if (part.hides) d.grounds.push_back(owner);
        }
    }
    return d;
}

// Whether what `owner` draws, from its part `first` on, is all hidden by what is drawn after it: a cover
// that stands in for it, as a heading over another, hides it whole and runs into nothing.
inline bool coveredWhole(const Drawing& d, const QQuickItem* owner, size_t first) {
    QRegion shown;
    for (size_t k = first; k < d.parts.size(); ++k) {
        if (d.owners[k] == owner)
            shown |= d.parts[k].box.toAlignedRect();
        else if (d.parts[k].hides)
            shown -= d.parts[k].box.toAlignedRect();
    }
    return shown.isEmpty();
}

// The controls drawn over another part where both show, as "control over part at (x, y)".
inline QStringList controlsOver(platform::Display& display, Drawing& d, const QQuickItem* stage,
                                const QRectF& window, double touch) {
    // A strip that stands over a screen without covering it, as the tables' switcher does over a table,
    // is drawn over what lies beneath as a control is: its panel, not only its entries.
    const auto floats = [&](const QQuickItem* o) {
        return o->parentItem() == stage && std::find(d.covers.begin(), d.covers.end(), o) == d.covers.end();
    };
    const auto ground = [&](const QQuickItem* o) {
        return std::find(d.grounds.begin(), d.grounds.end(), o) != d.grounds.end();
    };
    // Where each pair meets, and the first part of the one beneath there.
    std::map<std::pair<const QQuickItem*, const QQuickItem*>, std::pair<QRegion, size_t>> meetings;
    for (size_t j = 0; j < d.parts.size(); ++j) {
        const QQuickItem* over = d.owners[j];
        if (!isControl(display, over) && !floats(over)) continue;
        for (size_t i = 0; i < j; ++i) {
            const QQuickItem* under = d.owners[i];
            // A control stands on its holder, on a screen's ground or cover, and on a part that holds
            // all its drawing, as a button on a panel does.
            if (under == over || ground(under) || holds(under, over) || d.parts[i].box == window) continue;
            if (!isControl(display, under) && d.boxes[under].contains(d.boxes[over])) continue;
            const QRectF both = d.parts[i].box & d.parts[j].box;
            if (both.width() <= touch || both.height() <= touch || allowed(over, under)) continue;
            auto& meeting = meetings.try_emplace({under, over}, QRegion(), i).first->second;
            meeting.first |= both.toAlignedRect();
        }
    }
    QStringList found;
    for (const auto& [pair, meeting] : meetings) {
        QRegion seen = meeting.first;
        for (size_t k = meeting.second + 1; k < d.parts.size() && !seen.isEmpty(); ++k)
            if (d.parts[k].hides && d.owners[k] != pair.first && d.owners[k] != pair.second)
                seen -= d.parts[k].box.toAlignedRect();
        const QRect b = seen.boundingRect();
        if (b.width() <= touch || b.height() <= touch || coveredWhole(d, pair.first, meeting.second))
            continue;
        const QPointF at = display.windowToStage(b.center());
        found << QStringLiteral("%1 over %2 at (%3, %4)")
                     .arg(label(pair.second), label(pair.first))
                     .arg(qRound(at.x()))
                     .arg(qRound(at.y()));
    }
    return found;
}
}  // namespace layout_check

// Every text of `screen` reads whole, but for names cut short inside their box, and no control is drawn
// over another part, but for the pairs allowed above.
inline void expectLayoutApart(platform::Display& display, const QString& screen) {
    using namespace layout_check;
    const QQuickItem* stage = itemOf(display.stage());
    const QRectF window(QPointF(0, 0), QSizeF(display.windowSize()));
    QStringList cut;
    addCutTexts(stage, window, cut);
    const bool landscape = display.orientation() == platform::Orientation::Landscape;
    const double touch =
        std::max(1.0, kTouch * window.width() / (landscape ? platform::kStageLong : platform::kStageShort));
    Drawing drawing = drawingOf(display, stage, window);
    const QStringList over = controlsOver(display, drawing, stage, window, touch);
    EXPECT_TRUE(cut.isEmpty()) << screen.toStdString()
                               << ": a text is cut: " << cut.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(over.isEmpty()) << screen.toStdString() << ": a control is drawn over another part: "
                                << over.join(QStringLiteral("; ")).toStdString();
}

}  // namespace testing_support

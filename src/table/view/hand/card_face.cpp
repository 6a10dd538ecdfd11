/*
 * Builds each card as a single display node that takes ownership of its badge, so the caller has
 * one node to place and keep.
 */
#include "table/view/hand/card_face.h"

namespace table::view {

platform::Node makeCardFace(platform::Display& display, const rules::Face& face, QPointF badgeOffset) {
    // A face without a card gets an empty instance name; its state alone picks the picture.
    const QString name =
        face.card ? QString::fromLatin1(face.card->name().data(), face.card->name().size()) : QString();
    platform::Node card = display.create(QString::fromLatin1(kCardAsset), name, face.state);
    if (face.badge) {
        platform::Node badge = display.create(QString::fromLatin1(kBadgeAsset));
        badge.setPosition(badgeOffset);
        card.adopt(std::move(badge));
    }
    return card;
}

platform::Node makeCardBack(platform::Display& display, const QString& name) {
    platform::Node card = display.create(QString::fromLatin1(kCardAsset), name, rules::kCardBackState);
    return card;
}

}  // namespace table::view

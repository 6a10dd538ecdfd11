// The avatar pop-up: the player's own avatar as the web service keeps it, and the choice of one of the
// thirty pictures drawn with the application, uploaded as a JPEG at each tap.
#include <QJsonObject>
#include <random>

#include "link/cipher.h"
#include "lobby/lobby_mc.h"
#include "platform/picture.h"

namespace lobby {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kAvatarCount = 30;

}  // namespace

void LobbyMC::showAvatarPopUp() {
    getUserAvatar();
    if (avtarPopUp_->parent()) return;
    avtarPopUp_->child(QStringLiteral("AvtrUserName")).setText(playerName_);
    showPopUp(*avtarPopUp_, avatarWiring_, [this](const QString& n) { buttonTaps(n); });
}

void LobbyMC::removeAvtarPopUp() {
    closePopUp(avtarPopUp_.ifMade(), avatarWiring_);
}

// The player's own picture is the one the tables show in the player's seat, so it is read within the
// same bounds: what the lobby shows, every table can show too.
void LobbyMC::getUserAvatar() {
    post(
        avatarCall_, kWebApiPath + QStringLiteral("GetPlayerAvatar"),
        {{"SkinId", 1}, {"PlayerName", playerName_}},
        [this](const QJsonValue& reply) { showOwnAvatar(reply); }, platform::kMaxAvatarReply);
}

void LobbyMC::showOwnAvatar(const QJsonValue& reply) {
    if (!reply.isString()) return;
    const auto picture =
        platform::decodePicture(wire::decodeBase64Prefix(reply.toString()), platform::kAvatarBounds);
    if (!picture) return;
    // Transparent parts show white, as they do wherever the avatar is shown.
    const QImage shown = platform::fitOnto(*picture, picture->size(), Qt::white);
    platform::NodeRef place = avtarPopUp_->child(QStringLiteral("ownAvatar"));
    ownAvatar_ = display_.picture(QStringLiteral("ownAvatarPicture"));  // the one before goes
    ownAvatar_.setSize(place.width(), place.height());
    ownAvatar_.setImage(shown);
    place.addChild(ownAvatar_);
}

void LobbyMC::saveAvtar(const QString& label) {
    platform::NodeRef selector = avtarPopUp_->child(QStringLiteral("AvtarSelectorMC"));
    const auto picture = selector.stateOf(label);
    if (!avtarPopUp_->child(label) || !picture) return;
    selector.gotoAndStop(*picture);
    // The picture itself, drawn alone at its own size over white: not the button that shows it, which
    // the finger is pressing, on the pop-up's dark panel.
    const QImage drawn =
        display_.drawAlone(display_.create(QStringLiteral("AvatarPicture"), {}, *picture), Qt::white);
    if (drawn.isNull()) return;
    const QByteArray jpeg =
        platform::encodeJpeg(platform::fitOnto(drawn, drawn.size(), Qt::white), kJpegQuality);
    if (jpeg.isEmpty()) return;
    setUserAvatar(jpeg);
}

void LobbyMC::setUserAvatar(const QByteArray& jpeg) {
    const QJsonObject body{{"PlayerName", playerName_},
                           {"SkinID", 1},
                           {"Avatar", QString::fromLatin1(platform::toBase64(jpeg))}};
    post(setAvatarCall_, kWebApiPath + QStringLiteral("SetPlayerAvatar"), body,
         [this](const QJsonValue&) { getUserAvatar(); });
}

static_assert(kAvatarCount == 30);

}  // namespace lobby

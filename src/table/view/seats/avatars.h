#pragma once
// The players' pictures in their seats. Each occupied seat that shows no picture yet is asked for at
// every pass, one request per seat; a newer request for a seat replaces the one under way. A picture
// comes from another player, so its bytes and pixels are bounded, it is fitted onto a white ground the
// size of the seat's holder, and a bad one leaves the holder as it was. A seat holds at most one
// picture, and it goes as soon as another name sits in the seat.

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "platform/display.h"
#include "platform/picture.h"
#include "platform/web.h"
#include "table/view/seats/seats.h"
#include "table/view/view_variant.h"

namespace table::view {

inline constexpr int kAvatarSkin = 1;

// What the avatars read of the six seats.
class AvatarSeats {
  public:
    virtual ~AvatarSeats() = default;
    virtual SeatState stateOf(int n) const = 0;
    // The name the seat shows now.
    virtual QString nameOf(int n) const = 0;
    // The seat's picture holder in the state it shows now; empty if that state draws none.
    virtual platform::NodeRef holderOf(int n) const = 0;
};

// The seats as the table's layout draws them.
std::unique_ptr<AvatarSeats> avatarSeatsOf(const Seats& seats);

// Where the pictures are asked for; without a service every seat keeps the default avatar.
struct AvatarSource {
    platform::WebService* web = nullptr;
    QString path;
};

class Avatars {
  public:
    // `shown` says per seat whether its picture is in place; others clear it to have it asked again.
    Avatars(const ViewVariant& variant, std::unique_ptr<AvatarSeats> seats,
            std::array<bool, kSeats + 1>& shown, platform::Display& display, AvatarSource source,
            std::function<void(const QString&)> sendCommand);

    // The pass after every table information: asks for each seat that needs its picture, in seat order.
    void showPlayerAvatar();
    // Every seat is asked for again at the next pass; the pictures stay until newer ones replace them.
    void forgetShown();
    // The table's teardown.
    void tearDown();
    // The picture now in seat n's holder, or an empty node.
    platform::NodeRef pictureOf(int n) const;

  private:
    bool occupied(SeatState s) const;
    // The seat's picture goes when another name sits there, and the seat is asked for anew.
    void forgetOtherPlayer(int n);
    void getPlayerAvatar(int n, const QString& name);
    void onReply(int n, int status, const QByteArray& body);
    void loaderAvatarComplete(int n, const QImage& picture);
    void reportStep(const char* step, int n, const std::exception& e);

    const ViewVariant& variant_;
    std::unique_ptr<AvatarSeats> seats_;
    std::array<bool, kSeats + 1>& shown_;
    platform::Display& display_;
    AvatarSource source_;
    std::function<void(const QString&)> sendCommand_;
    // Per seat: the name asked for, the name whose picture is shown, the picture, the request.
    std::array<QString, kSeats + 1> askedName_;
    std::array<QString, kSeats + 1> shownName_;
    std::array<platform::Node, kSeats + 1> pictures_;
    std::array<platform::WebRequest, kSeats + 1> verloaderAvtr_;
};

// The request's body: the skin and the player's name.
QByteArray avatarRequestBody(const QString& playerName);
// The picture's bytes from a reply: a JSON string of Base64 text. Throws when the reply holds none.
QByteArray avatarBytes(const QByteArray& reply);

}  // namespace table::view

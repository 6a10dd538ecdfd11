/*
 * Fetches the players' pictures over the web and places each one in its seat's holder. A pass
 * walks the seats and posts requests; each reply later reaches onReply, which checks the status,
 * unpacks the bytes, decodes the picture and hands it to loaderAvatarComplete. A seat can change
 * hands in between, so the name asked for is kept per seat and compared again on arrival. The
 * shown flags belong to the caller and are shared by reference: clearing one elsewhere makes the
 * next pass ask again. Failed steps are sent to the server as report commands, as far as the
 * variant wants them.
 */
#include "table/view/seats/avatars.h"

#include <QJsonObject>
#include <stdexcept>

#include "link/command.h"
#include "platform/json.h"

namespace table::view {
namespace {

// Reads the layout afresh at every call and caches nothing, which is what lets a late reply be
// compared with the player sitting there now. It keeps only a reference, so the Seats must outlive
// it.
class LaidSeats final : public AvatarSeats {
  public:
    explicit LaidSeats(const Seats& seats) : seats_(seats) {}
    SeatState stateOf(int n) const override { return seats_.stateOf(n); }
    QString nameOf(int n) const override {
        return seats_.seat(n).child(QStringLiteral("pl%1_txt").arg(n)).text();
    }
    platform::NodeRef holderOf(int n) const override {
        return seats_.seat(n).child(QStringLiteral("AvtarContainer"));
    }

  private:
    const Seats& seats_;
};

// Seats count from 1 and slot 0 of the per-seat arrays stands for no seat, so 0 is refused just as
// 7 is.
bool validSeat(int n) {
    return n >= 1 && n <= kSeats;
}

}  // namespace

std::unique_ptr<AvatarSeats> avatarSeatsOf(const Seats& seats) {
    return std::make_unique<LaidSeats>(seats);
}

QByteArray avatarRequestBody(const QString& playerName) {
    return platform::printJson(
        QJsonObject{{QStringLiteral("SkinId"), kAvatarSkin}, {QStringLiteral("PlayerName"), playerName}});
}

// Three checks follow one another: the reply must parse as JSON, be a string, and decode to at
// least one byte. The body "QUJD", quotes included, gives the three bytes ABC.
QByteArray avatarBytes(const QByteArray& reply) {
    const std::optional<QJsonValue> value = platform::parseJson(reply);
    if (!value) throw std::runtime_error("the avatar reply is no JSON");
    if (!value->isString()) throw std::runtime_error("the avatar reply is no text");
    // Strict: a character outside the alphabet means the text is not what the service sends.
    const auto decoded =
        QByteArray::fromBase64Encoding(value->toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) throw std::runtime_error("the avatar reply holds no picture");
    return decoded.decoded;
}

Avatars::Avatars(const ViewVariant& variant, std::unique_ptr<AvatarSeats> seats,
                 std::array<bool, kSeats + 1>& shown, platform::Display& display, AvatarSource source,
                 std::function<void(const QString&)> sendCommand)
    : variant_(variant),
      seats_(std::move(seats)),
      shown_(shown),
      display_(display),
      source_(std::move(source)),
      sendCommand_(std::move(sendCommand)) {}

bool Avatars::occupied(SeatState s) const {
    // Reserved up to Open, the unused state just before Open included, holds a player.
    const int state = static_cast<int>(s);
    // The comparison rests on the numeric order of SeatState: an enumerator inserted between
    // Reserved and Open would count as a seated player here. LowChips is tested apart, and only
    // for tables whose seats hold chips.
    return (state >= static_cast<int>(SeatState::Reserved) && state < static_cast<int>(SeatState::Open)) ||
           (variant_.seatsHoldChips && s == SeatState::LowChips);
}

void Avatars::showPlayerAvatar() {
    try {
        for (int n = 1; n <= kSeats; ++n) {
            // Comes before the test of the shown flag, because it may clear that flag; the new
            // player's picture is then asked for in this same pass.
            forgetOtherPlayer(n);
            if (shown_[n] || !occupied(seats_->stateOf(n))) continue;
            const QString name = seats_->nameOf(n);
            if (variant_.avatars.asksNamedSeatsOnly && name.isEmpty()) continue;
            getPlayerAvatar(n, name);
        }
    } catch (const std::exception& e) {
        // getPlayerAvatar handles its own exceptions, so what arrives here mostly comes from
        // reading a seat. It ends the pass for the seats after it, and the next pass begins again
        // at seat 1.
        sendCommand_(wire::buildReport(wire::Form::Game, QString::fromLatin1(variant_.avatars.passReportAs),
                                       {QString::fromUtf8(e.what())}));
    }
}

void Avatars::forgetOtherPlayer(int n) {
    // Without a picture there is nothing to take away. A request still under way is not touched
    // here; the name check in loaderAvatarComplete drops its reply if the player has changed.
    if (!pictures_[n] || seats_->nameOf(n) == shownName_[n]) return;
    pictures_[n].reset();
    shownName_[n].clear();
    shown_[n] = false;
}

void Avatars::forgetShown() {
    shown_.fill(false);
}

void Avatars::tearDown() {
    if (variant_.avatars.teardownForgetsShown) forgetShown();
}

// The number is checked before it is used as an index, so a wrong one yields an empty node instead
// of a read outside the array.
platform::NodeRef Avatars::pictureOf(int n) const {
    return validSeat(n) ? platform::NodeRef(pictures_[n]) : platform::NodeRef();
}

void Avatars::getPlayerAvatar(int n, const QString& name) {
    try {
        if (!source_.web) return;
        // Noted before the request goes out, since the reply carries no name of its own and is
        // matched against this one.
        askedName_[n] = name;
        // The new request replaces the one under way, whose reply is then never heard.
        verloaderAvtr_[n] = source_.web->postBounded(
            source_.path, avatarRequestBody(name), platform::kMaxAvatarReply,
            [this, n](int status, const QByteArray& body) { onReply(n, status, body); });
    } catch (const std::exception& e) {
        reportStep("ERRORLOG :getPlayerAvatar", n, e);
    }
}

void Avatars::onReply(int n, int status, const QByteArray& body) {
    // No answer at all is told apart from an answer with a bad status: the first may be reported,
    // without a seat number, while the second is dropped silently.
    if (status == platform::kNoAnswer) {
        if (variant_.avatars.reportsNoAnswer)
            sendCommand_(
                wire::buildReport(wire::Form::Game, QStringLiteral("ERRORLOG :serviceIOErrorInfoAvtr"), {}));
        return;
    }
    // A reply past its bound was stopped unread, and is passed over as any failed one.
    if (status != platform::kHttpOk) return;
    QByteArray bytes;
    try {
        bytes = avatarBytes(body);
    } catch (const std::exception& e) {
        return reportStep("ERRORLOG :getAllDataAvtr", n, e);
    }
    const std::optional<QImage> picture = platform::decodePicture(bytes, platform::kAvatarBounds);
    // An undecodable picture is dropped without a report. The shown flag stays false, so the seat
    // is asked for again at the next pass.
    if (!picture) return;
    try {
        loaderAvatarComplete(n, *picture);
    } catch (const std::exception& e) {
        reportStep("ERRORLOG :loaderAvatarComplete", n, e);
    }
}

void Avatars::loaderAvatarComplete(int n, const QImage& picture) {
    platform::NodeRef holder = seats_->holderOf(n);
    // A seat freed, or taken by another player, since the request started does not get this picture.
    if (!occupied(seats_->stateOf(n)) || !holder || seats_->nameOf(n) != askedName_[n]) return;
    // Pixels are whole numbers, so a holder of 99.6 by 80.2 gives 100 by 80. If either side comes
    // out as zero, the picture keeps its own size.
    QSize size(qRound(holder.width()), qRound(holder.height()));
    if (size.isEmpty()) size = picture.size();
    platform::Node shown = display_.picture(QStringLiteral("avatarPicture"));
    shown.setImage(platform::fitOnto(picture, size, Qt::white));
    shown.setSize(size.width(), size.height());
    shown.setPosition({0, 0});
    shown.setHitSelf(false);
    holder.addChild(shown);
    pictures_[n] = std::move(shown);  // the seat's earlier picture goes
    shownName_[n] = askedName_[n];
    // Set last: if a step above throws, the flag stays false and the next pass tries the seat
    // again.
    shown_[n] = true;
}

// The seat number is joined straight to the step's word, so getPlayerAvatar failing for seat 3 is
// reported as "ERRORLOG :getPlayerAvatar3".
void Avatars::reportStep(const char* step, int n, const std::exception& e) {
    if (!variant_.avatars.reportsSeatSteps) return;
    sendCommand_(wire::buildReport(wire::Form::Game, QString::fromLatin1(step) + QString::number(n),
                                   {QString::fromUtf8(e.what())}));
}

}  // namespace table::view

// The broadcast banner: an administrator's message that runs once over the lobby or the table in front.
#include <QColor>
#include <cmath>

#include "shell/shell.h"

namespace shell {
namespace {

constexpr int kBannerFirst = 2;
constexpr int kBannerLast = 186;
constexpr int kCharsPerLine = 37;
constexpr double kLineHeight = 60;
constexpr double kBackgroundWidth = 1016;
constexpr double kBackgroundPadding = 10;
constexpr double kCornerRadius = 10;  // corners drawn by a 20 by 20 ellipse
const QPointF kBackgroundAt(-509.65, 62);
const QColor kBackgroundColour(0x28, 0x28, 0x2C);

// A rounded rectangle as a polygon: straight sides joined by quarter circles.
QList<QPointF> roundedRect(double w, double h, double r) {
    QList<QPointF> points;
    const QPointF centres[] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
    constexpr int kStepsPerCorner = 6;
    for (int corner = 0; corner < 4; ++corner) {
        const double start = -M_PI / 2 + corner * M_PI / 2;
        for (int i = 0; i <= kStepsPerCorner; ++i) {
            const double a = start + (M_PI / 2) * i / kStepsPerCorner;
            points.append(centres[corner] + QPointF(r * std::cos(a), r * std::sin(a)));
        }
    }
    return points;
}

}  // namespace

void Main::addBroadcastMsg(const QString& text) {
    if (!banner_ || !banner_.parent()) {
        if (!banner_)
            banner_ = sv_.display.create(QStringLiteral("BroadcastMsgMC"), QStringLiteral("BroadcastMsg"));
        addOnTop(banner_);
        banner_.gotoAndPlay(kBannerFirst);
        (st_.playerOnLobby ? kBannerLobby : kBannerTable).apply(banner_);
        bannerWatch_ = sv_.clock.everyFrame([this] {
            if (banner_.state() >= kBannerLast) removeBroadcastMsg();
        });
    }
    banner_.child(QStringLiteral("msgMC/msgTxt")).setText(text);
    drawBannerBackground(text);
}

void Main::drawBannerBackground(const QString& text) {
    platform::NodeRef clip = banner_.child(QStringLiteral("msgMC"));
    platform::NodeRef field = clip.child(QStringLiteral("msgTxt"));
    const int lines = std::max<int>(1, static_cast<int>(std::ceil(double(text.size()) / kCharsPerLine)));
    const double height = kLineHeight * lines;
    field.setSize(field.width(), height);
    bannerBackground_.reset();
    bannerBackground_ = sv_.display.polygon(QStringLiteral("bannerBackground"));
    bannerBackground_.setPolygon(roundedRect(kBackgroundWidth, height + kBackgroundPadding, kCornerRadius),
                                 kBackgroundColour);
    bannerBackground_.setPosition(kBackgroundAt);
    bannerBackground_.setHitSelf(false);
    // Just below the text, which stays the message clip's topmost child.
    clip.addChildAt(bannerBackground_, std::max(0, clip.childCount() - 1));
}

void Main::removeBroadcastMsg() {
    bannerWatch_.cancel();
    bannerBackground_.reset();
    if (banner_) {
        banner_.gotoAndStop(1);
        banner_.removeFromParent();
    }
}

}  // namespace shell

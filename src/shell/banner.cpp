// The broadcast banner: an administrator's message that runs once over the lobby or the table in front.
#include <cmath>

#include "shell/shell.h"

namespace shell {
namespace {

constexpr int kBannerFirst = 2;
constexpr int kBannerLast = 186;
constexpr int kCharsPerLine = 37;
constexpr double kLineHeight = 60;

}  // namespace

void Main::addBroadcastMsg(const QString& text) {
    if (!banner_) {
        // The banner takes the face of what is in front when it starts and keeps it while it runs.
        banner_ = sv_.display.create(
            st_.playerOnLobby ? QStringLiteral("BroadcastMsgMC") : QStringLiteral("BroadcastMsgMCTable"),
            QStringLiteral("BroadcastMsg"));
        addOnTop(banner_);
        banner_.gotoAndPlay(kBannerFirst);
        (st_.playerOnLobby ? kBannerLobby : kBannerTable).apply(banner_);
        bannerWatch_ = sv_.clock.everyFrame([this] {
            if (banner_.state() >= kBannerLast) removeBroadcastMsg();
        });
    }
    banner_.child(QStringLiteral("msgMC/msgTxt")).setText(text);
    sizeBannerText(text);
}

// The text takes a line of 60 for every 37 characters; the message clip draws its background to fit.
void Main::sizeBannerText(const QString& text) {
    platform::NodeRef field = banner_.child(QStringLiteral("msgMC/msgTxt"));
    const int lines = std::max<int>(1, static_cast<int>(std::ceil(double(text.size()) / kCharsPerLine)));
    field.setSize(field.width(), kLineHeight * lines);
}

void Main::removeBroadcastMsg() {
    bannerWatch_.cancel();
    banner_.reset();
}

}  // namespace shell

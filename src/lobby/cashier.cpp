// The cashier link: its address comes once from the client details, and each opening appends a new
// enciphered session value.
#include <QJsonObject>
#include <QUrl>
#include <random>

#include "lobby/lobby_mc.h"
#include "platform/failure.h"

namespace lobby {
namespace {

constexpr int kCashierField = 6;
constexpr int kLowest = 11111, kHighest = 99999;

// A random whole number from low to high, every value as likely.
QString generate5DigitRandomNumber(int low, int high) {
    static std::mt19937 engine{std::random_device{}()};
    return QString::number(std::uniform_int_distribution<int>(low, high)(engine));
}

}  // namespace

void LobbyMC::getCashierURL() {
    platform::guarded("getCashierURL", [this] {
        const QString token = cipher_.encrypt(sv_.settings.clientIdentity);
        post(clientDetailsCall_, kClientDetailsPath, {{"ClientToken", token}},
             [this](const QJsonValue& reply) {
                 if (!reply.isString() || reply.toString().isEmpty()) return;
                 const QStringList fields = cipher_.decrypt(reply.toString()).split(QLatin1Char('|'));
                 if (fields.size() <= kCashierField) return;
                 cashURL_ = fields[kCashierField] + QStringLiteral("?sid=");
             });
    });
}

void LobbyMC::openCashier() {
    if (cashURL_.isEmpty()) return;  // the address is not known (yet)
    const QString cashParams =
        playerName_ + QStringLiteral("|1|") + generate5DigitRandomNumber(kLowest, kHighest);
    // The session value is a secret: it goes to the browser and nowhere else.
    const QString sid = cipher_.encrypt(cashParams);
    const QUrl page(cashURL_ + sid, QUrl::TolerantMode);
    const QString scheme = page.scheme().toLower();
    if (!page.isValid() || (scheme != QStringLiteral("https") && scheme != QStringLiteral("http"))) return;
    sv_.device.openInBrowser(page);
}

}  // namespace lobby

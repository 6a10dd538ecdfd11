#include "player.h"

#include <vector>

#include "platform/input_field.h"
#include "table/view/view_state.h"

namespace bench {
namespace {

// Frames for a picked card to land, and for a dropped one to settle.
constexpr int kLandingFrames = 40;
constexpr int kSettleFrames = 12;

}  // namespace

bool Player::logIn() {
    c_.fitWindow();
    c_.shell.MainInit();
    c_.display.show();
    if (!c_.until([&] { return c_.shows("Login_btn"); })) return false;
    c_.type("Uname_txt", "asha");
    c_.type("Psw_txt", "secret");
    if (!c_.display.tap(QStringLiteral("Login_btn"))) return false;
    return c_.until([&] { return c_.shell.lobbyScreen() && c_.shows("row0"); });
}

bool Player::openTable(const char* money, const char* tab, int row) {
    // With a table in front the lobby lies behind it, turned: the table's Lobby button brings it back.
    const auto inLobby = [&] {
        return c_.shows("PointRummy") && c_.display.orientation() == platform::Orientation::Portrait;
    };
    if (!inLobby()) {
        if (!tapPastSwitcher(QStringLiteral("lobbyBtn"))) return false;
        if (!c_.until(inLobby)) return false;
    }
    if (!c_.display.tap(QString::fromLatin1(money)) || !c_.display.tap(QString::fromLatin1(tab)))
        return false;
    c_.frame();
    if (!c_.until([&] { return !c_.shows("LoadingAnim") && c_.shows(QStringLiteral("row%1").arg(row)); }))
        return false;
    const std::size_t before = c_.shell.TableRootArray().size();
    c_.tapRow(row);
    current = before;
    // Open once the table's set-up is in: its seats and its facts.
    return c_.until([&] {
        const table::Rummy_Main* t = c_.table(current);
        return view() && t->model() && t->model()->getplayerArray() &&
               view()->state().facts.CapacityofTable > 0;
    });
}

bool Player::takeSeat(const char* buyIn) {
    bool tapped = false;
    for (int n = 1; n <= 6 && !tapped; ++n)
        if (view()->seats().stateOf(n) == table::view::SeatState::Open)
            tapped = tapPart(QStringLiteral("SeatNo_%1").arg(n));
    if (!tapped) return false;
    if (buyIn) {
        if (!c_.until([&] { return partShown(QStringLiteral("creditOK")); })) return false;
        platform::TextField(part(QStringLiteral("my_lmt"))).setText(QString::fromLatin1(buyIn));
        if (!tapPart(QStringLiteral("creditOK"))) return false;
    }
    return c_.until([&] { return view()->state().seating.MySeatId > 0; });
}

bool Player::leaveTable() {
    const std::size_t before = c_.shell.TableRootArray().size();
    if (!tapPastSwitcher(QStringLiteral("leavetabletButton"))) return false;
    if (!c_.until([&] { return partShown(QStringLiteral("leavetableYes")); })) return false;
    if (!tapPart(QStringLiteral("leavetableYes"))) return false;
    return c_.until([&] { return c_.shell.TableRootArray().size() < before && c_.shows("row0"); });
}

bool Player::refillPlayMoney() {
    if (!c_.display.tap(QStringLiteral("PracticeGames"))) return false;
    if (!c_.until([&] { return c_.shows("btnRefillPlayMoney"); })) return false;
    if (!c_.display.tap(QStringLiteral("btnRefillPlayMoney"))) return false;
    // The lobby server answers with the new balance, which the buy-in then offers.
    c_.frames(kSettleFrames);
    return true;
}

QPointF Player::grip(std::size_t index) const {
    std::vector<table::view::CardKey> keys;
    for (const auto& g : hand().groups)
        for (const auto& card : g)
            keys.push_back(card.key);
    const QRectF box = view()->handView().face(keys.at(index % keys.size())).stageBounds();
    return {box.left() + 8, box.center().y()};
}

void Player::playTurnIfMine() {
    if (!myTurn()) return;
    const int before = hand().count();
    if (!tapPart(QStringLiteral("55"))) return;  // the closed deck
    if (!c_.until([&] { return !myTurn() || hand().count() == before + 1; }) || !myTurn()) return;
    c_.frames(kLandingFrames);
    const QPointF openDeck = view()->layout().child(QStringLiteral("openDeck")).stageBounds().center();
    drag(grip(static_cast<std::size_t>(turns) * 7 + 3), openDeck);
    c_.until([&] { return !myTurn(); });
    ++turns;
}

platform::NodeRef Player::part(const QString& name) const {
    return c_.table(current)->node().child(name);
}

bool Player::partShown(const QString& name) const {
    const platform::NodeRef n = part(name);
    for (platform::NodeRef p = n; p; p = p.parent())
        if (!p.visible()) return false;
    return n.valid();
}

bool Player::tapPart(const QString& name) {
    if (!partShown(name)) return false;
    const QPointF at = part(name).stageBounds().center();
    c_.display.press(at);
    c_.display.release(at);
    return true;
}

bool Player::tapPastSwitcher(const QString& name) {
    // At a table the active-tables switcher lies over the Leave and Lobby buttons, and takes their taps;
    // it is set aside for this one.
    platform::NodeRef switcher = c_.display.find(QStringLiteral("ActiveTablesTab"));
    if (switcher) switcher.setVisible(false);
    const bool tapped = tapPart(name);
    if (switcher) switcher.setVisible(true);
    return tapped;
}

bool Player::myTurn() const {
    return view() && view()->state().hand.MyTurnActive;
}

void Player::drag(QPointF from, QPointF to) {
    c_.display.press(from);
    c_.frame();
    c_.display.move((from + to) / 2);
    c_.display.move(to);
    c_.frame();
    c_.display.release(to);
    c_.frames(kSettleFrames);
}

}  // namespace bench

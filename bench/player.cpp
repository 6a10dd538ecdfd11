#include "player.h"

#include <QElapsedTimer>
#include <QStringList>
#include <vector>

#include "platform/input_field.h"
#include "table/view/view_state.h"

namespace bench {
namespace {

// Frames for a picked card to land, and for a dropped one to settle.
constexpr int kLandingFrames = 40;
constexpr int kSettleFrames = 12;
// Taps on Leave, and the seconds after each for its question to show.
constexpr int kLeaveTaps = 20;
constexpr double kLeaveTapSeconds = 3;

QString joined(const std::vector<int>& ids) {
    QStringList out;
    for (int id : ids)
        out.push_back(QString::number(id));
    return out.isEmpty() ? QStringLiteral("none") : out.join(QChar(','));
}

QString shellLine(const Client& c) {
    const shell::Main& s = c.shell;
    return QStringLiteral("shell: %1 in front; tables open: %2, load number %3; logged in %4, out %5")
        .arg(s.state().playerOnLobby ? QStringLiteral("the lobby") : QStringLiteral("a table"),
             joined(s.ActiveTables()))
        .arg(s.tableLoadNumber())
        .arg(s.state().isLoggedIn)
        .arg(s.state().isLogout);
}

// The message boxes and notices showing, with their texts.
QStringList boxLines(const Client& c) {
    QStringList lines;
    for (const char* box : {"MsgBox", "YesNoBox", "SimpleMsgPopUp", "MaxTablesOpenPopUp"}) {
        if (!c.shows(QLatin1String(box))) continue;
        const platform::NodeRef n = c.display.find(QLatin1String(box));
        QString text = n.child(QStringLiteral("msg_txt")).text();
        if (text.isEmpty()) text = n.child(QStringLiteral("Msg_txt")).text();
        lines.push_back(QStringLiteral("box %1: \"%2\"").arg(QLatin1String(box), text));
    }
    return lines;
}

// The login screen while it is up: its button, hidden while a login waits for its answer, and its
// error line.
QStringList loginLines(const Client& c) {
    const platform::NodeRef login = c.display.find(QStringLiteral("Login_mc"));
    if (!login.valid()) return {};
    return {QStringLiteral("login: button %1, error \"%2\"")
                .arg(c.shows("Login_btn") ? QStringLiteral("shown") : QStringLiteral("hidden"),
                     login.child(QStringLiteral("ErrMsg_txt")).text())};
}

// The lobby's tab, its loading mark, the tables it holds as open and the rows of its list.
QString lobbyLine(lobby::LobbyMC& lobby) {
    QStringList rows;
    if (const lobby::TouchList* list = lobby.list())
        for (int i = 0; i < list->rowCount(); ++i) {
            const platform::NodeRef r = list->row(i).node();
            rows.push_back(QStringLiteral("%1 %2 %3")
                               .arg(r.child(QStringLiteral("col1")).text(),
                                    r.child(QStringLiteral("col3")).text(),
                                    r.child(QStringLiteral("col4")).text()));
        }
    return QStringLiteral("lobby: game %1, money %2, loading %3, marked open: %4; rows: %5")
        .arg(lobby.objTable().GameID)
        .arg(lobby.objTable().MoneyType,
             lobby.loadingShown() ? QStringLiteral("shown") : QStringLiteral("not shown"),
             joined(lobby.openTableArray()),
             rows.isEmpty() ? QStringLiteral("none") : rows.join(QStringLiteral(" / ")));
}

// An open table: the player's place at it, its hand, and its message and question panels.
QString tableLine(int tableId, table::view::Rummy_View* v) {
    if (!v) return QStringLiteral("table %1: no view").arg(tableId);
    const table::view::ViewState& st = v->state();
    return QStringLiteral("table %1: watcher %2, seat %3, hand %4, message %5, question %6")
        .arg(tableId)
        .arg(st.seating.Watcher)
        .arg(st.seating.MySeatId)
        .arg(st.facts.handID)
        .arg(static_cast<int>(v->panels().message()))
        .arg(static_cast<int>(v->panels().decision()));
}

}  // namespace

bool Player::logIn() {
    c_.fitWindow();
    c_.shell.MainInit();
    c_.display.show();
    if (!waitFor(QStringLiteral("log in: the login screen"), [&] { return c_.shows("Login_btn"); }))
        return false;
    c_.type("Uname_txt", "asha");
    c_.type("Psw_txt", "secret");
    if (!c_.display.tap(QStringLiteral("Login_btn"))) return failed(QStringLiteral("log in: the button"));
    return waitFor(QStringLiteral("log in: the lobby's first row"),
                   [&] { return c_.shell.lobbyScreen() && c_.shows("row0"); });
}

bool Player::openTable(const char* money, const char* tab, int row) {
    // With a table in front the lobby lies behind it, turned: the table's Lobby button brings it back.
    const auto inLobby = [&] {
        return c_.shows("PointRummy") && c_.display.orientation() == platform::Orientation::Portrait;
    };
    if (!inLobby()) {
        if (!tapPastSwitcher(QStringLiteral("lobbyBtn")))
            return failed(QStringLiteral("open: no Lobby button"));
        if (!waitFor(QStringLiteral("open: back to the lobby"), inLobby)) return false;
    }
    if (!c_.display.tap(QString::fromLatin1(money)) || !c_.display.tap(QString::fromLatin1(tab)))
        return failed(QStringLiteral("open: the tabs not tapped"));
    c_.frame();
    const QString rowName = QStringLiteral("row%1").arg(row);
    if (!waitFor(QStringLiteral("open: the list's ") + rowName,
                 [&] { return !c_.shows("LoadingAnim") && c_.shows(rowName); }))
        return false;
    const std::size_t before = c_.shell.TableRootArray().size();
    int asked = 0;
    const platform::Subscription opening =
        c_.shell.lobbyScreen()->opengame.connect([&](const lobby::OpenGameRequest&) { ++asked; });
    c_.tapRow(row);
    current = before;
    if (!c_.until([&] { return view() != nullptr; }))
        return failed(
            QStringLiteral("open: the table not loaded, the lobby asked the shell %1 times").arg(asked));
    // Open once the table's set-up is in: its facts, and who sits where. The table's details come first
    // and show every seat open; a seat tapped before the players' list would be one the stand-in's bot
    // may hold, and the stand-in refuses it without a word. The players' store starts empty, until the
    // first list.
    return waitFor(QStringLiteral("open: the table's set-up"), [&] {
        const table::Rummy_Main* t = c_.table(current);
        return view() && t->model() && !t->model()->getplayerArray().value_or(QStringList()).isEmpty() &&
               view()->state().facts.CapacityofTable > 0;
    });
}

bool Player::takeSeat(const char* buyIn) {
    bool tapped = false;
    for (int n = 1; n <= 6 && !tapped; ++n)
        if (view()->seats().stateOf(n) == table::view::SeatState::Open)
            tapped = tapPart(QStringLiteral("SeatNo_%1").arg(n));
    if (!tapped) return failed(QStringLiteral("seat: no open seat tapped"));
    if (buyIn) {
        if (!waitFor(QStringLiteral("seat: the buy-in"),
                     [&] { return partShown(QStringLiteral("creditOK")); }))
            return false;
        platform::TextField(part(QStringLiteral("my_lmt"))).setText(QString::fromLatin1(buyIn));
        if (!tapPart(QStringLiteral("creditOK"))) return failed(QStringLiteral("seat: the buy-in's OK"));
    }
    return waitFor(QStringLiteral("seat: seated"), [&] { return view()->state().seating.MySeatId > 0; });
}

bool Player::leaveTable() {
    const std::size_t before = c_.shell.TableRootArray().size();
    // A seated player may not leave while a show is under way: the table says so, and the player taps
    // Leave again a little later, until the show is over.
    const auto asked = [&] { return partShown(QStringLiteral("leavetableYes")); };
    QElapsedTimer t;
    t.start();
    const std::int64_t from = c_.clock.frameNumber();
    for (int tap = 0; tap < kLeaveTaps && !asked(); ++tap) {
        if (!tapPastSwitcher(QStringLiteral("leavetabletButton")))
            return failed(QStringLiteral("leave: no Leave button"));
        c_.until(asked, kLeaveTapSeconds);
    }
    if (!asked())
        return failed(QStringLiteral("leave: the question: not there after %1 taps, %2 s, %3 frames")
                          .arg(kLeaveTaps)
                          .arg(static_cast<double>(t.elapsed()) / 1000, 0, 'f', 1)
                          .arg(c_.clock.frameNumber() - from));
    if (!tapPart(QStringLiteral("leavetableYes"))) return failed(QStringLiteral("leave: the question's Yes"));
    return waitFor(QStringLiteral("leave: back to the lobby's list"),
                   [&] { return c_.shell.TableRootArray().size() < before && c_.shows("row0"); });
}

bool Player::refillPlayMoney() {
    if (!c_.display.tap(QStringLiteral("PracticeGames")))
        return failed(QStringLiteral("refill: no practice tab"));
    if (!waitFor(QStringLiteral("refill: the button"), [&] { return c_.shows("btnRefillPlayMoney"); }))
        return false;
    if (!c_.display.tap(QStringLiteral("btnRefillPlayMoney")))
        return failed(QStringLiteral("refill: the button not tapped"));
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
    const table::Rummy_Main* t = c_.table(current);
    return t ? t->node().child(name) : platform::NodeRef();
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

bool Player::waitFor(const QString& step, const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    const std::int64_t from = c_.clock.frameNumber();
    if (c_.until(done)) return true;
    return failed(QStringLiteral("%1: not there after %2 s, %3 frames")
                      .arg(step)
                      .arg(static_cast<double>(t.elapsed()) / 1000, 0, 'f', 1)
                      .arg(c_.clock.frameNumber() - from));
}

bool Player::failed(const QString& step) {
    failure = step + QLatin1Char('\n') + scene();
    return false;
}

QString Player::scene() const {
    QStringList lines{
        shellLine(c_),
        QStringLiteral("web: answer awaited %1; %2").arg(c_.web.awaited()).arg(c_.web.recent())};
    lines += loginLines(c_);
    lines += boxLines(c_);
    if (auto* lobby = dynamic_cast<lobby::LobbyMC*>(c_.shell.lobbyScreen()))
        lines.push_back(lobbyLine(*lobby));
    for (std::size_t i = 0; i < c_.shell.TableRootArray().size(); ++i)
        lines.push_back(tableLine(c_.shell.TableRootArray()[i]->TblID, c_.view(i)));
    return lines.join(QChar('\n'));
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

// The lobby screen itself: its making, the tabs, the menu and its buttons, the refresh, the loading
// animation and the notices.
#include "lobby/lobby_mc.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <set>

#include "platform/failure.h"
#include "platform/json.h"

namespace lobby {
namespace {

constexpr platform::Millis frameTime(std::int64_t frame) {
    return frame * 1000 / platform::kFramesPerSecond;
}

// Controls of the screen itself, as opposed to those of its pop-ups.
const std::set<QString> kTabs = {"PointRummy", "DealRummy",     "PoolRummy101", "PoolRummy201",
                                 "CashGames",  "PracticeGames", "Tournaments"};

// What the player is told when a list asked for by a tab, or at the start, does not come.
const QString kListNotLoaded = QStringLiteral("The list could not be loaded. Please try again in a moment.");

enum class MenuAbout : int { Closed = 1, Open = 2 };
enum class Anim : int { Rest = 1, Play = 2 };

}  // namespace

LobbyFactory lobbyFactory(LobbyServices services) {
    return [services](LobbyHost& host) -> std::unique_ptr<LobbyScreen> {
        return std::make_unique<LobbyMC>(services, host);
    };
}

LobbyMC::LobbyMC(LobbyServices services, LobbyHost& host)
    : sv_(services),
      host_(host),
      display_(services.display),
      screen_(services.display.create(QStringLiteral("LobbyMC"), QStringLiteral("LobbyMC"))),
      cipher_(wire::CipherKeys::fromSettings(services.settings)) {
    const auto make = [this](const char* asset) {
        return display_.create(QLatin1String(asset), QLatin1String(asset));
    };
    menuTab_ = make("MenuPopUp");
    maxTables_ = make("MaxTablesOpenPopUp");
    leaveTableConfirm_ = make("LeaveLobbyConfirm");
    loadingAnim_ = make("LoadingAnim");
    tourneyDetails_ = make("Tourney_Details");
    tourPassPopup_ = make("TourneyPasswordPopUp");
    tourneyRegisterPopUp_ = make("TourneyRegisterPopUp");
    addCashPopUp_ = make("AddCashPopUp");
    unregisterTourneyPopUp_ = make("UnregisterTourneyPopUp");
    cashBackPopUp_ = make("CashBackPopUp");
    passwordField_ = std::make_unique<platform::TextField>(tourPassPopup_.child(QStringLiteral("tPassTxt")));
    passwordField_->setMasked(true);

    showMarks(
        {"PointRummyMC", "CashGamesMC"},
        {"DealRummyMC", "PoolRummyMC101", "PoolRummyMC201", "TournamentsMC", "PracticeGamesMC",
         "ActiveTablesMC", "ActTblCntMC", "Tournament_lobby_header", "btnRefillPlayMoney", "emptyHint"});
    addHeaders(objTable_.GameID);
}

LobbyMC::~LobbyMC() = default;

void LobbyMC::showMarks(std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden) {
    for (const char* n : shown)
        screen_.child(QLatin1String(n)).setVisible(true);
    for (const char* n : hidden)
        screen_.child(QLatin1String(n)).setVisible(false);
}

void LobbyMC::setUserName(const QString& name) {
    screen_.child(QStringLiteral("UserName_txt")).setText(name);
}
QString LobbyMC::userName() const {
    return screen_.child(QStringLiteral("UserName_txt")).text();
}
void LobbyMC::setUserCredit(const QString& text) {
    screen_.child(QStringLiteral("UserCredit_txt")).setText(text);
}

void LobbyMC::setActiveTableCount(std::optional<int> count) {
    screen_.child(QStringLiteral("ActTblCntMC")).setVisible(count.has_value());
    if (count) screen_.child(QStringLiteral("ActTblCnt")).setText(QString::number(*count));
}

void LobbyMC::addListeners() {
    platform::guarded("addListeners", [this] {
        if (started_) return;
        started_ = true;
        playerName_ = userName();
        playerCC_ = host_.CurrCreditCash();
        playerTC_ = host_.CurrCreditTicket();
        if (!isSndPlay_) PlayLobbybtnSnd();
        isSndPlay_ = false;
        objTable_.PlayerName = playerName_;
        getTableData();
        addLoadingAnim(tableListCall_, kListNotLoaded);
        screenSubs_ += screen_.onPointer([this](platform::PointerEvent& e) { onScreenPointer(e); });
        scheduleRefresh();
    });
}

void LobbyMC::onScreenPointer(platform::PointerEvent& e) {
    using K = platform::PointerKind;
    if (e.kind == K::Click) {
        platform::guarded("lobby tap", [this, &e] {
            const QString& n = e.name;
            if (kTabs.count(n))
                ShowTables(n);
            else if (n == QStringLiteral("GameMenu"))
                buttonTaps(n);
            else if (n == QStringLiteral("RefreshLobbyBtn"))
                RefreshLobbyOnTap();
            else if (n == QStringLiteral("Filters"))
                ShowFilterPopUp();
            else if (n == QStringLiteral("btnRefillPlayMoney"))
                host_.refillPlayMoney();
        });
    }
    // Every tap release closes the menu, after the tapped control has acted.
    const bool clickFollows = e.kind == K::Release && e.target && e.target == e.pressed;
    if (e.kind == K::Click || e.kind == K::Drop || (e.kind == K::Release && !clickFollows)) onUp(e.name);
}

void LobbyMC::onUp(const QString& name) {
    if (name == QStringLiteral("GameMenu") || name == QStringLiteral("AboutApp")) return;
    removeMenuTab();
}

void LobbyMC::scheduleRefresh() {
    const std::int64_t frame = sv_.clock.frameNumber() + kRefreshFrames;
    refresh_ = sv_.clock.at(frameTime(frame), [this] {
        scheduleRefresh();
        platform::guarded("periodic refresh", [this] { RefreshLobby(); });
    });
}

void LobbyMC::RefreshLobbyOnTap() {
    platform::NodeRef anim = screen_.child(QStringLiteral("refreeshAnim"));
    if (anim.state() == static_cast<int>(Anim::Rest)) anim.gotoAndPlay(static_cast<int>(Anim::Play));
    RefreshLobby();
}

void LobbyMC::RefreshLobby() {
    platform::guarded("RefreshLobby", [this] {
        host_.RefreshLobbyCR();
        if (objTable_.GameID == Tournaments)
            getTourneyLobbyData();
        else
            getTableData();
    });
}

void LobbyMC::ShowTables(const QString& tab) {
    screen_.child(QStringLiteral("Tournament_lobby_header")).setVisible(false);
    // A list of the tab left behind must not land on the new one, nor its filters stay open over it.
    cancelListCalls();
    removeFilterPopUp();
    const bool fromTournaments = objTable_.GameID == Tournaments;
    chooseTab(tab);
    // A game tapped on the Tournaments tab lists that game's tables for the money kind kept meanwhile:
    // the marks say so, not Tournaments any more.
    if (fromTournaments && objTable_.GameID != Tournaments)
        showMoneyMarks(objTable_.MoneyType == QStringLiteral("R"));
    if (objTable_.GameID == Tournaments) {
        getTourneyLobbyData();
        addLoadingAnim(tourneyListCall_, kListNotLoaded);
    } else {
        getTableData();
        addLoadingAnim(tableListCall_, kListNotLoaded);
    }
}

// Sets the game or money kind that `tab` names and marks its tab.
void LobbyMC::chooseTab(const QString& tab) {
    if (tab == QStringLiteral("PointRummy")) {
        choosePointGame();
    } else if (tab == QStringLiteral("DealRummy")) {
        objTable_.GameID = Deal;
        rummyToOpen_ = kDealStem;
        showMarks({"DealRummyMC"}, {"PointRummyMC", "PoolRummyMC101", "PoolRummyMC201"});
    } else if (tab == QStringLiteral("PoolRummy101") || tab == QStringLiteral("PoolRummy201")) {
        const bool is101 = tab == QStringLiteral("PoolRummy101");
        objTable_.GameID = Pool;
        rummyToOpen_ = kPoolStem;
        objTable_.Is101Type = is101;
        objTable_.Is201Type = !is101;
        if (is101)
            showMarks({"PoolRummyMC101"}, {"PoolRummyMC201", "PointRummyMC", "DealRummyMC"});
        else
            showMarks({"PoolRummyMC201"}, {"PoolRummyMC101", "PointRummyMC", "DealRummyMC"});
    } else if (tab == QStringLiteral("CashGames") || tab == QStringLiteral("PracticeGames")) {
        const bool cash = tab == QStringLiteral("CashGames");
        if (objTable_.GameID == Tournaments) {
            removeTourneyDetails();
            choosePointGame();
        }
        objTable_.MoneyType = cash ? QStringLiteral("R") : QStringLiteral("P");
        showMoneyMarks(cash);
    } else if (tab == QStringLiteral("Tournaments")) {
        objTable_.GameID = Tournaments;
        showMarks({"TournamentsMC", "Tournament_lobby_header"},
                  {"CashGamesMC", "PracticeGamesMC", "ActiveTablesMC", "btnRefillPlayMoney"});
    }
}

void LobbyMC::choosePointGame() {
    objTable_.GameID = Point;
    rummyToOpen_ = kPointStem;
    showMarks({"PointRummyMC"}, {"DealRummyMC", "PoolRummyMC101", "PoolRummyMC201"});
}

void LobbyMC::showMoneyMarks(bool cash) {
    if (cash)
        showMarks({"CashGamesMC"},
                  {"PracticeGamesMC", "ActiveTablesMC", "TournamentsMC", "btnRefillPlayMoney"});
    else
        showMarks({"PracticeGamesMC", "btnRefillPlayMoney"},
                  {"CashGamesMC", "ActiveTablesMC", "TournamentsMC"});
}

void LobbyMC::showPopUp(platform::NodeRef popUp, platform::Subscriptions& wiring,
                        std::function<void(const QString&)> route) {
    screen_.addChild(popUp);
    wiring.clear();
    wiring += popUp.onClick([route = std::move(route)](platform::PointerEvent& e) {
        platform::guarded("lobby pop-up tap", [&] { route(e.name); });
    });
}

void LobbyMC::closePopUp(platform::NodeRef popUp, platform::Subscriptions& wiring) {
    wiring.clear();
    popUp.removeFromParent();
}

void LobbyMC::buttonTaps(const QString& name) {
    if (name == QStringLiteral("GameMenu")) {
        if (menuTab_.parent()) {
            removeMenuTab();
            return;
        }
        showPopUp(menuTab_, menuWiring_, [this](const QString& n) { buttonTaps(n); });
    } else if (name == QStringLiteral("AboutApp")) {
        platform::NodeRef about = menuTab_.child(QStringLiteral("AboutAppMC"));
        about.gotoAndStop(static_cast<int>(
            about.state() == static_cast<int>(MenuAbout::Closed) ? MenuAbout::Open : MenuAbout::Closed));
    } else if (name == QStringLiteral("logOut")) {
        if (host_.tableLoadNumber() > 1)
            showPopUp(leaveTableConfirm_, leaveWiring_, [this](const QString& n) { buttonTaps(n); });
        else
            leaveApplication();
    } else if (name == QStringLiteral("LeaveLobbyYes_btn")) {
        host_.ForcefulLogout();
        removeMenuTab();
        leaveApplication();
    } else if (name == QStringLiteral("LeaveLobbyNo_btn")) {
        closePopUp(leaveTableConfirm_, leaveWiring_);
    } else if (name == QStringLiteral("myAccount")) {
        removeMenuTab();
        openCashier();
    } else if (name == QStringLiteral("myAvtar")) {
        removeMenuTab();
        showAvatarPopUp();
    } else if (name.startsWith(QStringLiteral("Avtr"))) {
        saveAvtar(name);
    } else if (name == QStringLiteral("btnCloseAvtr")) {
        removeAvtarPopUp();
    } else if (name == QStringLiteral("tOK_btn")) {
        checkPassword();
    } else if (name == QStringLiteral("tCancel_Btn")) {
        removeTourneyPasswordPopUp();
    }
}

void LobbyMC::leaveApplication() {
    closePopUp(leaveTableConfirm_, leaveWiring_);
    sv_.device.requestExit(0);
}

void LobbyMC::removeMenuTab() {
    if (!menuTab_.parent()) return;
    menuTab_.child(QStringLiteral("AboutAppMC")).gotoAndStop(static_cast<int>(MenuAbout::Closed));
    closePopUp(menuTab_, menuWiring_);
}

// Shows the loading sign for `wait`, a request just made, until it and the sign's other waits are over.
// A later request of the same kind takes its place and keeps the sign, as a refresh's list does.
void LobbyMC::addLoadingAnim(const platform::WebRequest& wait, const QString& untold) {
    std::erase_if(loadingFor_, [&](const LoadingWait& w) { return !w.call->pending() || w.call == &wait; });
    loadingFor_.push_back({&wait, untold});
    if (loadingAnim_.parent()) return;
    screen_.addChild(loadingAnim_);
    loadingAnim_.gotoAndPlay(static_cast<int>(Anim::Play));
}

// Tells the player that what the sign stood for did not come, if it stands for `wait`.
void LobbyMC::loadingWaitFailed(const platform::WebRequest& wait) {
    for (const LoadingWait& w : loadingFor_)
        if (w.call == &wait) showNotice(w.untold);
}

// Takes the sign down once nothing it stands for is out: answered, empty, failed or refused alike.
void LobbyMC::endLoadingWaits() {
    std::erase_if(loadingFor_, [](const LoadingWait& w) { return !w.call->pending(); });
    if (loadingFor_.empty()) removeLoadingAnim();
}

void LobbyMC::removeLoadingAnim() {
    if (!loadingAnim_.parent()) return;
    loadingAnim_.gotoAndStop(static_cast<int>(Anim::Rest));
    loadingAnim_.removeFromParent();
}

void LobbyMC::showMaxTablePopUp() {
    showNotice(QStringLiteral("You have already opened 3 tables"));
}
void LobbyMC::tableAlreadyOpen() {
    showNotice(QStringLiteral("Table is already opened"));
}

void LobbyMC::showNotice(const QString& text) {
    if (maxTables_.parent()) return;
    maxTables_.child(QStringLiteral("msg_txt")).setText(text);
    showPopUp(maxTables_, noticeWiring_, [this](const QString& n) {
        if (n == QStringLiteral("btnCloseMaxTables")) closeMaxTablesPopUp();
    });
}

void LobbyMC::closeMaxTablesPopUp() {
    closePopUp(maxTables_, noticeWiring_);
}

void LobbyMC::PlayLobbybtnSnd() {
    platform::guarded("PlayLobbybtnSnd", [this] { sound_.play(QStringLiteral("lobbyButton")); });
}

// A reply that renews the rows a finger is on waits until the finger lifts, so the tap opens what it
// pressed; the newest such reply wins. A reply asked otherwise (another tab, other filters) is shown at
// once, so the rows always belong to the marks.
bool LobbyMC::holdForFinger(const QJsonObject& asked, std::function<void()> show) {
    if (!list_ || !list_->held() || asked != shownAsk_) return false;
    heldReply_ = std::move(show);
    liftSub_ = list_->lifted.connect([this] {
        liftSub_.reset();
        const std::function<void()> held = std::move(heldReply_);
        heldReply_ = nullptr;
        if (held) held();
    });
    return true;
}

void LobbyMC::placeList(std::unique_ptr<TouchList> list, const QJsonObject& asked) {
    liftSub_.reset();
    heldReply_ = nullptr;  // older than what is shown now
    shownAsk_ = asked;
    listSub_ = list->itemSelected.connect([this](ListRow& row) {
        const int index = row.index();
        platform::guarded("row tap", [this, index] { handlelistItemSelected(index); });
    });
    screen_.child(QStringLiteral("listArea")).addChild(list->node());
    list_ = std::move(list);  // the old list leaves the screen with its rows
}

void LobbyMC::post(platform::WebRequest& slot, const QString& path, const QJsonObject& body,
                   std::function<void(const QJsonValue&)> onReply, std::optional<qint64> maxBody) {
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    platform::WebReply heard = [this, &slot, onReply = std::move(onReply)](int status,
                                                                           const QByteArray& reply) {
        // Anything but a readable answer leaves the lobby as it was, until the next refresh asks again;
        // the player hears of it only if the loading sign stood for it.
        const auto value = status == platform::kHttpOk ? platform::parseJson(reply) : std::nullopt;
        if (value)
            platform::guarded("lobby web reply", [&] { onReply(*value); });
        else
            loadingWaitFailed(slot);
        endLoadingWaits();
    };
    slot = maxBody ? sv_.web.postBounded(path, json, *maxBody, std::move(heard))
                   : sv_.web.post(path, json, std::move(heard));
}

}  // namespace lobby

#pragma once
// The lobby screen: the player's name and credit, the game and money tabs with their lists, the menu,
// the notices, the periodic refresh, the filters, the tournament details and their pop-ups, the avatar
// choice and the cashier link. One object for the whole run; its concerns live in the files named
// after them (tabs and menu here, then table_list, filters, tourney_lobby, tourney_details,
// tourney_pop_ups, avatars, cashier).

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "link/cipher.h"
#include "lobby/list_rows.h"
#include "lobby/lobby_screen.h"
#include "lobby/row_values.h"
#include "lobby/table_details.h"
#include "lobby/touch_list.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/display_lazy_node.h"
#include "platform/input_field.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/web.h"

namespace lobby {

// What the lobby runs on, beside its host.
struct LobbyServices {
    platform::Clock& clock;
    platform::Display& display;
    platform::WebService& web;
    platform::Device& device;
    const platform::Settings& settings;
};

// The factory the shell is handed.
LobbyFactory lobbyFactory(LobbyServices services);

// The web service's paths as the lobby calls them.
inline const QString kWebApiPath = QStringLiteral("/zelkora/MOBILEAPI/brenvikapi.aspx/");
inline const QString kClientDetailsPath =
    QStringLiteral("/BRENVIKWS/brenvikapi.aspx/GetClientDetails/zelkora");

// Display frames between two refreshes of the credit and the list.
inline constexpr int kRefreshFrames = 350;
// Display frames the registration answer stays in the register pop-up.
inline constexpr int kRegisterMessageFrames = 23;
// The list area.
inline constexpr double kListWidth = 1080;
inline constexpr double kListHeight = 1225;

class LobbyMC final : public LobbyScreen {
  public:
    LobbyMC(LobbyServices services, LobbyHost& host);
    ~LobbyMC() override;

    // --- LobbyScreen ---
    platform::NodeRef node() const override { return screen_; }
    void addListeners() override;
    void RefreshLobby() override;
    void getCashierURL() override;
    void openCashier() override;
    void setUserName(const QString& name) override;
    QString userName() const override;
    void setUserCredit(const QString& text) override;
    void setActiveTableCount(std::optional<int> count) override;
    std::vector<int>& openTableArray() override { return openTableArray_; }
    void removeAvtarPopUp() override;
    void removeTourneyDetails() override;
    void registerMsg(const QString& text) override;
    void PlayLobbybtnSnd() override;
    void takeFocus() override {}

    // --- read by tests ---
    const TableDetails& objTable() const { return objTable_; }
    const QString& RummyToOpen() const { return rummyToOpen_; }
    const QString& TourneyType() const { return tourneyType_; }
    TouchList* list() const { return list_.get(); }
    TouchList* tabList() const { return tabList_.get(); }
    const QString& cashURL() const { return cashURL_; }
    bool loadingShown() const { return loadingAnim_.parent().valid(); }

  private:
    // --- web calls: one form for all ---
    // With `maxBody` a longer reply is stopped at that bound and heard as any failed one.
    void post(platform::WebRequest& slot, const QString& path, const QJsonObject& body,
              std::function<void(const QJsonValue&)> onReply, std::optional<qint64> maxBody = {});

    // --- screen, tabs, menu, notices (lobby_mc.cpp) ---
    void ShowTables(const QString& tab);
    void chooseTab(const QString& tab);
    void choosePointGame();
    void showMoneyMarks(bool cash);
    void buttonTaps(const QString& name);
    void onUp(const QString& name);
    void onScreenPointer(platform::PointerEvent& e);
    void scheduleRefresh();
    void RefreshLobbyOnTap();
    void addLoadingAnim(const platform::WebRequest& wait, const QString& untold);
    void loadingWaitFailed(const platform::WebRequest& wait);
    void endLoadingWaits();
    void removeLoadingAnim();
    void showMaxTablePopUp();
    void tableAlreadyOpen();
    void showNotice(const QString& text);
    void closeMaxTablesPopUp();
    void removeMenuTab();
    void showPopUp(platform::NodeRef popUp, platform::Subscriptions& wiring,
                   std::function<void(const QString&)> route);
    void closePopUp(platform::NodeRef popUp, platform::Subscriptions& wiring);
    void showMarks(std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden);
    void placeList(std::unique_ptr<TouchList> list, const QJsonObject& asked);
    // Keeps `show` for when the finger lifts, if the reply asked with `asked` renews the rows under it.
    bool holdForFinger(const QJsonObject& asked, std::function<void()> show);
    void leaveApplication();

    // --- the table list and opening a table (table_list.cpp) ---
    void getTableData();
    void displayTableDataNew(const QJsonValue& reply, const QJsonObject& asked);
    void addHeaders(int gameId);
    void handlelistItemSelected(int index);
    void fetchTableID(const QJsonObject& row);
    void onFreeTable(const QJsonValue& reply, const QString& stem);
    void cancelListCalls();

    // --- filters (filters.cpp) ---
    void ShowFilterPopUp();
    void setFilters(const QString& name);
    void checkSelectResetBtn();
    void setTourneyFilters(const QString& name);
    void removeFilterPopUp();
    bool toggleOn(const char* name);
    void setToggle(const char* name, bool on);

    // --- the tournament list (tourney_lobby.cpp) ---
    void getTourneyLobbyData();
    void displayTourneyLobbyData(const QJsonValue& reply, const QJsonObject& asked);
    void showTourneyRows(const std::vector<Tourney>& rows, const QJsonObject& asked);

    // --- the tournament details (tourney_details.cpp) ---
    void addTourneyDetails();
    void setRegisterButtonValues();
    void showTourneyHeadings(const QString& name);
    void TourneyDetailsTab(const QString& name);
    void askTab(DetailKind kind);
    void displayTab(DetailKind kind, const QJsonValue& reply);
    void onRegisterButton();
    void takeSeat();

    // --- tournament pop-ups (tourney_pop_ups.cpp) ---
    void showTourneyPasswordPopUp();
    void removeTourneyPasswordPopUp();
    void checkPassword();
    void addTourneyRegisterPopUp();
    void removeTourneyRegisterPopUp();
    void registerPlayerForTourney();
    void showAddCashPopUp();
    void removeAddCashPopUp();
    void addUnregisterTourneyPopUp();
    void removeUnregisterTourneyPopUp();
    void UnregisterTourneyFunction(const QString& name);
    void addCashBackPopUp();
    void removeCashBackPopUp();
    void cashBackFunction(const QString& name);

    // --- avatars and the cashier (avatars.cpp, cashier.cpp) ---
    void showAvatarPopUp();
    void getUserAvatar();
    void showOwnAvatar(const QJsonValue& reply);
    void saveAvtar(const QString& label);
    void setUserAvatar(const QByteArray& jpeg);

    LobbyServices sv_;
    LobbyHost& host_;
    platform::Display& display_;
    platform::Node screen_;
    platform::Subscriptions screenSubs_;
    platform::SoundPlayer sound_;
    wire::EncDec cipher_;

    // state
    TableDetails objTable_;
    QString rummyToOpen_ = kPointStem;
    std::vector<int> openTableArray_;
    QString playerName_;
    double playerCC_ = 0, playerTC_ = 0;
    bool isSndPlay_ = true;
    bool started_ = false;
    QString tourneyType_ = QStringLiteral("A");
    platform::Pending refresh_;
    // The requests the loading sign stands for, each with what the player is told if it fails: the sign
    // stays while one of them is out.
    struct LoadingWait {
        const platform::WebRequest* call;
        QString untold;
    };
    std::vector<LoadingWait> loadingFor_;

    // lists
    std::unique_ptr<TouchList> list_;
    platform::Subscription listSub_;
    // What the shown list was asked with, and a reply for it that waits for the finger to lift.
    QJsonObject shownAsk_;
    std::function<void()> heldReply_;
    platform::Subscription liftSub_;
    std::vector<QJsonObject> allTableData_;
    // The game of the rows shown, and its table module: a tapped row acts for them, whatever tab is
    // chosen by the time of the tap.
    int shownGame_ = 0;
    QString shownStem_;
    std::vector<Tourney> allTourneyData_;
    platform::WebRequest tableListCall_, freeTableCall_, tourneyListCall_;
    std::array<platform::WebRequest, 4> tabCalls_;
    std::unique_ptr<TouchList> tabList_;

    // pop-ups, made once with the lobby, or when first shown
    platform::Node menuTab_, maxTables_, leaveTableConfirm_, loadingAnim_;
    platform::LazyNode avtarPopUp_{display_, QStringLiteral("MyAvtarPopUp"), QStringLiteral("MyAvtarPopUp")};
    platform::LazyNode filterPopUp_{display_, QStringLiteral("FilterPopUp"), QStringLiteral("FilterPopUp")};
    platform::Node tourneyDetails_, tourPassPopup_, tourneyRegisterPopUp_, addCashPopUp_,
        unregisterTourneyPopUp_, cashBackPopUp_;
    platform::Subscriptions menuWiring_, noticeWiring_, leaveWiring_, avatarWiring_, filterWiring_,
        detailsWiring_, passwordWiring_, registerWiring_, addCashWiring_, unregisterWiring_, cashBackWiring_;
    std::unique_ptr<platform::TextField> passwordField_;
    platform::Pending registerAnim_;

    // filters
    StatusFilter statusFilter_;
    bool tourntAll_ = true, tourntFree_ = false, tourntCash_ = false;

    // the chosen tournament
    std::optional<Tourney> tourney_;
    QString registrationOn_;
    QString registrationType_;

    // avatars and the cashier
    platform::WebRequest avatarCall_, setAvatarCall_, clientDetailsCall_;
    platform::Node ownAvatar_;
    QString cashURL_;
};

}  // namespace lobby

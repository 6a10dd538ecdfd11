#pragma once
// The application shell: start-up and version check, login, message boxes, the lobby server's events,
// lobby entry, hosting of up to three tables with their switcher, and tournament starts. One object for
// the whole run; its concerns live in the files named after them.

#include <QJsonValue>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "link/lobby_connection.h"
#include "lobby/lobby_screen.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/signal.h"
#include "shell/layout.h"
#include "shell/login_fields.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "table/core/table_module.h"

namespace shell {

// The web service's two base paths; a method's address follows them.
inline const QString kWebApiPath = QStringLiteral("/zelkora/MOBILEAPI/brenvikapi.aspx/");
inline const QString kClientServicePath = QStringLiteral("/BRENVIKWS/brenvikapi.aspx/");

class Main final : public lobby::LobbyHost, public table::TableHost {
  public:
    explicit Main(Services services);
    ~Main() override;
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // The display set-up and the start-up calls.
    void MainInit();

    // --- read by tests and by the lobby ---
    const ShellState& state() const { return st_; }
    platform::NodeRef root() const { return root_; }
    lobby::LobbyScreen* lobbyScreen() const { return lobby_.get(); }
    // A table's add-cash control: the lobby's cashier page, while logged in.
    void openCashier() {
        if (lobby_) lobby_->openCashier();
    }
    const std::vector<int>& ActiveTables() const { return activeTables_; }
    const std::vector<table::TableModule*>& TableRootArray() const { return tableRoots_; }

    // --- lobby::LobbyHost ---
    int tableLoadNumber() const override { return tableLoadNumber_; }
    const std::vector<double>& runningTourneyArray() const override { return runningTourneys_; }
    double CurrCreditCash() const override { return st_.CurrCreditCash; }
    double CurrCreditTicket() const override { return st_.CurrCreditTicket; }
    void refillPlayMoney() override;
    void RefreshLobbyCR() override;
    void showMsgPopUp(const QString& text) override;
    void startTourney(const QString& userName, int tableId, double tournamentId) override;
    void registerUnregisterPlayerForTuorney(const QString& action, double tourneyId,
                                            const QString& playerName, const QString& registrationOn,
                                            double entryFee, const QString& registrationType) override;
    void ForcefulLogout() override;
    bool isTableOpen(int tableId) const override;

    // --- table::TableHost ---
    void handleChildIndex() override;
    void unloadTable(int tblId) override;
    void GameErrorLogs(const QString& text) override;
    void tableEnded(int tblId, std::optional<int> stayEndStatus) override;

    // --- message boxes and leaving ---
    void ShowMessage(const QString& text, std::function<void()> onOk);
    void AddRemoveMsg(int mstate, const QString& msg);
    void AddYesNoMsgBox(const QString& text, std::function<void()> onYes, std::function<void()> onNo);
    void ShowYesNoMsg();
    void RemainInGame();
    void LeaveAction();
    void KickoutPlayer();
    void removeMsgPopUP();

  private:
    // One table to load, with the identity its root receives.
    struct Request {
        QString stem;
        int tableId = 0;
        QString moneyType;
        QString userName;
        double tournamentId = 0;
        bool tournament = false;
        bool reopened = false;
        bool fromLobbyList = false;
    };

    // start-up
    void getNewAppVersion();
    void getPlayerIP();
    void onVersionReply(const QByteArray& body);
    void checkIfVersionMatch();
    void NewAppDownload();
    void init();
    void showStarting();
    void stopStarting();
    void ShowLoginFromLoading();
    void ApplicationActivate();
    void ApplicationDeactivate();
    // The shell's web calls share one form: a failure status shows its message, whose OK leaves.
    void webCall(const QString& path, const QJsonObject& body, std::function<void(const QByteArray&)> onOk,
                 platform::WebRequest* holder);
    void showWebFailure(int status);

    // login
    void ShowLogin();
    void LoginInit();
    void SendLogin();
    void RememberLogin();
    void CancelLogin();
    void showPassword();
    void backToReady(const QString& error);
    void rememberCredentials();
    void tellPasswordNotKept();
    void setLoginPending(bool pending);
    // Sends the login held; one the link cannot carry returns to ready.
    void sendLoginNow();
    // The link went down, or an attempt to make it failed, while a login waited.
    void loginLinkLost();

    // lobby-server events
    void ShowMsg(const wire::SocketEvent& event);
    void onLoginOk(const wire::SocketEvent& event);
    void onCredit(const wire::Record& record);
    void onLogout(const QStringList& fields);
    void onReconnected();
    void onReconnecting();
    void onAdminChat(const wire::Record& record);
    void refuseAndLeave(const QString& text);
    // Sends "APPSERRORLOG" with `text` on the lobby link; dropped while it is down.
    void reportShellError(const QString& text);
    // Whether a step's report carries the error's text or, as the first step's does, none.
    enum class ReportText { Error, None };
    // Runs `step`; a failure ends it and is reported on the lobby link.
    void reporting(const std::function<void()>& step, ReportText text = ReportText::Error);
    void addBroadcastMsg(const QString& text);
    void removeBroadcastMsg();
    void sizeBannerText(const QString& text);

    // lobby entry and reopening
    void callLobbyAfterLogin();
    void LobbyInit();
    void getPlayersActiveTables();
    void onActiveTables(const QByteArray& body);
    void openActiveTables(double gameId, int tableId, const QString& moneyType);
    void continueReopenChain(int slot);
    void showLobbyCredit();

    // hosting
    static constexpr int kMaxTables = 3;
    // The tables open and those still to load; no more than kMaxTables may be.
    int tablesOpenOrLoading() const;
    void OpenGame(const lobby::OpenGameRequest& request);
    void startNextLoad();
    void tableLoadComplete(const Request& request);
    void removeTable(int index);
    void bringLobbyToFront();
    // Puts `front`, the lobby's node or a table's, on top of the stage and in sight, and the other
    // screens beside the stage.
    void screenToFront(const platform::NodeRef& front);
    void updateTableCounter();
    void logOutPlayerfromAllTables();
    void setFront(bool lobbyInFront);

    // switcher and turn notices
    void onShellTap(platform::PointerEvent& event);
    void addActiveTablePopUp();
    void removeActiveTablePopUp();
    void layOutSwitcher();
    void handleActiveTablePopUp();
    void showActiveTables(const QString& name);
    void notifyTurnToOtherTablesLobby(const table::TurnNotice& notice);
    void BlinkTableOnTurn(double tableId);
    // Lights the entries of the tables that wait for the player, and marks the one in front, each
    // where its table stands now.
    void showEntryMarks();
    int entryOf(const QString& name) const;

    // tournaments
    void onTournamentStarted(const wire::Record& record);

    void layOutBox(platform::NodeRef box);
    // After a screen has come to the front: the boxes that show stand over it, in its layout.
    void keepBoxesInSight();
    void backKey();
    bool onTop(const platform::NodeRef& node) const;
    void addOnTop(platform::NodeRef node);

    Services sv_;
    ShellState st_;
    platform::Scope scope_;
    platform::Subscriptions subs_;
    platform::Node root_;
    std::unique_ptr<wire::DBSocketConnection> dbSocket_;
    platform::Subscriptions dbSubs_;
    platform::WebRequest versionRequest_, ipRequest_, activeTablesRequest_;
    bool backKeyOurs_ = false;

    // start-up
    platform::Node starting_;
    platform::Node loading_;
    platform::Pending loadingTicker_;
    QString newAppVersion_;
    std::optional<QString> permissionToStart_;

    // message boxes
    platform::Node msgBox_;
    std::function<void()> msgOk_;
    platform::Subscriptions msgBoxSubs_;
    platform::Node yesNoBox_;
    std::function<void()> onYes_, onNo_;
    platform::Subscriptions yesNoSubs_;
    platform::Node msgPopUp_;
    // The pop-up shows the notice of a tournament start that waits for the player, which any later
    // word about that start replaces.
    bool startNoticeShown_ = false;
    platform::Subscriptions popUpSubs_;

    // login
    platform::Node login_;
    std::unique_ptr<LoginFields> loginFields_;
    platform::Subscriptions loginSubs_;
    platform::CredentialRequest credentialCall_;
    // Asks the store, when remember-me is turned on, whether it can keep a password here.
    platform::CredentialRequest keepProbe_;
    bool passwordNotKeptTold_ = false;
    bool loginPending_ = false;
    // A login tapped while the link was still being made, sent once it is up.
    bool loginAwaitsLink_ = false;

    // lobby-server events
    platform::Node reconnectAnim_;
    platform::Node banner_;
    platform::Pending bannerWatch_;

    // lobby entry
    std::unique_ptr<lobby::LobbyScreen> lobby_;
    platform::Subscriptions lobbySubs_;
    bool loginDetailsSent_ = false;
    struct ActiveRow {
        double GameID = 0;
        int Tableid = 0;
        QString MoneyType;
    };
    std::vector<ActiveRow> activeRows_;
    int openActiveTableCnt_ = 0;

    // hosting
    int tableLoadNumber_ = 1;
    std::vector<int> activeTables_;
    std::vector<table::TableModule*> tableRoots_;
    std::vector<std::unique_ptr<table::TableModule>> loaded_;
    std::vector<std::unique_ptr<table::TableModule>> unloaded_;
    std::vector<double> runningTourneys_;
    std::vector<Request> loads_;
    platform::Pending loadStep_;

    table::TableModule* inFront_ = nullptr;

    // switcher
    platform::Node switcher_;
    double lastTurnNo_ = 0;
    // The open tables at which the player must act; a table's mark goes with it when it leaves the list.
    std::vector<const table::TableModule*> waiting_;
    // The table the switcher's mark stands for: the one in front, or the last one in front while the
    // lobby is. Never read through: a table that has gone is only looked for, not found.
    const table::TableModule* marked_ = nullptr;

    // tournaments
    bool startTourneyTBL_ = false;
    int pendingTableId_ = 0;
    double pendingTourneyId_ = 0;
};

}  // namespace shell

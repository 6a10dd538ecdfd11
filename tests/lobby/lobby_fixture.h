/*
 * Runs the lobby in one thread with scripted time and replies, so that a test decides when
 * anything happens. A test builds a LobbyRig, calls start(), then alternates taps with answer(),
 * and reads the outcome from the display, the sent requests or the host's records. Time moves only
 * when the rig advances its manual clock, and the helpers that act on the lobby also process Qt's
 * events before they return. The JSON builders supply tournament replies to pass to answer().
 */
#pragma once
// The real lobby with its real assets, off screen on a manual clock, against a scripted web service and
// a host that records what the lobby asks of the shell.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

#include "lobby/lobby_mc.h"
#include "platform/display.h"
#include "platform/web_fake.h"

namespace lobby_test {

// Questions are answered from the public fields, which a test may set at any time; requests are
// only counted or stored, with no effect on those fields. A test that needs a consequence, such as
// a table being open after a start, has to set it itself.
class FakeHost final : public lobby::LobbyHost {
  public:
    int tableLoadNumber() const override { return loadNumber; }
    const std::vector<double>& runningTourneyArray() const override { return running; }
    double CurrCreditCash() const override { return cash; }
    double CurrCreditTicket() const override { return tickets; }
    void refillPlayMoney() override { ++refills; }
    void RefreshLobbyCR() override { ++creditAsks; }
    void showMsgPopUp(const QString& text) override { messages.push_back(text); }
    void startTourney(const QString& user, int tableId, double tourneyId) override {
        starts.push_back({user, tableId, tourneyId});
    }
    void registerUnregisterPlayerForTuorney(const QString& action, double id, const QString& name,
                                            const QString& on, double fee, const QString& type) override {
        // Everything is stored as text to compare in one go. QString::number keeps six significant
        // digits of a double, so a fee of 2.5 reads "2.5" but an id of 1234567 reads
        // "1.23457e+06".
        registrations.push_back(
            QStringList{action, QString::number(id), name, on, QString::number(fee), type});
    }
    void ForcefulLogout() override { ++logouts; }
    bool isTableOpen(int id) const override { return std::find(open.begin(), open.end(), id) != open.end(); }

    struct Start {
        QString user;
        int tableId;
        double tourneyId;
    };
    int loadNumber = 1;
    std::vector<double> running;
    double cash = 0, tickets = 0;
    int refills = 0, creditAsks = 0, logouts = 0;
    std::vector<QString> messages;
    std::vector<Start> starts;
    std::vector<QStringList> registrations;
    std::vector<int> open;
};

// One tournament of the list reply, "Cup <id>", free, open to all; `changes` replaces any of its keys.
inline QJsonObject tourney(int id, const QString& status, const QJsonObject& changes = {}) {
    QJsonObject t{{"TournamentId", id},
                  {"TableId", 0},
                  {"TournamentName", QStringLiteral("Cup %1").arg(id)},
                  {"EntryFee", "0.00"},
                  {"PlayerCount", 12},
                  {"MaxPlayer", 50},
                  {"PrizeValue", 5000},
                  {"StartDateTime", "2026-12-27T18:30:00"},
                  {"WithRealMoney", "N"},
                  {"WithTicket", "N"},
                  {"Status", status},
                  {"Joined", 0},
                  {"ColorCode", "#000000"},
                  {"Password", QJsonValue::Null}};
    // A key the row lacks is added rather than refused, so a misspelt one leaves the default in
    // place: {"Joined", 1} marks the tournament as joined, {"joined", 1} does not.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        t[it.key()] = it.value();
    return t;
}
inline QByteArray tourneyList(const std::vector<QJsonObject>& rows) {
    QJsonArray a;
    for (const QJsonObject& r : rows)
        a.append(r);
    return QJsonDocument(a).toJson(QJsonDocument::Compact);
}
inline QByteArray tourneyRow(int id, const QString& status, const QJsonObject& changes = {}) {
    return tourneyList({tourney(id, status, changes)});
}

// The order of the members matters, as they are destroyed from the last to the first: the
// subscriptions go before the lobby, the device and the vectors their handlers write to, and the
// lobby goes before the host and the services it was given.
class LobbyRig {
  public:
    // The most frames waitForBarToFade lets pass, so a bar that never fades cannot hang a test.
    static constexpr int kBarFadeTicks = 10;

    LobbyRig()
        : device([this](const QUrl& url) {
              opened.push_back(url);
              return true;
          }) {
        display.addAssetFolder(QStringLiteral("qrc:/assets/lobby/"));
        // The window is smaller than the stage. Points given to tapAt are in stage units, so (540,
        // 1080) is valid here although the window is 270 by 480.
        display.resize({270, 480});
        display.show();
        lobby = std::make_unique<lobby::LobbyMC>(lobby::LobbyServices{clock, display, web, device, settings},
                                                 host);
        display.stage().addChild(lobby->node());
        subs += lobby->opengame.connect([this](const lobby::OpenGameRequest& r) { games.push_back(r); });
        subs += device.exitRequested.connect([this](int) { ++exits; });
    }
    // Objects handed to deleteLater are deleted here, while the members they may refer to still
    // exist; those are destroyed only after this body.
    ~LobbyRig() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void start(const QString& name = QStringLiteral("asha")) {
        lobby->setUserName(name);
        lobby->addListeners();
        settle();
    }
    // With the default of 0 no time passes; only events already due are handled.
    void settle(platform::Millis ms = 0) {
        clock.advance(ms);
        QCoreApplication::processEvents();
    }
    // Qt's events are processed once after the last frame, not between frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            clock.advanceFrame();
        QCoreApplication::processEvents();
    }
    // A name that is not found does not stop the test; where the tap itself matters, assert the
    // result.
    bool tap(const QString& name) {
        const bool found = display.tap(name);
        settle();
        return found;
    }
    // A new list's scroll bar shows at first and takes taps only once it has faded.
    void waitForBarToFade() {
        for (int tick = 0; tick < kBarFadeTicks && lobby->list() && lobby->list()->barOpacity() > 0; ++tick)
            frames(1);
    }
    // A finger held on a row long enough to arm it, then lifted, once the list takes taps.
    void tapRow(int index) { tapAt(display.find(QStringLiteral("row%1").arg(index)).stageBounds().center()); }
    // The same at a point of the stage, whatever is drawn there.
    void tapAt(QPointF at) {
        // The wait comes before the press, since a press while the bar shows would not reach the
        // row. tapRow has worked out its point before this wait.
        waitForBarToFade();
        display.press(at);
        frames(3);
        display.release(at);
        settle();
    }
    // A node counts as shown only if it and all its ancestors are visible. For an unknown name the
    // loop does not run and valid() gives false.
    bool shows(const QString& name) const {
        const platform::NodeRef n = display.find(name);
        for (platform::NodeRef p = n; p; p = p.parent())
            if (!p.visible()) return false;
        return n.valid();
    }
    QString text(const QString& name) const { return display.find(name).text(); }
    // Searches from the newest request back and matches the end of the path. If none was sent the
    // object is empty, and its keys read as false, 0 or an empty string, so a check for false
    // alone does not prove that a request went out.
    QJsonObject lastBody(const QString& method) const {
        for (auto it = web.sent().rbegin(); it != web.sent().rend(); ++it)
            if (it->path.endsWith(method)) return QJsonDocument::fromJson(it->json).object();
        return {};
    }
    // Counts from the rig's creation, answered or not, so tests that tap in between compare with a
    // count taken earlier.
    int sentTo(const QString& method) const {
        return static_cast<int>(std::count_if(web.sent().begin(), web.sent().end(),
                                              [&](const auto& s) { return s.path.endsWith(method); }));
    }
    // Takes the bare method name and puts the web API path before it; replies for other paths go
    // through web.answer directly, followed by settle().
    bool answer(const QString& method, const QByteArray& body, int status = 200) {
        const bool ok = web.answer(lobby::kWebApiPath + method, status, body);
        settle();
        return ok;
    }

    platform::Clock clock{platform::Clock::Mode::Manual};
    platform::Display display{clock};
    platform::FakeWebService web;
    platform::Settings settings;
    // Declared before the device, whose callback appends to it.
    std::vector<QUrl> opened;
    platform::Device device;
    FakeHost host;
    std::unique_ptr<lobby::LobbyMC> lobby;
    std::vector<lobby::OpenGameRequest> games;
    int exits = 0;
    platform::Subscriptions subs;
};

}  // namespace lobby_test

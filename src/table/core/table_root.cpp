/*
 * Runs one table from loading to disposal. Construction only puts up a loading clip; attach stores
 * the shell's host and then builds model, controller and view in that order, each resting on the
 * one before. Taps that reach the root and the view's turn notices are passed on to the host. A
 * table ends in one of two ways: the model raises its dispose event, and the root frees the parts
 * and reports the end a clock turn later, or the shell calls shutDown, which reports nothing.
 */
#include "table/core/table_root.h"

#include "platform/failure.h"
#include "table/core/controller.h"
#include "table/core/model.h"
#include "table/core/model_events.h"
#include "table/core/play_sound.h"

namespace table {
namespace {

constexpr int kLoaded = 100;

QString loadingClipOf(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return QStringLiteral("LoadingProgress1");
        case wire::Variant::Deal:
            return QStringLiteral("LoadingProgress2");
        case wire::Variant::Pool:
            return QStringLiteral("LoadingProgress3");
        case wire::Variant::Tournament:
            break;
    }
    // Tournament leaves the switch and gets this general clip.
    return QStringLiteral("LoadingProgressTable");
}

// The root's own display state once loading is complete; Point keeps its first.
int loadedStateOf(wire::Variant v) {
    // Deal and Tournament move on to state 2; Point and Pool both stay at 1.
    return v == wire::Variant::Deal || v == wire::Variant::Tournament ? 2 : 1;
}

int portOf(const platform::Settings& s, wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return s.pointPort;
        case wire::Variant::Deal:
            return s.dealPort;
        case wire::Variant::Pool:
            return s.poolPort;
        case wire::Variant::Tournament:
            break;
    }
    return s.tournamentPort;
}

}  // namespace

// The services are moved into sv_, so the scope must take its clock from sv_, not from the
// parameter. This relies on sv_ being declared before scope_ in the class.
Rummy_Main::Rummy_Main(const TableVariant& variant, TableRootServices services)
    : variant_(variant), sv_(std::move(services)), scope_(sv_.clock) {
    root_ = sv_.display.container(QStringLiteral("Rummy_Main"));
    platform::guarded("table loading", [this] {
        loading_ = sv_.display.create(loadingClipOf(variant_.link.variant), QStringLiteral("loading"));
        root_.addChild(loading_);
        loading_.setPosition({0, 0});
        if (auto caption = loading_.child(QStringLiteral("loading_txt")))
            caption.setText(QStringLiteral("Loading..."));
    });
    subs_ += root_.onRelease([this](platform::PointerEvent& e) { onUp(e); });
}

Rummy_Main::~Rummy_Main() {
    shutDown();
}

// The module is compiled in, so its load completes at once: one notice of the whole, then completion.
void Rummy_Main::onCompletelyDownloaded() {
    if (loading_) {
        loading_.gotoAndStop(kLoaded);
        if (auto percent = loading_.child(QStringLiteral("preload_txt")))
            percent.setText(QString::number(kLoaded) + QLatin1Char('%'));
    }
    loading_.reset();
    displayState_ = loadedStateOf(variant_.link.variant);
    AddListeners();
}

void Rummy_Main::attach(TableHost* host) {
    // The host is stored before anything is built, so an error text the view sends while it is
    // being made already reaches the shell.
    host_ = host;
    platform::guarded("table set-up", [this] { onCompletelyDownloaded(); });
}

void Rummy_Main::AddListeners() {
    // A second call while a model exists does nothing, and a table that was shut down is not built
    // again.
    if (model_ || shutDown_) return;
    const wire::Variant v = variant_.link.variant;
    model_ = std::make_unique<Rummy_Model>(variant_, sv_.clock, sv_.network,
                                           wire::CipherKeys::fromSettings(sv_.settings),
                                           sv_.makeSounds ? sv_.makeSounds() : nullptr);
    model_->setNickName(UserName);
    model_->setGMMType(MoneyType);
    model_->setGMIP(v == wire::Variant::Tournament ? sv_.settings.tournamentHost : sv_.settings.gameHost);
    model_->setGMPORT(portOf(sv_.settings, v));
    model_->setGMID(variant_.link.gameId);
    model_->setTABLEID(TblID);
    if (variant_.link.joinsWithTournamentId) {
        // An id that is not a whole number is passed on as 0.
        bool ok = false;
        const int id = TournamentID.toInt(&ok);
        model_->setTrmntID(ok ? id : 0);
    } else {
        model_->setPlayerIP(std::nullopt);
    }
    model_->StartSound();
    tableSubs_ += model_->on(event::DISPOSEALL, [this] { DisposeAll(); });
    // The status is copied into the root when it arrives, because DisposeAll gives the model away
    // before the end is reported. It has to come before DISPOSEALL, which drops this subscription;
    // otherwise the table is reported ended without a status.
    tableSubs_ += model_->on(event::STAYENDED, [this] { stayEnd_ = model_->getStayEndStatus(); });
    controller_ = std::make_unique<Rummy_Controller>(*model_);
    if (sv_.makeView) {
        TableViewContext context{*model_, *controller_, sv_.display,
                                 [this](const QString& t) { traceErrorLogs(t); }};
        context.web = sv_.web;
        context.tournamentAvatarWeb = sv_.tournamentAvatarWeb;
        context.device = sv_.device;
        context.openCashier = sv_.openCashier;
        view_ = sv_.makeView(context);
        // Without a factory, or when it returns none, the table runs with no view, so other
        // methods test view_ before using it.
        if (view_) {
            root_.addChild(view_->node());
            tableSubs_ += view_->TurnDispatch.connect([this](int turnNo) {
                TurnDispatchLobby.raise(TurnNotice{static_cast<double>(turnNo), static_cast<double>(TblID)});
            });
        }
    }
}

void Rummy_Main::onUp(platform::PointerEvent& e) {
    if (e.kind != platform::PointerKind::Release) return;
    platform::guarded("table root tap", [&] {
        const QString& name = e.name;
        const wire::Variant v = variant_.link.variant;
        if (name == QLatin1String("lobbyBtn")) {
            if (host_) host_->handleChildIndex();
        } else if (name == QLatin1String("leavetableYes") ||
                   (name == QLatin1String("No_btn") &&
                    (v == wire::Variant::Deal || v == wire::Variant::Pool))) {
            // The same tap may already have made the model dispose the table and queue tableEnded.
            // Cancelling that leaves the shell with one request, the unload below.
            ended_.cancel();
            if (host_) host_->unloadTable(TblID);
        } else if (name == QLatin1String("seatOutBtn") && v == wire::Variant::Point) {
            if (view_) view_->disposeView();
            if (host_) host_->unloadTable(TblID);
        }
    });
}

void Rummy_Main::traceErrorLogs(const QString& text) {
    if (host_) host_->GameErrorLogs(text);
}

void Rummy_Main::logOutAllTables(const QString& playerName) {
    // A tournament seat is not given up by the menu logout: the server keeps it for the player.
    if (!model_ || variant_.link.joinsWithTournamentId) return;
    model_->GMsocket().UName = playerName;
    model_->GMsocket().CashoutURL();
}

// The model says the table is over. The view goes at once; the objects are freed once the event that
// brought this has been handled, since it may come from inside one of them.
void Rummy_Main::DisposeAll() {
    // The model can raise this event with no view built, hence the test; the node is taken off the
    // root while view_ still owns the view.
    if (view_) {
        view_->disposeView();
        view_->node().removeFromParent();
    }
    // From here neither the model nor the view can call back into the root, so a repeated event
    // cannot start a second disposal.
    tableSubs_.clear();
    displayState_ = 1;
    release();
    // When no tap of the player's asked for this, the server ended the stay: the table is unloaded.
    ended_ = sv_.clock.after(0, [this, status = stayEnd_] {
        if (host_) host_->tableEnded(TblID, status);
    });
}

// The three members are null as soon as this returns, so model() and view() give null while the
// objects live on in the queued task. The shared_ptr wrappers keep the lambda copyable, which a
// captured unique_ptr would not.
void Rummy_Main::release() {
    auto view = std::make_shared<std::unique_ptr<TableView>>(std::move(view_));
    auto controller = std::make_shared<std::unique_ptr<Rummy_Controller>>(std::move(controller_));
    auto model = std::make_shared<std::unique_ptr<Rummy_Model>>(std::move(model_));
    scope_.after(0, [view, controller, model] {
        // The view goes first because it was built with references to the other two, then the
        // controller, which was built on the model.
        view->reset();
        controller->reset();
        model->reset();
    });
}

void Rummy_Main::shutDown() {
    // The destructor calls this again after the shell has, so only the first call does the work.
    if (shutDown_) return;
    shutDown_ = true;
    // The pending end notice and the subscriptions go before the view and the socket are closed,
    // so nothing those raise can lead to DisposeAll or to a call on the host.
    ended_.cancel();
    tableSubs_.clear();
    subs_.clear();
    if (view_) view_->disposeView();
    if (model_) model_->GMsocket().closeSocket();
    // The objects themselves go with the root, which the shell frees once the event is over.
}

void Rummy_Main::takeFocus() {
    if (view_) view_->takeFocus();
}

TableModules compiledInTables(const TableRootServices& services) {
    TableModules modules;
    const std::pair<QString, const TableVariant*> stems[] = {{kPointStem, &kPointTable},
                                                             {kDealStem, &kDealTable},
                                                             {kPoolStem, &kPoolTable},
                                                             {kTournamentStem, &kTournamentTable}};
    for (const auto& [stem, variant] : stems) {
        // A plain pointer is captured because the variants are constants that live as long as the
        // program. Each factory holds its own copy of the services, but their clock, display and
        // network are references and must outlive the modules.
        const TableVariant* v = variant;
        modules.add(stem, [v, services] { return std::make_unique<Rummy_Main>(*v, services); });
    }
    return modules;
}

}  // namespace table

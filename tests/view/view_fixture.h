#pragma once
// One table with its real view and artwork, over a scripted game server and a manual clock: a test says
// what the server sends, taps by instance name and reads the screen and the wire.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <stdexcept>
#include <vector>

#include "link/wire_helpers.h"
#include "platform/display.h"
#include "support/fake_network.h"
#include "support/looks.h"
#include "table/core/controller.h"
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace table::view::testing {

// A TABLEDETAILS of a table of `seats` of the variant.
inline QString details(wire::Variant v, int seats) {
    switch (v) {
        case wire::Variant::Point:
            return QStringLiteral("TABLEDETAILS|%1|Emerald|100|1000|1|5|50!").arg(seats);
        case wire::Variant::Tournament:
            return QStringLiteral("TABLEDETAILS|%1|Final|10|3|Diwali Cup|5000|730|101!").arg(seats);
        default:
            return QStringLiteral("TABLEDETAILS|%1|Ruby|50|2|5|10|900!").arg(seats);
    }
}

// The table's sounds as they are played, by asset name; while `failure` holds a text, playing fails with it.
class HeardSounds final : public SoundOutput {
  public:
    HeardSounds(std::vector<QString>& heard, const QString& failure) : heard_(heard), failure_(failure) {}
    bool has(const QString&) const override { return true; }
    void play(const QString& name) override {
        if (!failure_.isEmpty()) throw std::runtime_error(failure_.toStdString());
        heard_.push_back(name);
    }
    void stopAll() override {}

  private:
    std::vector<QString>& heard_;
    const QString& failure_;
};

struct TableFixture {
    // Assets in `firstAssets` stand in for the real ones of the same name.
    explicit TableFixture(wire::Variant v, QString user = QStringLiteral("asha"), QString firstAssets = {})
        : variant(viewOf(v)) {
        if (!firstAssets.isEmpty()) display.addAssetFolder(firstAssets);
        display.addAssetFolder(QStringLiteral("qrc:/assets/shell/"));
        display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
        model = std::make_unique<Rummy_Model>(variant.table, clock, net,
                                              wire::CipherKeys::fromSettings(platform::Settings{}),
                                              std::make_unique<HeardSounds>(heard, soundFailure));
        model->setNickName(user);
        model->setGMMType(QStringLiteral("P"));
        model->setGMIP(QStringLiteral("game.test"));
        model->setGMPORT(variant.table.link.defaultPort);
        model->setGMID(variant.table.link.gameId);
        model->StartSound();
        model->setTABLEID(101);
        controller = std::make_unique<Rummy_Controller>(*model);
        TableViewContext context{*model, *controller, display, {}};
        context.openCashier = [this] { ++cashierOpened; };
        context.traceErrorLogs = [this](const QString& text) { shellErrors.push_back(text); };
        view = std::make_unique<Rummy_View>(variant, context);
        display.stage().addChild(view->node());
        view->node().setScaleX(0.565);
        view->node().setScaleY(1.78);
        display.setOrientation(platform::Orientation::Landscape);
        QCoreApplication::processEvents();
        clock.advance(1000);  // the model connects a second after it was made
        line().accept();
        sentBefore = sent().size();
    }

    testing_support::FakeLine& line() { return net.last(); }
    // The server sends these commands, each ended by "!".
    void server(const QString& commands) {
        line().deliver(wire::testing::serverFrame(commands));
        settle();
    }
    void settle(platform::Millis ms = 0) {
        clock.advance(ms);
        QCoreApplication::processEvents();
    }
    // A picture of the table where pictures are wanted, taken `waitMs` later: a results panel that has
    // just opened draws its rows' cards a row per frame.
    void shoot(const QString& name, platform::Millis waitMs = 0) {
        settle(waitMs);
        testing_support::look(display, name);
    }
    QStringList sent() const { return wire::testing::plainTexts(net.last().written); }
    // What the view sent since the join.
    QStringList sentSinceJoin() const { return sent().mid(sentBefore); }
    platform::NodeRef find(const QString& name) const { return display.find(name); }
    platform::NodeRef seat(int n) const { return view->layout().child(QStringLiteral("SeatNo_%1").arg(n)); }
    // Where a card of the hand can be taken: the cards of a group overlap, each showing only its left
    // edge under the next one.
    QPointF grip(CardKey k) const {
        const QRectF box = view->handView().face(k).stageBounds();
        return {box.left() + 8, box.center().y()};
    }
    QPointF centreOf(const QString& layoutPart) const {
        return view->layout().child(layoutPart).stageBounds().center();
    }
    bool tap(const QString& name) {
        const bool found = display.tap(name);
        settle();
        return found;
    }

    const ViewVariant& variant;
    platform::Clock clock{platform::Clock::Mode::Manual};
    platform::Display display{clock};
    testing_support::FakeNetwork net{clock};
    std::vector<QString> heard;
    QString soundFailure;
    std::unique_ptr<Rummy_Model> model;
    std::unique_ptr<Rummy_Controller> controller;
    std::unique_ptr<Rummy_View> view;
    int sentBefore = 0;
    int cashierOpened = 0;
    // The failures the table handed to the shell for its own report.
    QStringList shellErrors;
};

}  // namespace table::view::testing

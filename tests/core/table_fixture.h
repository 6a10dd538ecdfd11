/*
 * Builds a Rummy_Model from parts that a test controls and translates between plain command text
 * and the frames on the connection. A test constructs the fixture, calls start() to get a
 * connected table, and then speaks through serverSays(). What the model did is read back from the
 * notifications heard, the texts sent and the sound log. The clock, network and log belong to the
 * fixture and are lent to the model, so they have to outlive it.
 */
#pragma once
// One table's model over a scripted game server and a manual clock, with every notification it raises
// written down in order.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

#include "link/wire_helpers.h"
#include "platform/settings.h"
#include "support/fake_network.h"
#include "table/core/model.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace table::testing {

// Sounds as names played and stops counted; the assets named in `missing` do not exist.
struct SoundLog {
    std::vector<QString> played;
    int stops = 0;
    // Affects has() alone; play() still records a missing name, so a test can see that it was
    // asked for.
    QStringList missing;
};

// The model owns this object, so it writes to a log outside itself that the test can read. The log
// must live at least as long.
class RecordingSounds final : public SoundOutput {
  public:
    explicit RecordingSounds(SoundLog& log) : log_(log) {}
    // Every name not listed counts as present, so an empty list means that all sounds exist.
    bool has(const QString& name) const override { return !log_.missing.contains(name); }
    void play(const QString& name) override { log_.played.push_back(name); }
    void stopAll() override { ++log_.stops; }

  private:
    SoundLog& log_;
};

// Kept by hand: the fixture subscribes to these names and no others, so a notification left out
// here would not show in `heard`, even when a test expects silence.
inline const QStringList& allModelEvents() {
    using namespace event;
    static const QStringList all{TABLETYPEINFO,
                                 TABLEINFORMATION,
                                 CREDITINFORMATION,
                                 BANKDETAILS,
                                 SEATUNRESERVEDDETAILS,
                                 TANGOINFODETAILS,
                                 ERRORDETAILS,
                                 WAITINGDETAILS,
                                 SEATRESERVEDDETAILS,
                                 SEATRESERVEDRESDETAILS,
                                 RELOADCREDITWITHMONEY,
                                 RELOADFORNEW,
                                 SEATOUTNUMBER,
                                 LOGGEDOUTPLAYER,
                                 CHATINFODETAILS,
                                 CHATSETTINGSDETAILS,
                                 DISCONNECTPLAYER,
                                 CONNECTPLAYER,
                                 REJOINDETAILS,
                                 SETWATCHERSEAT,
                                 PLAYERBACKTOGAME,
                                 PLAYERAWAYFROMGAME,
                                 ROUNDDETAILS,
                                 TOSSCARD,
                                 DEALERDETAILS,
                                 HANDIDDETAILS,
                                 JOKERCARD,
                                 PLAYINGCARDS,
                                 GROUPDETAILSINFO,
                                 RESHUFFLEDDETAILS,
                                 TURNNO,
                                 EXTRATIMENO,
                                 TIMEOUTCARDNO,
                                 OPENCARDNO,
                                 RESPCARDNO,
                                 THROWNCARDNO,
                                 DECLAREDETAILS,
                                 ARRANGEDETAILS,
                                 DROPDETAILS,
                                 TIMEOUTDETAILS,
                                 ARRANGETIMEOUTDETAILS,
                                 FORCEDECLAREDETAILS,
                                 RUMMYDETAILS,
                                 WINNERPOINTDETAILS,
                                 SHOWWINNERDETAILS,
                                 SHOWSCOREBOARD,
                                 ASKFORDEAL,
                                 DEALING,
                                 SOCKETCONNECTED,
                                 TRYINGCONNECTION,
                                 SOCKETDISCONNECTED,
                                 DISPOSEALL,
                                 SETLOGTABLE,
                                 DISPATCHlOG,
                                 THROWNCARD,
                                 DROPGAME,
                                 RUMMYFINISHED,
                                 HIDEHISTORYGRID,
                                 UPDATESOUND,
                                 REQUESTEDSEATNO,
                                 JOINWAITING,
                                 UNJOINWAITING,
                                 OPENLASTHANDHISTORY,
                                 OPENCASHIER,
                                 DISPATCHTURN};
    return all;
}

// Members are destroyed in reverse order, so the subscriptions go first, then the list their
// handlers write to, then the model, and last the log, network and clock it was given. Keep the
// declarations in this order.
struct TableFixture {
    platform::Clock clock{platform::Clock::Mode::Manual};
    testing_support::FakeNetwork net{clock};
    SoundLog sounds;
    // Held by pointer because it is created in the constructor's body, after the log has been
    // prepared.
    std::unique_ptr<Rummy_Model> model;
    // Notifications heard, the server's log texts left out.
    QStringList heard;
    platform::Subscriptions subs;

    // The handlers capture `this` and the model's sounds refer to a member, so a fixture has to
    // stay where it was built.
    explicit TableFixture(wire::Variant v, QStringList missingSounds = {}) {
        // Filled in before the model exists, so that the model finds the list complete whenever it
        // asks for a sound.
        sounds.missing = std::move(missingSounds);
        model = std::make_unique<Rummy_Model>(tableOf(v), clock, net,
                                              wire::CipherKeys::fromSettings(platform::Settings{}),
                                              std::make_unique<RecordingSounds>(sounds));
        // The nickname, type, table number and tournament number set here are written out again in
        // join(); change them together.
        model->setNickName("asha");
        model->setGMMType("R");
        model->setTABLEID(101);
        model->setGMIP("game.test");
        model->setTrmntID(55);
        model->StartSound();
        // Subscribing comes after the setters, so anything they raise is not recorded. Each
        // handler copies its `type`, as the loop variable is gone by the time it runs.
        for (const QString& type : allModelEvents())
            if (type != event::SETLOGTABLE) subs += model->on(type, [this, type] { heard << type; });
    }
    // The start delay runs out and the server takes the connection.
    void start() {
        // The delay has to run out first, because the connection accepted on the next line is the
        // one the model opens then.
        clock.advance(Rummy_Model::kStartDelay);
        net.last().accept();
        // Drops what connecting raised, so a test sees just its own notifications. Texts already
        // written to the connection are kept and still appear in sent().
        heard.clear();
    }
    // Takes the command without framing but with its closing "!", and uses the network's last
    // connection.
    void serverSays(const QString& plain) { net.last().deliver(wire::testing::serverFrame(plain)); }
    QStringList sent() const { return wire::testing::plainTexts(net.last().written); }
    // The join text expected from this variant. The last field is 55 for a table that joins with
    // the tournament's number and the word null for the others.
    QString join() const {
        const auto& link = model->variant().link;
        return QString("JOINTBL|asha|101|%1|R|%2!")
            .arg(link.gameId)
            .arg(link.joinsWithTournamentId ? "55" : "null");
    }
};

// Serves as the name generator for parameterised suites.
inline std::string variantName(wire::Variant v) {
    return wire::linkOf(v).name;
}

// Suites built on this list run for these variants alone, so a new variant has to be added here to
// be tested.
inline const auto kVariants = ::testing::Values(wire::Variant::Point, wire::Variant::Deal,
                                                wire::Variant::Pool, wire::Variant::Tournament);

}  // namespace table::testing

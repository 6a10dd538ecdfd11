// The players' pictures in their seats: what is asked for and when, and what a reply puts in the seat.
#include "table/view/seats/avatars.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonObject>

#include "platform/json.h"
#include "platform/web_fake.h"
#include "view/view_fixture.h"

namespace table::view {
namespace {

// Holders are square, 120 units a side. The points passed to drawnAt are measured in these units,
// so {60, 60} is the middle of a seat's picture.
constexpr QSize kHolder{120, 120};
const QString kPath = QStringLiteral("/avatars/GetPlayerAvatar");

// Seats are numbered from 1, so each array has one slot more than there are seats and slot 0 goes
// unused. A test changes a seat by writing to these arrays; nothing is announced, so the change
// counts only when the code under test next asks.
struct FakeSeats final : AvatarSeats {
    std::array<SeatState, kSeats + 1> states{};
    std::array<QString, kSeats + 1> names;
    std::array<platform::Node, kSeats + 1> holders;
    SeatState stateOf(int n) const override { return states.at(n); }
    QString nameOf(int n) const override { return names.at(n); }
    platform::NodeRef holderOf(int n) const override { return holders.at(n); }
};

// The ARGB32 format keeps the alpha channel, which the clear half depends on. With a width of 20
// and leftHalfClear set, columns 0 to 9 become transparent and 10 to 19 keep the colour.
QByteArray png(QSize size, QColor colour, bool leftHalfClear = false) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    if (leftHalfClear)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width() / 2; ++x)
                image.setPixelColor(x, y, Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A reply as the service sends it: the picture file as a JSON string of Base64.
QByteArray reply(const QByteArray& file) {
    // Plain quotes are enough to make valid JSON here, because the Base64 alphabet has no
    // character that a JSON string must escape.
    return '"' + file.toBase64() + '"';
}

struct Table {
    explicit Table(wire::Variant v) : variant(viewOf(v)) {
        display.resize({270, 480});
        display.show();
        auto owned = std::make_unique<FakeSeats>();
        // Ownership passes to the Avatars object below, and this plain pointer stays behind so
        // that tests can go on changing the seats. It is good only while avatars lives: after
        // avatars.reset() neither sit nor picturesIn may be called.
        seats = owned.get();
        for (int n = 1; n <= kSeats; ++n) {
            seats->states[n] = SeatState::Hidden;
            seats->holders[n] = display.container(QStringLiteral("AvtarContainer"));
            seats->holders[n].setSize(kHolder.width(), kHolder.height());
            // Holders are 120 wide and start 150 apart, which leaves a gap of 30, so a colour read
            // in one seat cannot come from its neighbour's picture.
            seats->holders[n].setPosition({150.0 * n, 300});
            display.stage().addChild(seats->holders[n]);
        }
        // The object works on this table's own members: it marks seats in shown, draws on display,
        // asks one of the two services and reports through sent. The variant's flag picks the
        // service, and service() must choose by the same flag.
        avatars = std::make_unique<Avatars>(
            variant, std::move(owned), shown, display,
            AvatarSource{variant.avatars.fromTournamentHost ? &tournamentWeb : &web, kPath},
            [this](const QString& cmd) { sent << cmd; });
    }
    ~Table() {
        // The pictures' owner goes first, while the display and the services it uses still exist.
        // Objects waiting for deleteLater are then freed at once, since no event loop runs here to
        // do it.
        avatars.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sit(int n, const QString& name, SeatState s = SeatState::Seated) {
        seats->states[n] = s;
        seats->names[n] = name;
    }
    platform::FakeWebService& service() { return variant.avatars.fromTournamentHost ? tournamentWeb : web; }
    // Names asked for, in order, since the last look.
    QStringList asked() {
        // Each call moves the mark in seen, so a name is returned once. Tests also call this just
        // to discard earlier requests before the step they want to watch.
        QStringList names;
        for (std::size_t i = seen; i < service().sent().size(); ++i) {
            const auto body = platform::parseJson(service().sent()[i].json);
            names << body->toObject().value(QStringLiteral("PlayerName")).toString();
        }
        seen = service().sent().size();
        return names;
    }
    // Nothing else is put into these holders, so the plain child count is the number of pictures.
    // The real view's holders contain artwork as well, and there the count goes by name.
    int picturesIn(int n) const { return seats->holders[n].childCount(); }
    // The colour drawn at a point of seat n's holder, in holder units.
    QColor drawnAt(int n, QPointF at) {
        // The point goes from holder to stage to window units and is then multiplied by the device
        // pixel ratio, because a grabbed image is measured in physical pixels. Without that last
        // step a high-density screen would give the wrong pixel.
        const QImage shot = display.grab();
        const QPointF stage = seats->holders[n].toStage(at);
        return shot.pixelColor((display.stageToWindow(stage) * shot.devicePixelRatio()).toPoint());
    }

    const ViewVariant& variant;
    platform::Clock clock{platform::Clock::Mode::Manual};
    platform::Display display{clock};
    platform::FakeWebService web;
    platform::FakeWebService tournamentWeb;
    FakeSeats* seats = nullptr;
    std::array<bool, kSeats + 1> shown{};
    QStringList sent;
    std::unique_ptr<Avatars> avatars;
    std::size_t seen = 0;
};

const wire::Variant kVariants[] = {wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                   wire::Variant::Tournament};

TEST(Avatars, AsksForOccupiedSeatsInOrderWithTheSkinAndName) {
    // Seats 1 and 3 carry names on purpose: the state alone must keep them from being asked for.
    // Point is the only variant that asks for seat 4, low on chips, and Deal the only one that
    // passes over seat 5, idle and nameless; the others send its empty name.
    struct Case {
        wire::Variant variant;
        QStringList asked;
    };
    // Seat 1 hidden, 2 seated, 3 open, 4 low on chips, 5 idle with no name, 6 playing.
    const Case cases[] = {
        {wire::Variant::Point, {"ravi", "kiran", "", "meena"}},
        {wire::Variant::Deal, {"ravi", "meena"}},
        {wire::Variant::Pool, {"ravi", "", "meena"}},
        {wire::Variant::Tournament, {"ravi", "", "meena"}},
    };
    for (const Case& c : cases) {
        Table t(c.variant);
        t.sit(1, "gone", SeatState::Hidden);
        t.sit(2, "ravi");
        t.sit(3, "left", SeatState::Open);
        t.sit(4, "kiran", SeatState::LowChips);
        t.sit(5, "", SeatState::Idle);
        t.sit(6, "meena", SeatState::Playing);
        t.avatars->showPlayerAvatar();
        EXPECT_EQ(t.asked(), c.asked) << int(c.variant);
        const auto& first = t.service().sent().front();
        EXPECT_EQ(first.path, kPath);
        const QJsonObject body = platform::parseJson(first.json)->toObject();
        EXPECT_EQ(body.size(), 2);
        EXPECT_TRUE(body.value("SkinId").isDouble()) << "a number, not text";
        EXPECT_EQ(body.value("SkinId").toInt(), 1);
        EXPECT_EQ(body.value("PlayerName").toString(), "ravi");
        // The names above were read from whichever service the variant's flag chose. This check
        // pins the choice itself: a cash table must leave the tournament host alone.
        if (c.variant != wire::Variant::Tournament) {
            EXPECT_TRUE(t.tournamentWeb.sent().empty());
        }
    }
}

TEST(Avatars, AReplyPlacesThePictureFittedOnWhite) {
    Table t(wire::Variant::Pool);
    t.sit(2, "ravi");
    t.avatars->showPlayerAvatar();
    // The 20 by 20 picture is stretched six times to fill the holder, so its clear columns 0 to 9
    // cover units 0 to 60. The points read below, 20 and 100, lie well to either side of that
    // edge.
    ASSERT_TRUE(t.web.answer(200, reply(png({20, 20}, Qt::red, /*leftHalfClear=*/true))));
    ASSERT_EQ(t.picturesIn(2), 1);
    EXPECT_TRUE(t.shown[2]);
    const platform::NodeRef picture = t.avatars->pictureOf(2);
    EXPECT_EQ(QSizeF(picture.width(), picture.height()), QSizeF(kHolder));
    EXPECT_EQ(t.drawnAt(2, {20, 60}), QColor(Qt::white)) << "clear parts show white";
    EXPECT_EQ(t.drawnAt(2, {100, 60}), QColor(Qt::red));
    EXPECT_TRUE(t.sent.isEmpty());
    t.avatars->showPlayerAvatar();
    // This is the first look at the requests, so the single name is the one from the first pass;
    // the second pass added none.
    EXPECT_TRUE(t.asked().size() == 1) << "a seat that shows its picture is not asked for again";
}

TEST(Avatars, ANewerPictureReplacesTheOneBefore) {
    for (wire::Variant v : kVariants) {
        Table t(v);
        t.sit(3, "ravi");
        t.avatars->showPlayerAvatar();
        t.service().answer(200, reply(png({10, 10}, Qt::red)));
        // Forgetting clears the marks but leaves the pictures drawn, so the next pass asks again
        // for a seat that still shows its old picture.
        t.avatars->forgetShown();
        t.avatars->showPlayerAvatar();
        // Asked again before the answer: only the newest request is heard.
        t.avatars->showPlayerAvatar();
        // The second pass replaced the request still waiting for this seat. If both were left
        // waiting, an older reply could arrive last and overwrite the newer picture.
        EXPECT_EQ(t.service().waiting().size(), 1u);
        t.service().answer(200, reply(png({10, 10}, Qt::blue)));
        EXPECT_EQ(t.picturesIn(3), 1) << int(v);
        EXPECT_EQ(t.drawnAt(3, {60, 60}), QColor(Qt::blue));
    }
}

TEST(Avatars, APictureGoesWhenAnotherNameSitsThere) {
    for (wire::Variant v : kVariants) {
        Table t(v);
        t.sit(4, "ravi");
        t.avatars->showPlayerAvatar();
        t.service().answer(200, reply(png({10, 10}, Qt::red)));
        ASSERT_EQ(t.picturesIn(4), 1);
        // Discards ravi's request, so that the check below sees only what the change of name
        // causes.
        t.asked();
        t.sit(4, "meena");
        t.avatars->showPlayerAvatar();
        EXPECT_EQ(t.picturesIn(4), 0) << "the default shows until the new player's picture comes";
        EXPECT_FALSE(t.shown[4]);
        EXPECT_EQ(t.asked(), QStringList{"meena"}) << int(v);
        // The former player's picture, asked for before the change, is not the new player's.
        t.sit(5, "kiran");
        t.avatars->showPlayerAvatar();
        // No pass follows this change, so the request made for kiran is still waiting. Its reply
        // has to be checked against the name in the seat at the time it arrives, not the name at
        // the time of asking.
        t.sit(5, "asha");
        t.service().answer(200, reply(png({10, 10}, Qt::red)));  // seat 4's
        t.service().answer(200, reply(png({10, 10}, Qt::red)));  // seat 5's, asked for kiran
        EXPECT_EQ(t.picturesIn(4), 1);
        EXPECT_EQ(t.picturesIn(5), 0);
        EXPECT_FALSE(t.shown[5]);
    }
}

TEST(Avatars, ABadPictureLeavesTheDefault) {
    struct Case {
        const char* what;
        QByteArray body;
        bool reported;  // where seat steps are reported
    };
    // A valid PNG whose single flat colour packs into few bytes, so it is the picture's dimensions
    // that get it refused and not the length of the reply.
    QByteArray huge = reply(png({1200, 8}, Qt::red));
    // Replies that yield no bytes to decode are reported; those whose text is fine but whose
    // picture is refused are dropped silently. The last case is made of valid Base64 letters and,
    // with its two quotes, is two bytes over the limit, so only its length is wrong.
    const Case cases[] = {
        {"empty", "", true},
        {"null", "null", true},
        {"not JSON", "<html>", true},
        {"an object", R"({"d":"x"})", true},
        {"empty text", R"("")", true},
        {"not Base64", R"("@@@@")", true},
        {"not a picture", reply("just some bytes"), false},
        {"too many pixels", huge, false},
        {"too many bytes", '"' + QByteArray(platform::kMaxAvatarReply, 'A') + '"', false},
    };
    for (wire::Variant v : kVariants) {
        for (const Case& c : cases) {
            Table t(v);
            t.sit(2, "ravi");
            t.avatars->showPlayerAvatar();
            t.service().answer(200, c.body);
            EXPECT_EQ(t.picturesIn(2), 0) << c.what;
            EXPECT_FALSE(t.shown[2]);
            const bool reports = c.reported && t.variant.avatars.reportsSeatSteps;
            ASSERT_EQ(t.sent.size(), reports ? 1 : 0) << c.what << " " << int(v);
            if (reports) {
                EXPECT_TRUE(t.sent[0].startsWith("ERRORLOG :getAllDataAvtr2|")) << t.sent[0].toStdString();
            }
            t.avatars->showPlayerAvatar();
            // Two requests in all, the first and the repeat: a bad reply leaves no mark on the
            // seat, so it does not stop later tries.
            EXPECT_EQ(t.asked().size(), 2) << "asked for again at the next pass";
        }
    }
}

TEST(Avatars, AFailedOrUnansweredRequestChangesNothing) {
    for (wire::Variant v : kVariants) {
        for (int status : {platform::kNoAnswer, 404, 500}) {
            Table t(v);
            t.sit(6, "ravi");
            t.avatars->showPlayerAvatar();
            t.service().answer(200, reply(png({10, 10}, Qt::red)));
            t.avatars->forgetShown();
            t.avatars->showPlayerAvatar();
            // The body is a perfectly good blue picture, so only the status can keep it from being
            // drawn over the red one.
            t.service().answer(status, "\"" + png({10, 10}, Qt::blue).toBase64() + "\"");
            EXPECT_EQ(t.picturesIn(6), 1);
            EXPECT_EQ(t.drawnAt(6, {60, 60}), QColor(Qt::red)) << "the picture it had stays";
            // The mark was cleared by forgetShown and the failure does not set it again, so the
            // seat is still due to be asked for although a picture is drawn there.
            EXPECT_FALSE(t.shown[6]);
            // Only a request that got no answer at all is reported, and only by variants that say
            // so. An HTTP error such as 404 or 500 passes in silence.
            const bool reports = status == platform::kNoAnswer && t.variant.avatars.reportsNoAnswer;
            EXPECT_EQ(t.sent, reports ? QStringList{"ERRORLOG :serviceIOErrorInfoAvtr!"} : QStringList{})
                << int(v) << " " << status;
        }
    }
    // A table that closes while asking hears nothing more.
    Table t(wire::Variant::Point);
    t.sit(1, "ravi");
    t.avatars->showPlayerAvatar();
    // Destroying the object withdraws its waiting request, so no reply can reach a callback whose
    // owner is gone. With nothing waiting, answer returns false.
    t.avatars.reset();
    EXPECT_TRUE(t.web.waiting().empty());
    EXPECT_FALSE(t.web.answer(200, reply(png({10, 10}, Qt::red))));
}

TEST(Avatars, APictureForASeatFreedMeanwhileIsDropped) {
    for (SeatState freed : {SeatState::Open, SeatState::Hidden}) {
        Table t(wire::Variant::Deal);
        t.sit(2, "ravi");
        t.avatars->showPlayerAvatar();
        // The name stays ravi, so a comparison of names would let the reply through; the state has
        // to be looked at again when it arrives.
        t.seats->states[2] = freed;
        t.web.answer(200, reply(png({10, 10}, Qt::red)));
        EXPECT_EQ(t.picturesIn(2), 0);
        EXPECT_FALSE(t.shown[2]);
    }
    Table t(wire::Variant::Deal);
    t.sit(2, "ravi");
    t.avatars->showPlayerAvatar();
    t.seats->holders[2].reset();  // this state draws no holder
    t.web.answer(200, reply(png({10, 10}, Qt::red)));
    EXPECT_FALSE(t.shown[2]);
}

TEST(Avatars, ATeardownForgetsShownSeatsWhereTheVariantSaysSo) {
    for (wire::Variant v : kVariants) {
        Table t(v);
        t.sit(1, "ravi");
        t.avatars->showPlayerAvatar();
        t.service().answer(200, reply(png({10, 10}, Qt::red)));
        t.asked();
        t.avatars->tearDown();
        t.avatars->showPlayerAvatar();
        // Deal and Pool clear their marks at teardown and ask again. Point and Tournament keep
        // them, so the same player in the same seat causes no new request. The drawn picture stays
        // in both cases.
        const bool forgets = v == wire::Variant::Deal || v == wire::Variant::Pool;
        EXPECT_EQ(t.asked().size(), forgets ? 1 : 0) << int(v);
        EXPECT_EQ(t.picturesIn(1), 1) << "the picture stays until a newer one replaces it";
    }
}

// The real view over a scripted server, asking a scripted web service.
struct ViewTable : testing::TableFixture {
    explicit ViewTable(wire::Variant v) : TableFixture(v) {
        // The fixture has already built a view on this model and display. Assigning the new one
        // directly would construct it before the old one is destroyed, leaving two alive at once.
        view.reset();
        TableViewContext context{*model, *controller, display, {}};
        // One fake stands in for both hosts, so asked() and answerAll() work alike for every
        // variant.
        context.web = &web;
        context.tournamentAvatarWeb = &web;
        view = std::make_unique<Rummy_View>(variant, context);
        display.stage().addChild(view->node());
        settle(100);  // a Deal table sets up a frame later
    }
    QStringList asked() {
        QStringList names;
        for (std::size_t i = seen; i < web.sent().size(); ++i)
            names << platform::parseJson(web.sent()[i].json)->toObject().value("PlayerName").toString();
        seen = web.sent().size();
        return names;
    }
    // Players' pictures in seat n's holder, beside whatever the artwork draws there.
    int picturesIn(int n) const {
        const platform::NodeRef holder = seat(n).child("AvtarContainer");
        int count = 0;
        for (int i = 0; i < holder.childCount(); ++i)
            count += holder.childAt(i).name() == "avatarPicture";
        return count;
    }
    void answerAll() {
        // The loop ends when answer returns false, that is, when no request is left waiting.
        while (web.answer(200, reply(png({10, 10}, Qt::red)))) {
        }
    }
    platform::FakeWebService web;
    std::size_t seen = 0;
};

TEST(AvatarsAtTheTable, EachTableInformationAsksForTheSeatsThatNeedTheirPicture) {
    for (wire::Variant v : kVariants) {
        ViewTable t(v);
        t.server(
            "TABLEDETAILS|101|6|Ruby|100|10000|1|10|50|0!TBLINFO|1:ravi:500:1:1:true|2:meena:500:1:1:true!");
        EXPECT_EQ(t.asked(), (QStringList{"ravi", "meena"})) << int(v);
        t.answerAll();
        EXPECT_EQ(t.picturesIn(1), 1);
        t.server("TBLINFO|1:ravi:500:1:1:true|2:meena:500:1:1:true!");
        // A Point table asks for every seated player at each TBLINFO, even with the pictures in
        // place. The others ask only for a seat whose picture is lacking or belongs to another
        // name, so the last message brings a request for kiran alone.
        const bool everyTime = v == wire::Variant::Point;
        EXPECT_EQ(t.asked(), (everyTime ? QStringList{"ravi", "meena"} : QStringList{})) << int(v);
        t.answerAll();
        t.server("TBLINFO|1:ravi:500:1:1:true|2:kiran:500:1:1:true!");
        EXPECT_EQ(t.asked(), (everyTime ? QStringList{"ravi", "kiran"} : QStringList{"kiran"})) << int(v);
        EXPECT_EQ(t.picturesIn(2), 0) << "meena's picture went with her";
        t.answerAll();
        // At a Point table ravi's seat has had three replies by now and must still hold a single
        // picture.
        EXPECT_EQ(t.picturesIn(1), 1) << "pictures never pile up";
        EXPECT_EQ(t.picturesIn(2), 1);
    }
}

}  // namespace
}  // namespace table::view

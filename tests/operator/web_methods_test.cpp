// The web service's answers, read the way the client reads them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>

#include "lobby/row_values.h"
#include "platform/json.h"
#include "web_methods.h"

namespace standin {
namespace {

// The address requests are said to come from; GetMyIP must give it back.
const QHostAddress kPeer(QHostAddress::LocalHost);

// No socket is involved: requests go straight to answer() as a path and a body. The cipher shares
// its keys with the web service, so the tests can decrypt what it encrypts.
struct WebMethodsTest : ::testing::Test {
    game::Accounts accounts;
    game::Games games{accounts, 7};
    wire::CipherKeys keys = wire::CipherKeys::fromSettings(platform::Settings{});
    wire::EncDec cipher{keys};
    WebMethods web{games, keys, QStringLiteral("4.2.0")};

    // For calls that must succeed, as any status but 200 fails the test. A body that does not
    // parse becomes a null value, which then reads as an empty string or an empty array. Refusals
    // are tested on web.answer() directly.
    QJsonValue ask(const QString& method, const QJsonObject& body, bool clientService = false) {
        const QString path =
            clientService ? kClientServicePath + method + kClientServiceTail : kWebApiPath + method;
        const WebAnswer a = web.answer(path, QJsonDocument(body).toJson(), kPeer);
        EXPECT_EQ(a.status, 200) << qPrintable(method);
        return platform::parseJson(a.body).value_or(QJsonValue());
    }
    // Game 16 is Pool and is asked for as its 101 kind. The three keys set here replace any of the
    // same name in the caller's filters.
    QJsonArray tableList(int gameId, const QString& money, QJsonObject filters = {}) {
        filters.insert("GameID", gameId);
        filters.insert("MoneyType", money);
        filters.insert("Is101Type", gameId == 16);
        return ask("GetRummyDataWithFilters", filters).toArray();
    }
};

TEST_F(WebMethodsTest, TheShellsCallsAreAnsweredAsItReadsThem) {
    // The version handed to the fixture's WebMethods, followed by "#Y".
    EXPECT_EQ(ask("getclientversion", {{"ClientType", "A"}, {"SkinId", 1}}).toString(), "4.2.0#Y");
    const QString ip = ask("GetMyIP", {{"ClientToken", "x"}}, true).toString();
    EXPECT_EQ(cipher.decrypt(ip), "127.0.0.1");
    // The cashier field is there and empty: the lobby then offers no cashier page.
    const QStringList details =
        cipher.decrypt(ask("GetClientDetails", {{"ClientToken", "x"}}, true).toString()).split('|');
    // Must be fatal, since details[6] is read next. split() keeps empty parts, so a text ending in
    // its sixth bar still gives seven fields.
    ASSERT_EQ(details.size(), 7);
    EXPECT_TRUE(details[6].isEmpty());
    EXPECT_EQ(ask("GetMyTable", {{"PlayerName", "nobody"}, {"SkinId", 1}}), QJsonArray());
}

TEST_F(WebMethodsTest, EachTableIsListedUnderItsOwnGameAndMoneyOnly) {
    // A multiset, because a table listed under two games or both kinds of money must count twice
    // and upset the total below; a set would hide it.
    std::multiset<QString> listed;
    for (int gameId : {12, 15, 16})
        for (const QString money : {"R", "P"})
            for (const QJsonValue row : tableList(gameId, money)) {
                // The fallback "?" is meant to match no table, so a row without a readable id ends
                // in the failed check on found.
                const QString id = platform::readText(row[QStringLiteral("Tableid")]).value_or("?");
                listed.insert(id);
                bool found = false;
                for (const game::TableRow& t : games.tables()) {
                    if (t.tableId != id) continue;
                    found = true;
                    // The row is held against the operator's own record of the table, so a list
                    // that mixes games or money fails with the table's id.
                    EXPECT_EQ(wire::linkOf(t.variant).gameId, gameId) << qPrintable(id);
                    EXPECT_EQ(t.realMoney, money == "R") << qPrintable(id);
                    if (gameId == 16) {
                        EXPECT_EQ(t.poolType, 101);
                    }
                }
                EXPECT_TRUE(found) << qPrintable(id);
                // The lobby's row reader finds what it shows.
                const lobby::TableRowValues shown = lobby::tableRowValues(row.toObject(), gameId);
                EXPECT_FALSE(shown.seats.isEmpty());
                EXPECT_FALSE(shown.first.isEmpty());
            }
    std::size_t expected = 0;
    // Each comparison adds 0 or 1. A tournament table adds 0, a Pool table adds 1 if its poolType
    // is 101 and 0 otherwise, and the remaining variants add 1, matching what the six lists above
    // ask for.
    for (const game::TableRow& t : games.tables())
        expected += t.variant != wire::Variant::Tournament &&
                    !(t.variant == wire::Variant::Pool && t.poolType != 101);
    EXPECT_EQ(listed.size(), expected);
    // Without this, an operator with no tables would pass with 0 equal to 0.
    EXPECT_GT(expected, 0u);
}

// With IsTwoPlayer false, tables for two must be left out.
TEST_F(WebMethodsTest, TheSeatFilterNarrowsTheList) {
    for (const QString money : {"R", "P"})
        for (const QJsonValue row : tableList(12, money, {{"IsTwoPlayer", false}}))
            EXPECT_NE(row[QStringLiteral("MaxPlayers")].toInt(), 2);
}

TEST_F(WebMethodsTest, AFreeTableComesWithItsMoneyType) {
    const game::TableRow t = games.tables().front();
    const QJsonArray rows =
        ask("getfreetable", {{"SkinId", "1"}, {"TableID", t.tableId}, {"GameID", 12}}).toArray();
    // The table offered need not be the one asked about, so its id is taken from the row and
    // looked up below.
    ASSERT_EQ(rows.size(), 1);
    const QString id = platform::readText(rows[0][QStringLiteral("Tableid")]).value_or(QString());
    bool found = false;
    for (const game::TableRow& other : games.tables())
        if (other.tableId == id) {
            found = true;
            EXPECT_EQ(rows[0][QStringLiteral("MoneyType")].toString(), other.realMoney ? "R" : "P");
        }
    EXPECT_TRUE(found);
    // A table that does not exist is an empty list with status 200, not an error.
    EXPECT_EQ(ask("getfreetable", {{"SkinId", "1"}, {"TableID", "no such"}, {"GameID", 12}}), QJsonArray());
}

TEST_F(WebMethodsTest, TournamentsReadAsTheLobbyReadsThemAndShowWhoJoined) {
    // Held in a local of its own, so the iterator found below stays valid while the test goes on
    // to register a player.
    const auto all = games.tournaments();
    ASSERT_FALSE(all.empty());
    const auto open =
        std::find_if(all.begin(), all.end(), [](const auto& t) { return t.status == "RegStart"; });
    ASSERT_NE(open, all.end());
    const QString id = open->tournamentId;
    // Asks the web service anew each time. The result is -1 when the tournament is not listed at
    // all, which keeps that apart from 0, listed but not joined. The id arrives as a number and is
    // printed to compare with the operator's text.
    const auto joinedFlag = [&] {
        for (const QJsonValue row :
             ask("GetTourneyLobbyData", {{"SkinId", "1"}, {"NickName", "asha"}, {"TourneyType", "A"}})
                 .toArray()) {
            const lobby::Tourney t = lobby::readTourney(row.toObject());
            if (platform::printNumber(t.TournamentId) == id) return t.Joined;
        }
        return -1.0;
    };
    EXPECT_EQ(joinedFlag(), 0);
    QString message;
    // Registers with the games directly, so the flag's change from 0 to 1 shows that the web
    // service reads the same state.
    ASSERT_TRUE(games.registerPlayer(id, "asha", &message)) << qPrintable(message);
    EXPECT_EQ(joinedFlag(), 1);

    const QJsonObject tour{{"SkinId", "1"}, {"TourId", platform::readNumber(id).value_or(0)}};
    const QJsonArray players = ask("GetRummyTourneyJoinPlayerList", tour).toArray();
    EXPECT_TRUE(std::any_of(players.begin(), players.end(),
                            [](const QJsonValue& p) { return p[QStringLiteral("PlayerName")] == "asha"; }));
    for (const char* tab : {"GetRummyTourneyStats", "GetRummyTourneyStructure", "GetTourneyPrizeList"})
        EXPECT_FALSE(ask(tab, tour).toArray().isEmpty()) << tab;
    // The structure's three texts must be text, or the lobby stops at the row.
    for (const QJsonValue row : ask("GetRummyTourneyStructure", tour).toArray())
        for (const char* key : {"Duration", "Players", "Qualifier"})
            EXPECT_TRUE(row[QLatin1String(key)].isString()) << key;
    // An id that belongs to no tournament gives an empty list, again with status 200.
    EXPECT_EQ(ask("GetRummyTourneyStats", {{"SkinId", "1"}, {"TourId", -5}}), QJsonArray());
}

TEST_F(WebMethodsTest, EveryPlayerHasAnAvatarAndAnUploadReplacesIt) {
    // Decoding is strict: by default Qt skips characters that are not base64, and a damaged answer
    // could go unnoticed. Bad text and bytes that are no picture both end as a null image.
    const auto picture = [&](const QString& name) {
        const QString text = ask("GetPlayerAvatar", {{"SkinId", 1}, {"PlayerName", name}}).toString();
        const auto bytes =
            QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return bytes ? QImage::fromData(bytes.decoded) : QImage();
    };
    EXPECT_FALSE(picture("a bot").isNull());
    // The upload is recognised by its size of 40 by 40, as JPEG is lossy and need not keep the
    // exact colour.
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "JPG");
    ask("SetPlayerAvatar",
        {{"PlayerName", "asha"}, {"SkinID", 1}, {"Avatar", QString::fromLatin1(jpeg.toBase64())}});
    EXPECT_EQ(picture("asha").size(), QSize(40, 40));
    // Text that is no picture leaves the one before.
    ask("SetPlayerAvatar", {{"PlayerName", "asha"}, {"SkinID", 1}, {"Avatar", "not a picture"}});
    // ask() also expects status 200, so the unusable upload is ignored without being reported as
    // an error.
    EXPECT_EQ(picture("asha").size(), QSize(40, 40));
}

TEST_F(WebMethodsTest, AnUnknownPathOrABodyThatIsNoObjectIsRefused) {
    // The path decides first between 404 and the rest. On a known path, "[1]" is valid JSON but no
    // object and "{" is no JSON, and both give 400.
    EXPECT_EQ(web.answer(kWebApiPath + "Nothing", "{}", kPeer).status, 404);
    EXPECT_EQ(web.answer(kWebApiPath + "GetMyTable", "[1]", kPeer).status, 400);
    EXPECT_EQ(web.answer(kWebApiPath + "GetMyTable", "{", kPeer).status, 400);
    // The thirteen methods asked for by name in these tests; adding one to the service changes
    // this number.
    EXPECT_EQ(WebMethods::paths().size(), 13);
}

}  // namespace
}  // namespace standin

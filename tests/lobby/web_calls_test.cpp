// What the lobby sends to the web service, and that any answer but a readable one leaves it as it was.
#include <gtest/gtest.h>

#include "link/cipher.h"
#include "lobby_fixture.h"

namespace {

using lobby_test::LobbyRig;
using lobby_test::tourneyRow;

const QByteArray kTables =
    R"([{"Tableid":101,"PointValue":5,"MaxPlayers":6,"PlayerCount":2,"Players":"2/6","Minlimit":100,"Maxlimit":1000,"Prize":0,"ColorCode":""},
        {"Tableid":102,"PointValue":10,"MaxPlayers":2,"PlayerCount":0,"Players":"0/2","Minlimit":100,"Maxlimit":500,"Prize":0,"ColorCode":""}])";

QJsonObject object(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// A lobby on the Tournaments tab with one tournament's details open.
void openDetails(LobbyRig& rig) {
    rig.start();
    rig.answer("GetRummyDataWithFilters", kTables);
    rig.tap("Tournaments");
    rig.answer("GetTourneyLobbyData", tourneyRow(730, "RegStart"));
    rig.tapRow(0);
}

TEST(WebCalls, EveryRequestBodyIsAsTheServiceReadsIt) {
    LobbyRig rig;
    rig.lobby->getCashierURL();
    const QJsonObject details = QJsonDocument::fromJson(rig.web.sent().back().json).object();
    EXPECT_EQ(rig.web.sent().back().path, lobby::kClientDetailsPath);
    ASSERT_EQ(details.keys(), QStringList{"ClientToken"});
    EXPECT_EQ(
        wire::EncDec(wire::CipherKeys::fromSettings(rig.settings)).decrypt(details["ClientToken"].toString()),
        rig.settings.clientIdentity);

    openDetails(rig);
    rig.tap("TStructure");
    rig.tap("TPlayers");
    rig.tap("TPrizes");
    rig.tap("BackToLobbyBtn");
    rig.tap("PointRummy");  // leaves the tournaments: Point cash again
    rig.answer("GetRummyDataWithFilters", kTables);
    rig.tapRow(1);
    rig.tap("GameMenu");
    rig.tap("myAvtar");

    struct Case {
        const char* method;
        QJsonObject body;
    } cases[] = {
        {"GetRummyDataWithFilters",
         object(R"({"IsPrivateTable":true,"IsHideFullTables":true,"Is2Deck":true,"PlayerName":"asha",
                    "IsMicroStk":true,"IsLowStk":true,"IsHighStk":true,"IsRunning":true,"IsSeating":true,
                    "MoneyType":"R","IsTwoPlayer":true,"IsMediumStk":true,"IsFull":true,"IsSixPlayer":true,
                    "Is3Deck":true,"SkinID":1,"GameID":12,"IsHideEmptyTables":false,"Is101Type":false,
                    "Is201Type":false})")},
        {"getfreetable", object(R"({"SkinId":"1","TableID":"102","GameID":12})")},
        {"GetTourneyLobbyData", object(R"({"SkinId":"1","NickName":"asha","TourneyType":"A"})")},
        {"GetRummyTourneyStats", object(R"({"SkinId":"1","TourId":730})")},
        {"GetRummyTourneyStructure", object(R"({"SkinId":"1","TourId":730})")},
        {"GetRummyTourneyJoinPlayerList", object(R"({"SkinId":"1","TourId":730})")},
        {"GetTourneyPrizeList", object(R"({"SkinId":"1","TourId":730})")},
        {"GetPlayerAvatar", object(R"({"SkinId":1,"PlayerName":"asha"})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_EQ(rig.lastBody(c.method), c.body);  // keys, values and JSON types alike
    }

    rig.tap("Avtr7");
    const QJsonObject upload = rig.lastBody("SetPlayerAvatar");
    EXPECT_EQ(upload.keys(), (QStringList{"Avatar", "PlayerName", "SkinID"}));
    EXPECT_EQ(upload["PlayerName"], QJsonValue("asha"));
    EXPECT_EQ(upload["SkinID"], QJsonValue(1));
    const QByteArray jpeg = QByteArray::fromBase64(upload["Avatar"].toString().toLatin1());
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
    // The upload's answer, whatever it holds, fetches the own avatar again.
    const int asked = rig.sentTo("GetPlayerAvatar");
    rig.answer("SetPlayerAvatar", "\"Done\"");
    EXPECT_EQ(rig.sentTo("GetPlayerAvatar"), asked + 1);
}

// Answers the service may give that the lobby cannot use: a failed status, no answer at all, a body that
// is no JSON, and JSON of the wrong kind.
const std::pair<int, QByteArray> kBadAnswers[] = {{500, "[]"}, {0, {}}, {200, "[{"}, {200, "\"x\""}};

TEST(WebCalls, UnusableAnswersLeaveTheListsAndThePopUpsAsTheyWere) {
    for (const auto& [status, body] : kBadAnswers) {
        SCOPED_TRACE(body.toStdString() + " " + std::to_string(status));
        LobbyRig rig;
        rig.start();
        rig.answer("GetRummyDataWithFilters", kTables);
        // What the loading sign stood for came to nothing: the sign goes, and the player is told.
        rig.tap("DealRummy");
        rig.answer("GetRummyDataWithFilters", body, status);
        EXPECT_EQ(rig.lobby->list()->rowCount(), 2);
        EXPECT_FALSE(rig.lobby->loadingShown());
        EXPECT_EQ(rig.text("MaxTablesOpenPopUp/msg_txt"),
                  "The list could not be loaded. Please try again in a moment.");
        ASSERT_TRUE(rig.tap("btnCloseMaxTables"));

        rig.tap("PointRummy");
        rig.answer("GetRummyDataWithFilters", kTables);
        rig.tapRow(0);
        rig.answer("getfreetable", body, status);
        EXPECT_TRUE(rig.games.empty());
        EXPECT_TRUE(rig.lobby->openTableArray().empty());
        EXPECT_FALSE(rig.lobby->loadingShown());
        EXPECT_EQ(rig.text("MaxTablesOpenPopUp/msg_txt"),
                  "The table could not be opened. Please try again in a moment.");
        ASSERT_TRUE(rig.tap("btnCloseMaxTables"));

        rig.tap("Tournaments");
        rig.answer("GetTourneyLobbyData", tourneyRow(730, "RegStart"));
        rig.lobby->RefreshLobby();
        rig.answer("GetTourneyLobbyData", body, status);
        if (status == 200 && body.startsWith('"')) {
            // Readable JSON holding no rows is a list with nothing in it.
            EXPECT_EQ(rig.text("row0/emptyText"), "No Tournament Found");
            continue;
        }
        EXPECT_EQ(rig.text("row0/name"), "Cup 730");

        rig.tapRow(0);
        rig.answer("GetRummyTourneyStats", R"([{"ColumnName":"Entry","ColumnData":"Free"}])");
        rig.tap("TPrizes");
        rig.answer("GetTourneyPrizeList", body, status);
        ASSERT_NE(rig.lobby->tabList(), nullptr);
        EXPECT_EQ(rig.lobby->tabList()->rowCount(), 1);
        EXPECT_EQ(rig.text("line0/f1"), "Entry");

        rig.tap("BackToLobbyBtn");
        rig.tap("GameMenu");
        rig.tap("myAvtar");
        rig.answer("GetPlayerAvatar", body, status);
        EXPECT_FALSE(rig.display.find("ownAvatarPicture"));
        rig.tap("Avtr3");
        const int asked = rig.sentTo("GetPlayerAvatar");
        rig.answer("SetPlayerAvatar", body, status);
        EXPECT_EQ(rig.sentTo("GetPlayerAvatar"), status == 200 && body == "\"x\"" ? asked + 1 : asked);

        rig.lobby->getCashierURL();
        rig.web.answer(lobby::kClientDetailsPath, status, body);
        rig.settle();
        EXPECT_TRUE(rig.lobby->cashURL().isEmpty());
    }
}

TEST(WebCalls, OnlyTheNewestRequestOfAKindIsAnswered) {
    LobbyRig rig;
    rig.start();
    rig.answer("GetRummyDataWithFilters", kTables);
    // Two row taps: only the second row's table may open.
    rig.tapRow(0);
    rig.tapRow(1);
    EXPECT_EQ(rig.web.waiting(), std::vector<QString>{lobby::kWebApiPath + "getfreetable"});
    rig.answer("getfreetable", R"([{"Tableid":102,"MoneyType":"R"}])");
    ASSERT_EQ(rig.games.size(), 1u);
    EXPECT_EQ(rig.games[0].TableId, 102);

    // A tournament list asked for before the player went back to the tables is dropped.
    rig.tap("Tournaments");
    rig.tap("CashGames");
    EXPECT_FALSE(rig.answer("GetTourneyLobbyData", tourneyRow(730, "Run")));
    rig.answer("GetRummyDataWithFilters", kTables);
    EXPECT_EQ(rig.text("row0/col1"), "5");

    // A details tab left before its answer does not fill the tab now chosen.
    rig.tap("Tournaments");
    rig.answer("GetTourneyLobbyData", tourneyRow(730, "Run"));
    rig.tapRow(0);
    rig.tap("TPlayers");
    EXPECT_FALSE(rig.answer("GetRummyTourneyStats", R"([{"ColumnName":"Entry","ColumnData":"Free"}])"));
    rig.answer("GetRummyTourneyJoinPlayerList", R"([{"Position":1,"PlayerName":"ravi","Status":"Joined"}])");
    EXPECT_EQ(rig.text("line0/f2"), "ravi");
}

}  // namespace

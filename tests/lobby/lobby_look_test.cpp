// The lobby as a player sees it, with short and long lists; pictures are written where RUMMY_SHOTS
// names a folder.
#include <gtest/gtest.h>

#include <QImage>

#include "lobby_fixture.h"

namespace {

using lobby_test::LobbyRig;

QByteArray pointRows(int count) {
    QByteArray rows = "[";
    for (int i = 0; i < count; ++i) {
        if (i) rows += ',';
        rows += QStringLiteral(
                    R"({"Tableid":%1,"PointValue":%2,"MaxPlayers":6,"PlayerCount":%3,"Players":"%3/6",)"
                    R"("Minlimit":100,"Maxlimit":%4,"Prize":0,"ColorCode":""})")
                    .arg(100 + i)
                    .arg(i % 3 == 0 ? 5 : 25)
                    .arg(i % 7)
                    .arg(1000 * (i + 1))
                    .toUtf8();
    }
    return rows + "]";
}

void shoot(LobbyRig& rig, const char* name) {
    rig.frames(30);
    const QImage shot = rig.display.grab();
    EXPECT_FALSE(shot.isNull());
    if (!qEnvironmentVariableIsEmpty("RUMMY_SHOTS"))
        shot.save(qEnvironmentVariable("RUMMY_SHOTS") +
                  QStringLiteral("/lobby-%1.png").arg(QLatin1String(name)));
}

TEST(LobbyLook, EmptyShortAndLongLists) {
    for (int count : {0, 2, 40}) {
        LobbyRig rig;
        rig.display.resize({540, 960});
        rig.start("a_rather_long_player_name");
        ASSERT_TRUE(rig.answer("GetRummyDataWithFilters", pointRows(count)));
        EXPECT_EQ(rig.lobby->list()->rowCount(), count);
        shoot(rig, count == 0 ? "empty" : count == 2 ? "short" : "long");
    }
}

}  // namespace

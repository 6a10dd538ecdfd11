// The avatar pop-up and the cashier page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "link/cipher.h"
#include "lobby_fixture.h"
#include "platform/picture.h"

namespace {

using lobby_test::LobbyRig;

QByteArray pictureReply(QColor colour) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return '"' + png.toBase64() + '"';
}

TEST(Avatar, EachOpeningFetchesTheOwnAvatarAndTheNewestReplacesTheOneBefore) {
    LobbyRig rig;
    rig.start();
    rig.tap("GameMenu");
    rig.tap("myAvtar");
    EXPECT_EQ(rig.text("AvtrUserName"), "asha");
    EXPECT_FALSE(rig.display.find("MenuPopUp"));
    rig.answer("GetPlayerAvatar", pictureReply(Qt::red));
    rig.tap("btnCloseAvtr");
    EXPECT_FALSE(rig.display.find("MyAvtarPopUp"));
    rig.tap("GameMenu");
    rig.tap("myAvtar");
    EXPECT_EQ(rig.sentTo("GetPlayerAvatar"), 2);
    rig.answer("GetPlayerAvatar", pictureReply(Qt::transparent));
    const platform::NodeRef place = rig.display.find("ownAvatar");
    ASSERT_EQ(place.childCount(), 1);
    // Transparent parts show white.
    const QImage shot = rig.display.grab();
    const QPointF centre = rig.display.stageToWindow(place.stageBounds().center());
    EXPECT_EQ(shot.pixelColor(centre.toPoint()), QColor(Qt::white));
}

// The player's own picture is read within the bound the seats read it with: a reply past it is stopped
// and passed over, even one whose JSON holds a good picture.
TEST(Avatar, AnOwnAvatarReplyPastTheSeatsBoundIsNotShown) {
    const QByteArray picture = pictureReply(Qt::red);
    const struct {
        qint64 size;
        bool shown;
    } cases[] = {{platform::kMaxAvatarReply, true}, {platform::kMaxAvatarReply + 1, false}};
    for (const auto& c : cases) {
        LobbyRig rig;
        rig.start();
        rig.tap("GameMenu");
        rig.tap("myAvtar");
        // Blanks after the text are still JSON: only the reply's length differs.
        ASSERT_TRUE(rig.answer("GetPlayerAvatar", picture + QByteArray(c.size - picture.size(), ' ')));
        EXPECT_EQ(rig.display.find("ownAvatarPicture").valid(), c.shown) << c.size;
    }
}

TEST(Avatar, APictureTapMarksItAndUploadsItWithoutTheMark) {
    LobbyRig rig;
    rig.display.resize({540, 960});
    rig.start();
    rig.tap("GameMenu");
    rig.tap("myAvtar");
    const auto upload = [&rig](const char* picture) {
        rig.tap(picture);
        return rig.lastBody("SetPlayerAvatar")["Avatar"].toString();
    };
    // Avtr1 carries the mark at the start; its picture is the same once the mark has moved away.
    const QString marked = upload("Avtr1");
    EXPECT_EQ(rig.display.find("AvtarSelectorMC").state(), 1);
    const QString other = upload("Avtr7");
    EXPECT_EQ(rig.display.find("AvtarSelectorMC").state(), 7);
    EXPECT_NE(other, marked);
    EXPECT_EQ(upload("Avtr1"), marked);
    const int uploads = rig.sentTo("SetPlayerAvatar");
    rig.tap("BtnChangeAvtar");
    rig.tap("AvtrUserName");
    EXPECT_EQ(rig.sentTo("SetPlayerAvatar"), uploads);
    EXPECT_EQ(rig.display.find("AvtarSelectorMC").state(), 1);
}

// The uploaded JPEG is the picture as the pop-up draws it at rest, at its own size on white: not the
// button under the finger, dimmed and sunk, on the pop-up's dark panel.
TEST(Avatar, ATappedPictureIsUploadedAsItselfOnWhite) {
    LobbyRig rig;
    rig.display.resize({1080, 1920});
    rig.start();
    rig.tap("GameMenu");
    rig.tap("myAvtar");
    rig.tap("Avtr7");
    const QByteArray jpeg =
        QByteArray::fromBase64(rig.lastBody("SetPlayerAvatar")["Avatar"].toString().toLatin1());
    const QImage sent = QImage::fromData(jpeg, "JPEG");
    ASSERT_EQ(sent.size(), QSize(140, 140));
    // Outside its round ground the picture is white.
    for (const QPoint corner : {QPoint(1, 1), QPoint(138, 1), QPoint(1, 138), QPoint(138, 138)}) {
        const QColor c = sent.pixelColor(corner);
        EXPECT_GT(std::min({c.red(), c.green(), c.blue()}), 240) << corner.x() << "," << corner.y();
    }
    // Within it, what the window shows of the picture on the button at rest, clear of the mark over its
    // corner. In the button the picture
    // stands 8 units into the face, which lies 2 below the button's top.
    const QImage shot = rig.display.grab();
    const QPointF origin = rig.display.stageToWindow(rig.display.find("Avtr7").stageBounds().topLeft());
    const QPoint at = (origin + QPointF(8, 10)).toPoint();
    double difference = 0;
    int pixels = 0;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < 140; ++x) {
            if (std::hypot(x - 69.5, y - 69.5) > 45) continue;  // clear of the mark
            const QColor a = sent.pixelColor(x, y), b = shot.pixelColor(at + QPoint(x, y));
            difference +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            ++pixels;
        }
    }
    EXPECT_LT(difference / pixels / 3, 6);
}

struct Cashier : ::testing::Test {
    LobbyRig rig;
    wire::EncDec cipher{wire::CipherKeys::fromSettings(rig.settings)};
    void SetUp() override { rig.start(); }
    void details(const QString& plain) {
        rig.lobby->getCashierURL();
        rig.web.answer(lobby::kClientDetailsPath, 200, '"' + cipher.encrypt(plain).toLatin1() + '"');
        rig.settle();
    }
    void openFromMenu() {
        rig.tap("GameMenu");
        rig.tap("myAccount");
    }
};

TEST_F(Cashier, EachOpeningCarriesANewEncipheredSession) {
    openFromMenu();
    EXPECT_TRUE(rig.opened.empty());  // the address is not known yet
    details("1|2|3|4|5|6|https://pay.example/cashier.aspx|8");
    EXPECT_EQ(rig.lobby->cashURL(), "https://pay.example/cashier.aspx?sid=");
    openFromMenu();
    openFromMenu();
    ASSERT_EQ(rig.opened.size(), 2u);
    QStringList numbers;
    for (const QUrl& url : rig.opened) {
        const QString text = url.toString();
        ASSERT_TRUE(text.startsWith("https://pay.example/cashier.aspx?sid=")) << text.toStdString();
        const QStringList plain = cipher.decrypt(text.section("?sid=", 1)).split('|');
        ASSERT_EQ(plain.size(), 3);
        EXPECT_EQ(plain[0], "asha");
        EXPECT_EQ(plain[1], "1");
        const int n = plain[2].toInt();
        EXPECT_TRUE(n >= 11111 && n <= 99999) << n;
        numbers << plain[2];
    }
    EXPECT_NE(numbers[0], numbers[1]);
}

TEST_F(Cashier, OnlyAWebAddressIsEverOpened) {
    for (const char* plain : {"1|2|3|4|5|6|", "1|2|3|4|5|6|javascript:alert(1)",
                              "1|2|3|4|5|6|file:///etc/hosts", "1|2|3|4|5|https://pay.example/short"}) {
        SCOPED_TRACE(plain);
        details(plain);
        openFromMenu();
        EXPECT_TRUE(rig.opened.empty());
    }
}

}  // namespace

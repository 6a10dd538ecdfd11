/*
 * Checks how the settings file is loaded: keys left out fall back to defaults, a bad file is
 * refused with a one-line message, and written settings load again unchanged. Each test writes a
 * real file into a temporary folder and passes its path to loadSettings, which gives back either
 * settings or nothing and an error text.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace platform {
namespace {

struct SettingsFile : ::testing::Test {
    QTemporaryDir dir;
    // The same file name is used each time, so Truncate matters: a shorter text would otherwise
    // keep the tail of the one before. The file is closed on return, before the loader opens it.
    QString write(const QByteArray& text) {
        const QString path = dir.filePath("settings.json");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return path;
    }
};

TEST_F(SettingsFile, KeysLeftOutKeepTheirDefaults) {
    QString error;
    const auto s = loadSettings(
        write(R"({"lobbyHost": "lobby.example", "poolPort": 20063, "fullScreen": true})"), &error);
    ASSERT_TRUE(s) << error.toStdString();
    EXPECT_EQ(s->lobbyHost, "lobby.example");
    EXPECT_EQ(s->poolPort, 20063);
    EXPECT_TRUE(s->fullScreen);
    // From here on the keys are ones the file does not mention.
    EXPECT_EQ(s->gameHost, "localhost");
    EXPECT_EQ(s->lobbyPort, 10060);
    EXPECT_EQ(s->initVector.size(), 16);
}

TEST_F(SettingsFile, ABadFileIsRefusedWithOneLineNamingTheProblem) {
    struct Case {
        QByteArray text;
        QString mentions;
    } cases[] = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"lobbyHots": "x"})", "lobbyHots"},
        {R"({"lobbyPort": "10060"})", "lobbyPort\" has the wrong type"},
        {R"({"lobbyPort": 10060.5})", "lobbyPort\" must be a whole number"},
        {R"({"poolPort": 99999})", "poolPort\" is out of range (a port is 1 to 65535)"},
        {R"({"lobbyPort": 0})", "lobbyPort\" is out of range"},
        {R"({"lobbyPort": 1e12})", "lobbyPort\" is out of range"},  // beyond any port, and any int
        {R"({"caFile": "DIR/nowhere.pem"})", "caFile\" names DIR/nowhere.pem, which cannot be read"},
        {R"({"caFile": "DIR/settings.json"})", "caFile\" names DIR/settings.json, which holds no PEM"},
        {R"({"fullScreen": 1})", "fullScreen"},
        {R"({"initVector": "short"})", "initVector"},
    };
    for (const Case& c : cases) {
        // DIR stands for the folder of the file, whose path the table cannot know.
        const QByteArray text = QByteArray(c.text).replace("DIR", dir.path().toUtf8());
        // Fresh for each case, so a message left by the case before cannot satisfy the checks.
        QString error;
        EXPECT_FALSE(loadSettings(write(text), &error)) << text.toStdString();
        // DIR is replaced here too. The case naming DIR/settings.json points at the very file just
        // written, which exists and can be read but holds no certificate.
        EXPECT_TRUE(error.contains(QString(c.mentions).replace("DIR", dir.path()))) << error.toStdString();
        EXPECT_FALSE(error.contains('\n'));
    }
    QString error;
    // A file that does not exist is refused the same way, with its name in the message.
    EXPECT_FALSE(loadSettings(dir.filePath("missing.json"), &error));
    EXPECT_TRUE(error.contains("missing.json"));
}

TEST_F(SettingsFile, WrittenSettingsReadBackTheSame) {
    Settings s;
    s.webHost = "127.0.0.1:8443";
    s.dealPort = 30001;
    QString error;
    // The loader refuses keys it does not know, as with "lobbyHots" above, so this also shows that
    // settingsToJson writes names and types the loader accepts.
    const auto back = loadSettings(write(settingsToJson(s)), &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->webHost, "127.0.0.1:8443");
    EXPECT_EQ(back->dealPort, 30001);
}

}  // namespace
}  // namespace platform

#include "platform/sound.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <vector>

#include "services/wait.h"

namespace platform {
namespace {

// A tenth of a second of a quiet tone: 8 kHz, 16-bit mono PCM.
QByteArray shortWav() {
    constexpr int kRate = 8000;
    constexpr int kSamples = kRate / 10;
    QByteArray data(kSamples * 2, '\0');
    for (int i = 0; i < kSamples; ++i)
        qToLittleEndian<qint16>(qint16((i % 20 < 10) ? 800 : -800), data.data() + 2 * i);
    QByteArray wav("RIFF");
    auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    u32(36 + data.size());
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(data.size());
    return wav + data;
}

std::vector<QString>* warnings = nullptr;
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (warnings && type != QtDebugMsg && type != QtInfoMsg) warnings->push_back(text);
}

TEST(Sounds, PlayStopAndMuteWorkQuietlyWithOrWithoutADevice) {
    QTemporaryDir dir;
    QFile file(dir.filePath("deal.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shortWav());
    file.close();

    std::vector<QString> heard;
    warnings = &heard;
    const QtMessageHandler old = qInstallMessageHandler(collect);
    {
        SoundPlayer lobby(dir.path());
        SoundPlayer table(dir.path());
        table.setMuted(true);
        EXPECT_TRUE(table.muted());
        for (int i = 0; i < 3; ++i) {
            lobby.play("deal");
            table.play("deal");
        }
        testing_support::spin(50);
        SoundPlayer::stopAll();
        lobby.play("deal");
        lobby.stop();
        table.setMuted(false);
        table.play("deal");
        testing_support::spin(200);
    }
    qInstallMessageHandler(old);
    warnings = nullptr;
    EXPECT_TRUE(heard.empty()) << heard.front().toStdString();
}

// Voices that keep a log in place of a sound device: a voice plays until the test ends it.
struct VoiceLog {
    struct Voice final : SoundVoice {
        explicit Voice(QString p) : path(std::move(p)) {}
        void play() override {
            on = true;
            ++plays;
        }
        void stop() override { on = false; }
        bool playing() const override { return on; }
        QString path;
        bool on = false;
        int plays = 0;
    };
    std::vector<Voice*> voices;
    SoundVoiceMaker maker() {
        return [this](const QString& path) -> std::unique_ptr<SoundVoice> {
            if (path.contains("missing")) return nullptr;
            auto voice = std::make_unique<Voice>(path);
            voices.push_back(voice.get());
            return voice;
        };
    }
    int playing() const {
        return static_cast<int>(std::count_if(voices.begin(), voices.end(), [](Voice* v) { return v->on; }));
    }
};

// The own discard's sound and the server's echo of it a moment later are both heard to their ends.
TEST(Sounds, ASoundPlayedAgainWhileItPlaysIsHeardTwiceOverItself) {
    VoiceLog log;
    SoundPlayer table("/sounds", log.maker());
    table.play("cardThrown");
    table.play("cardThrown");
    ASSERT_EQ(log.voices.size(), 2u);
    EXPECT_EQ(log.playing(), 2);
    EXPECT_EQ(log.voices[0]->plays, 1);  // the first was neither stopped nor started again
    EXPECT_EQ(log.voices[1]->path, "/sounds/cardThrown.wav");
    // A voice that has finished serves the next playback.
    log.voices[0]->on = false;
    table.play("cardThrown");
    EXPECT_EQ(log.voices.size(), 2u);
    EXPECT_EQ(log.voices[0]->plays, 2);
    EXPECT_EQ(log.playing(), 2);
    // A sound that cannot be heard is not asked for again.
    table.play("missing");
    table.play("missing");
    EXPECT_EQ(log.voices.size(), 2u);
}

TEST(Sounds, OneStopSilencesEveryVoiceOfEveryPlayerAndMutingOnlyItsOwn) {
    VoiceLog log;
    SoundPlayer lobby("/sounds", log.maker());
    SoundPlayer table("/sounds", log.maker());
    lobby.play("lobbyButton");
    table.play("turn");
    table.play("turn");
    lobby.setMuted(true);
    EXPECT_EQ(log.playing(), 2);
    lobby.play("lobbyButton");
    EXPECT_EQ(log.voices.size(), 3u);
    lobby.setMuted(false);
    lobby.play("lobbyButton");
    SoundPlayer::stopAll();
    EXPECT_EQ(log.playing(), 0);
    table.play("turn");  // the next sound plays as usual
    EXPECT_EQ(log.playing(), 1);
}

}  // namespace
}  // namespace platform

#include "platform/sound.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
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

}  // namespace
}  // namespace platform

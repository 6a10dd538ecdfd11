#include "platform/sound.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <algorithm>
#include <vector>

namespace platform {
namespace {

std::vector<SoundPlayer*>& players() {
    static std::vector<SoundPlayer*> all;
    return all;
}

}  // namespace

SoundPlayer::SoundPlayer(QString folder) : folder_(std::move(folder)) {
    players().push_back(this);
}

SoundPlayer::~SoundPlayer() {
    std::erase(players(), this);
}

bool SoundPlayer::haveDevice() {
    // Without a device a sound effect would complain on every play, and the first look for one
    // complains too: we look once, with the sound system's messages held back, and stay quiet after.
    static const bool have = [] {
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        const bool found = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(previous);
        return found;
    }();
    return have;
}

void SoundPlayer::play(const QString& name) {
    if (muted_ || !haveDevice()) return;
    const auto [it, added] = effects_.try_emplace(name);
    if (added) {
        const QString path = folder_ + QLatin1Char('/') + name + QStringLiteral(".wav");
        // An unknown name is said once, not on every play.
        if (!QFile::exists(path)) {
            qWarning("sound: no file %s", qPrintable(path));
            return;
        }
        it->second = std::make_unique<QSoundEffect>();
        it->second->setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                                : QUrl::fromLocalFile(path));
    }
    QSoundEffect* effect = it->second.get();
    if (!effect) return;
    effect->stop();
    // A sound not yet loaded starts once it is.
    effect->play();
}

void SoundPlayer::stop() {
    for (auto& [name, effect] : effects_)
        if (effect) effect->stop();
}

void SoundPlayer::setMuted(bool muted) {
    muted_ = muted;
    if (muted_) stop();
}

void SoundPlayer::stopAll() {
    for (SoundPlayer* player : players())
        player->stop();
}

}  // namespace platform

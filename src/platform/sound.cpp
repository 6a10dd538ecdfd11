/*
 * Plays named WAV files through a pool of voices per name. A play reuses the first voice of that
 * name that is not playing and asks the voice maker for another when all are busy, so a pool grows
 * to the most playbacks that ever overlapped and does not shrink. Players enter themselves in one
 * list shared by the process, through which stopAll reaches them; it has no lock, so players must
 * be made, destroyed and stopped on one thread.
 */
#include "platform/sound.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <algorithm>

namespace platform {
namespace {

// Built on first use, inside the first player's constructor, so it outlives even a player of
// static lifetime, whose destructor still needs it.
std::vector<SoundPlayer*>& players() {
    static std::vector<SoundPlayer*> all;
    return all;
}

class EffectVoice final : public SoundVoice {
  public:
    explicit EffectVoice(const QString& path) {
        // QFile reads ":/a.wav" as a resource, but the effect takes a URL, so that path becomes
        // "qrc:/a.wav".
        effect_.setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                            : QUrl::fromLocalFile(path));
    }
    void play() override { effect_.play(); }
    void stop() override { effect_.stop(); }
    bool playing() const override { return effect_.isPlaying(); }

  private:
    QSoundEffect effect_;
};

}  // namespace

SoundVoiceMaker deviceVoices() {
    return [](const QString& path) -> std::unique_ptr<SoundVoice> {
        if (!SoundPlayer::haveDevice()) return nullptr;
        if (!QFile::exists(path)) {
            qWarning("sound: no file %s", qPrintable(path));
            return nullptr;
        }
        return std::make_unique<EffectVoice>(path);
    };
}

SoundPlayer::SoundPlayer(QString folder, SoundVoiceMaker voices)
    : folder_(std::move(folder)), makeVoice_(std::move(voices)) {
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
        // The handler is process-wide, so it goes back as soon as the query is done.
        qInstallMessageHandler(previous);
        return found;
    }();
    return have;
}

void SoundPlayer::play(const QString& name) {
    if (muted_ || unheard_.contains(name)) return;
    std::vector<std::unique_ptr<SoundVoice>>& voices = voices_[name];
    const auto idle = std::find_if(voices.begin(), voices.end(), [](const auto& v) { return !v->playing(); });
    if (idle != voices.end()) {
        (*idle)->play();
        return;
    }
    std::unique_ptr<SoundVoice> voice =
        makeVoice_(folder_ + QLatin1Char('/') + name + QStringLiteral(".wav"));
    // A name that cannot be heard is said once, not on every play.
    if (!voice) {
        // With voices already in the pool the name has been heard, so a failed extra voice costs
        // only this playback.
        if (voices.empty()) unheard_.insert(name);
        return;
    }
    voice->play();
    voices.push_back(std::move(voice));
}

void SoundPlayer::stop() {
    for (auto& [name, voices] : voices_)
        for (auto& voice : voices)
            voice->stop();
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

/*
 * Turns a table's four cues into playback in two steps. InitSound builds a name for each cue and
 * keeps those the output has; after that a cue plays only if its name was kept and the switch is
 * on, so all are silent until InitSound has run. The default output maps a name back to its
 * recording by prefix alone.
 */
#include "table/core/play_sound.h"

#include <QFile>
#include <optional>

#include "platform/sound.h"

namespace table {
namespace {

// The order must match both kRecordings and the Sound enum, since one index is used for all three.
constexpr const char* kPrefixes[] = {"NewWin", "CardThrown", "takeCardSnd", "declareSnd"};

// Every variant names its four sounds after itself; all of them play the application's one recording of
// each: the name's prefix chooses it.
constexpr const char* kRecordings[] = {"win", "cardThrown", "cardTaken", "turn"};

std::optional<QString> recordingOf(const QString& name) {
    for (int i = 0; i < 4; ++i) {
        if (name.startsWith(QLatin1String(kPrefixes[i]))) return QString::fromLatin1(kRecordings[i]);
    }
    return std::nullopt;
}

class PlatformSounds final : public SoundOutput {
  public:
    bool has(const QString& name) const override {
        const auto file = recordingOf(name);
        return file && QFile::exists(QStringLiteral(":/sounds/") + *file + QStringLiteral(".wav"));
    }
    void play(const QString& name) override {
        if (const auto file = recordingOf(name)) player_.play(*file);
    }
    void stopAll() override { platform::SoundPlayer::stopAll(); }

  private:
    platform::SoundPlayer player_;
};

}  // namespace

std::unique_ptr<SoundOutput> platformSounds() {
    return std::make_unique<PlatformSounds>();
}

Rummy_PlaySound::Rummy_PlaySound(const TableVariant& variant, std::unique_ptr<SoundOutput> output)
    : variant_(variant), output_(output ? std::move(output) : platformSounds()) {}

void Rummy_PlaySound::InitSound(int GmID) {
    if (GmID > 0) gameId_ = GmID;
    // Without a fixed suffix, "1" goes before the game id: the default 12 gives "NewWin112", which
    // plays the recording "win".
    const QString suffix = variant_.soundSuffix ? QString::fromLatin1(variant_.soundSuffix)
                                                : QStringLiteral("1") + QString::number(gameId_);
    // Cleared first, so that a repeated load that stops early keeps no names from the one before.
    loaded_ = {};
    for (int i = 0; i < kSounds; ++i) {
        const QString name = QString::fromLatin1(kPrefixes[i]) + suffix;
        if (!output_->has(name)) return;
        loaded_[i] = name;
    }
}

void Rummy_PlaySound::play(Sound sound) {
    if (isSND && loaded_[sound]) output_->play(*loaded_[sound]);
}

}  // namespace table

#pragma once
// Short sounds by name. Each player (the lobby, a table) has its own mute flag; one call stops every
// sound of every player. A sound played again while it still plays is heard twice, over itself: each
// playback has a voice of its own, and a voice that has finished serves the next one. On a machine with
// no sound device all of it works, and is silent.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace platform {

// One playback of one recording at a time.
class SoundVoice {
  public:
    virtual ~SoundVoice() = default;
    // From the beginning; a recording not yet loaded starts once it is.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};

// A voice for the WAV file at `path`, or none where it cannot be heard (no file, no device).
using SoundVoiceMaker = std::function<std::unique_ptr<SoundVoice>(const QString& path)>;

// The machine's voices: its sound device, if it has one.
SoundVoiceMaker deviceVoices();

class SoundPlayer {
  public:
    // A name plays the WAV file <folder>/<name>.wav; a folder starting with ":" is a Qt resource path.
    explicit SoundPlayer(QString folder = QStringLiteral(":/sounds"),
                         SoundVoiceMaker voices = deviceVoices());
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts one more playback of the sound from its beginning, leaving those under way as they are;
    // nothing while muted or where the sound cannot be heard.
    void play(const QString& name);
    // Stops this player's sounds.
    void stop();
    // Muting also stops what is playing.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    // Stops every sound of every player.
    static void stopAll();
    // Whether the machine has a device to play on (looked up once).
    static bool haveDevice();

  private:
    QString folder_;
    SoundVoiceMaker makeVoice_;
    bool muted_ = false;
    std::map<QString, std::vector<std::unique_ptr<SoundVoice>>> voices_;
    // Names that gave no voice: they are not tried again.
    std::set<QString> unheard_;
};

}  // namespace platform

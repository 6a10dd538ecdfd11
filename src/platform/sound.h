#pragma once
// Short sounds by name. Each player (the lobby, a table) has its own mute flag; one call stops every
// sound of every player. On a machine with no sound device all of it works, and is silent.

#include <QString>
#include <map>
#include <memory>

class QSoundEffect;

namespace platform {

class SoundPlayer {
  public:
    // A name plays the WAV file <folder>/<name>.wav; a folder starting with ":" is a Qt resource path.
    explicit SoundPlayer(QString folder = QStringLiteral(":/sounds"));
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the sound from its beginning; nothing while muted or without a sound device.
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
    bool muted_ = false;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace platform

#pragma once
// The four sounds of one table: a win, a card taken, the turn and declaration cue, a card thrown. The
// table's own switch silences only this table; stopping cuts every sound the application is playing.

#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "table/core/variant.h"

namespace table {

// What the table sounds need of the machine: whether an asset exists, one playback of it, and the
// application-wide stop.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    virtual bool has(const QString& name) const = 0;
    virtual void play(const QString& name) = 0;
    virtual void stopAll() = 0;
};

// The application's sound assets through the platform's players.
std::unique_ptr<SoundOutput> platformSounds();

class Rummy_PlaySound {
  public:
    // The game id that names a Point table's assets until loading is given another.
    static constexpr int kDefaultGameId = 12;

    Rummy_PlaySound(const TableVariant& variant, std::unique_ptr<SoundOutput> output);

    // This table's switch; only the model sets it.
    bool isSND = true;

    // Looks the four assets up in order; the first one missing leaves it and those after it silent.
    void InitSound(int GmID);
    void newWinSound() { play(Win); }
    void newtakeCardSound() { play(TakeCard); }
    void newdeclareSound() { play(Declare); }
    void newCardThrownSound() { play(CardThrown); }
    // Stops every sound the application is playing; the switch stays as it is.
    void StopAll() { output_->stopAll(); }

  private:
    // In loading order.
    enum Sound { Win, CardThrown, TakeCard, Declare, kSounds };
    void play(Sound sound);

    const TableVariant& variant_;
    std::unique_ptr<SoundOutput> output_;
    int gameId_ = kDefaultGameId;
    std::array<std::optional<QString>, kSounds> loaded_;
};

}  // namespace table

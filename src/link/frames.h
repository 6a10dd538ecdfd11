#pragma once
// Frames on both server connections: the Base64 cipher text of one plain text followed by "#". Inside
// the plain text the lobby writes lines of TAB-separated fields and the game server "|"-separated fields
// ended by "!".

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace wire {

inline constexpr char kFrameEnd = '#';

enum class Form { Lobby, Game };

// Collects the byte stream of one connection and hands out whole frame bodies. A partial frame waits
// for its end mark, however the stream was split.
class FrameReader {
  public:
    // Adds a received chunk; returns the bodies of the frames it completes, in order. Empty frames
    // ("##") yield nothing.
    std::vector<QByteArray> feed(const QByteArray& chunk);
    // Forgets a partial frame, as at every new connection.
    void clear() { carry_.clear(); }
    const QByteArray& carry() const { return carry_; }

  private:
    QByteArray carry_;
};

// The bytes of one frame holding `cipherText`.
QByteArray frameOf(const QString& cipherText);

// Splits a deciphered text into commands and each command into fields. The piece after the last end
// mark is kept as a command of one empty field; readers know no empty word and pass over it.
std::vector<QStringList> splitCommands(Form form, const QString& plain);

}  // namespace wire

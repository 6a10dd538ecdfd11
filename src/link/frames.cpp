/*
 * Cuts the received byte stream into frame bodies and deciphered texts into commands, and adds the
 * end mark to outgoing frames.
 */
#include "link/frames.h"

namespace wire {

std::vector<QByteArray> FrameReader::feed(const QByteArray& chunk) {
    std::vector<QByteArray> bodies;
    const qsizetype lastEnd = chunk.lastIndexOf(kFrameEnd);
    if (lastEnd < 0) {
        carry_.append(chunk);
        return bodies;
    }
    // With "ab" carried over, the chunk "c##d#e" gives the bodies "abc" and "d" and leaves "e" to
    // wait.
    QByteArray complete = carry_ + chunk.left(lastEnd + 1);
    carry_ = chunk.mid(lastEnd + 1);
    qsizetype start = 0;
    for (qsizetype at = complete.indexOf(kFrameEnd); at >= 0; at = complete.indexOf(kFrameEnd, start)) {
        if (at > start) bodies.push_back(complete.mid(start, at - start));
        start = at + 1;
    }
    return bodies;
}

QByteArray frameOf(const QString& cipherText) {
    return cipherText.toUtf8() + kFrameEnd;
}

// The game text "A|1!B!" gives the commands [A, 1], [B] and one with a single empty field.
std::vector<QStringList> splitCommands(Form form, const QString& plain) {
    const QChar end = form == Form::Lobby ? QChar('\n') : QChar('!');
    const QChar sep = form == Form::Lobby ? QChar('\t') : QChar('|');
    std::vector<QStringList> commands;
    for (const QString& command : plain.split(end))
        commands.push_back(command.split(sep));
    return commands;
}

}  // namespace wire

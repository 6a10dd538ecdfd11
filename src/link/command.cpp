/*
 * Builds command texts for either server form and reads single fields back. Both builders end in
 * the same join, which checks nothing, so each must deal with separators in the word and the
 * fields first: one refuses them, the other blanks them out.
 */
#include "link/command.h"

#include "platform/json.h"

#include <cmath>
#include <limits>

namespace wire {
namespace {

QString separators(Form form) {
    return form == Form::Lobby ? QStringLiteral("\t\n") : QStringLiteral("|!");
}

QString join(Form form, const QString& word, const QStringList& fields) {
    const QChar sep = form == Form::Lobby ? QChar('\t') : QChar('|');
    const QChar end = form == Form::Lobby ? QChar('\n') : QChar('!');
    QString out = word;
    for (const QString& f : fields)
        out += sep + f;
    return out + end;
}

}  // namespace

// Both the field separator and the end mark of the form count, while those of the other form pass:
// "a|b" fits a lobby command but not a game one.
bool fitsForm(Form form, const QString& field) {
    for (QChar c : separators(form))
        if (field.contains(c)) return false;
    return true;
}

std::optional<QString> buildCommand(Form form, const QString& word, const QStringList& fields) {
    if (!fitsForm(form, word)) return std::nullopt;
    for (const QString& f : fields)
        if (!fitsForm(form, f)) return std::nullopt;
    return join(form, word, fields);
}

QString buildReport(Form form, const QString& word, const QStringList& fields) {
    QStringList clean;
    clean.reserve(fields.size());
    // Taken by value, so the caller's list keeps its text. In the game form a field "a|b!" goes
    // out as "a b ".
    for (QString f : fields) {
        for (QChar c : separators(form))
            f.replace(c, QChar(' '));
        clean.push_back(f);
    }
    QString w = word;
    for (QChar c : separators(form))
        w.replace(c, QChar(' '));
    return join(form, w, clean);
}

double wireNumber(const QString& text) {
    return platform::readNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

double wireNumber(const QStringList& fields, int index) {
    // NaN keeps a missing field apart from an empty one, which reads as 0.
    if (index < 0 || index >= fields.size()) return std::numeric_limits<double>::quiet_NaN();
    return wireNumber(fields.at(index));
}

std::optional<QString> wireText(const QStringList& fields, int index) {
    if (index < 0 || index >= fields.size()) return std::nullopt;
    return fields.at(index);
}

}  // namespace wire

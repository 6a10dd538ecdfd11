#pragma once
// Building command texts and reading their fields. Fields come from players and servers, so a field that
// holds its form's separators could forge a command: builders refuse such a field, and error reports
// turn the separators into blanks.

#include <QString>
#include <QStringList>
#include <optional>

#include "link/frames.h"

namespace wire {

// "WORD<sep>f1<sep>f2<end>", or nothing when a field holds a separator of the form (lobby: TAB and line
// feed; game: "|" and "!").
std::optional<QString> buildCommand(Form form, const QString& word, const QStringList& fields = {});

// The same, with separators inside fields turned into blanks: for error reports, whose texts are not
// ours to refuse.
QString buildReport(Form form, const QString& word, const QStringList& fields);

// True when `field` can stand in a command of `form`.
bool fitsForm(Form form, const QString& field);

// A field read as a wire number: white space around it is allowed, an empty field is 0, a missing field
// or any other text is NaN.
double wireNumber(const QStringList& fields, int index);
double wireNumber(const QString& text);

// A field read as text; a missing field gives none.
std::optional<QString> wireText(const QStringList& fields, int index);

}  // namespace wire

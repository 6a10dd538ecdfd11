#pragma once
// Reading and printing of the values on our wire. Web replies are often a bare JSON value (a string
// alone), and numbers come either as JSON numbers or as text. On the wire empty text is 0, junk is no
// number at all, and a missing field is not an empty one: each reader says "no value" rather than 0.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace platform {

// Reads any JSON text, a bare string or number included; nothing if it is not exactly one JSON value.
std::optional<QJsonValue> parseJson(const QByteArray& text);
// Prints a value compactly, a bare string or number included (an undefined value prints as "null").
QByteArray printJson(const QJsonValue& value);

// A wire number from text: "" is 0; surrounding blanks are allowed; anything else that is not a plain
// decimal number (optionally with an exponent) is no value, and so are infinities.
std::optional<double> readNumber(const QString& text);
// A wire number from a JSON value, a number or text; missing (undefined), null, true/false and junk are
// no value.
std::optional<double> readNumber(const QJsonValue& value);
// The same, for a field of an object: a missing field is no value, an empty one is 0.
std::optional<double> readNumber(const QJsonObject& object, const QString& key);
// A wire number that must be a whole number within 64 bits; a fraction is no value.
std::optional<qint64> readInteger(const QJsonValue& value);

// A number cut to its whole part, when that fits an int; none for infinities, NaN and numbers out of range.
std::optional<int> intOf(double value);
inline std::optional<int> intOf(std::optional<double> value) {
    return value ? intOf(*value) : std::nullopt;
}
// A whole number that fits an int; none for a fraction too.
std::optional<int> wholeIntOf(std::optional<double> value);

// Text from a JSON value that is text or a number (numbers printed as by printNumber).
std::optional<QString> readText(const QJsonValue& value);

// Prints a number plainly: an integer without ".0", a fraction without exponent, with the fewest digits
// that read back to the same double. A non-finite number, which has no wire form, prints as "0".
QString printNumber(double value);

}  // namespace platform

/*
 * Reads wire values into optionals and prints them back. The field and integer readers go through
 * the JSON value reader, which passes strings on to the text reader, so the same number rules hold
 * for both forms. Narrowing to an integer comes last and checks the range before the cast, because
 * casting a double that does not fit is undefined.
 */
#include "platform/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// The largest magnitude below which every integer is exactly a double.
constexpr double kExactIntegers = 9007199254740992.0;  // 2^53

}  // namespace

std::optional<QJsonValue> parseJson(const QByteArray& text) {
    // QJsonDocument reads only objects and arrays; a bare value is read as the one item of an array.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson('[' + text + ']', &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    const QJsonArray items = doc.array();
    // Empty text becomes [] with no items and 1,2 becomes [1,2] with two, so both are refused here
    // although they parse as arrays.
    if (items.size() != 1) return std::nullopt;
    return items.first();
}

QByteArray printJson(const QJsonValue& value) {
    const QByteArray wrapped =
        QJsonDocument(QJsonArray{value.isUndefined() ? QJsonValue() : value}).toJson(QJsonDocument::Compact);
    // Cuts off the wrapping brackets: [5] gives 5.
    return wrapped.mid(1, wrapped.size() - 2);
}

std::optional<double> readNumber(const QString& text) {
    // Keeps out words such as "inf" and "nan", which Qt's conversion accepts. "5." and ".5" match;
    // "." and "1e" do not.
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0.0;
    if (!plain.match(trimmed).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    // 1e999 fits the pattern but overflows a double, so it is refused here.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> readNumber(const QJsonValue& value) {
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d)) return std::nullopt;
        return d;
    }
    if (value.isString()) return readNumber(value.toString());
    return std::nullopt;
}

std::optional<double> readNumber(const QJsonObject& object, const QString& key) {
    return readNumber(object.value(key));
}

std::optional<int> intOf(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double whole = std::trunc(value);
    // Both int limits are exact as doubles, and the fraction is already gone: 2147483647.9 fits,
    // 2147483648 does not.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<int> wholeIntOf(std::optional<double> value) {
    // NaN differs from itself and stops here; infinity passes and is refused by intOf.
    if (!value || std::trunc(*value) != *value) return std::nullopt;
    return intOf(*value);
}

std::optional<qint64> readInteger(const QJsonValue& value) {
    const std::optional<double> d = readNumber(value);
    // The bound itself is refused, since 2^53 + 1 would already have been rounded to 2^53.
    if (!d || std::trunc(*d) != *d || std::fabs(*d) >= kExactIntegers) return std::nullopt;
    return static_cast<qint64>(*d);
}

std::optional<QString> readText(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isDouble()) return printNumber(value.toDouble());
    return std::nullopt;
}

QString printNumber(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (std::trunc(value) == value && std::fabs(value) < kExactIntegers)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace platform

#include "platform/decimal.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "platform/json.h"

namespace platform {
namespace {

__int128 pow10(int n) {
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

}  // namespace

std::optional<Decimal> Decimal::read(const QString& text) {
    static const QRegularExpression plain(
        QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d+))?$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return Decimal();
    const QRegularExpressionMatch m = plain.match(trimmed);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
    // The digits as one run, the point placed by the fraction's length and the exponent.
    QString digits = m.captured(2) + m.captured(3);
    bool exponentOk = true;
    const int exponent = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt(&exponentOk);
    // Keeping the exponent within 54 either way keeps the arithmetic on the point far from int
    // overflow.
    if (!exponentOk || exponent > 2 * kWholeDigits || exponent < -2 * kWholeDigits) return std::nullopt;
    // Counts the digits before the point and may go negative: 0.05 starts as 005 with point 1 and
    // is stripped to 5 with point -1, so fraction is 2 and the units are 5 * 10^7.
    int point = static_cast<int>(m.captured(2).size()) + exponent;
    // Leading zeros carry nothing; trailing zeros of the fraction neither.
    while (!digits.isEmpty() && digits.front() == QLatin1Char('0')) {
        digits.remove(0, 1);
        --point;
    }
    while (digits.size() > point && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.isEmpty()) return Decimal();
    const int fraction = static_cast<int>(digits.size()) - point;
    // At most 27 + 9 = 36 digits pass, which __int128 holds. A negative fraction means zeros to
    // add: 1e3 gives -3, so 1 is scaled by 10^12.
    if (point > kWholeDigits || fraction > kFractionDigits) return std::nullopt;
    __int128 units = 0;
    for (QChar c : digits)
        units = units * 10 + c.digitValue();
    units *= pow10(kFractionDigits - fraction);
    return Decimal(m.captured(1) == QLatin1String("-") ? -units : units);
}

std::optional<Decimal> Decimal::of(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return read(printNumber(value));
}

QString Decimal::print() const {
    const bool negative = units_ < 0;
    __int128 u = negative ? -units_ : units_;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(u % 10)));
        u /= 10;
    } while (u > 0);
    // Ten digits at least leave one before the point: 50000000 units become 0050000000, split into
    // 0 and 05, printed as 0.05.
    while (digits.size() <= kFractionDigits)
        digits.prepend(QLatin1Char('0'));
    QString whole = digits.left(digits.size() - kFractionDigits);
    QString fraction = digits.right(kFractionDigits);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString out = negative && units_ != 0 ? QStringLiteral("-") : QString();
    out += whole;
    if (!fraction.isEmpty()) out += QLatin1Char('.') + fraction;
    return out;
}

double Decimal::toDouble() const {
    return QLocale::c().toDouble(print());
}

}  // namespace platform

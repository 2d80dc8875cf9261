// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers.h"

#include "runtime_error.h"

#include <cmath>
#include <QByteArrayView>
#include <string>

namespace logic {

namespace {

constexpr double exactWholeLimit = 9007199254740992.0; // 2^53
constexpr int significantDigits = 15;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether the digits (no sign, "." as separator) have a non-zero digit before
// the separator: out of range, such a number is beyond the double range, and
// any other is a fraction too small to tell from zero.
bool hasWholePart(const std::string &digits)
{
    for (char c : digits) {
        if (c == '.')
            return false;
        if (c != '0')
            return true;
    }
    return false;
}

} // namespace

ParsedNumber readNumber(QStringView text)
{
    const QStringView number = text.trimmed();
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(number.size()));
    qsizetype i = 0;
    bool negative = false;
    if (i < number.size() && (number[i] == u'+' || number[i] == u'-')) {
        negative = number[i] == u'-';
        ++i;
    }
    bool seenSeparator = false;
    bool seenDigit = false;
    for (; i < number.size(); ++i) {
        const QChar c = number[i];
        if (isAsciiDigit(c)) {
            seenDigit = true;
            ascii.push_back(static_cast<char>(c.unicode()));
        } else if ((c == u',' || c == u'.') && !seenSeparator) {
            seenSeparator = true;
            ascii.push_back('.');
        } else {
            return {};
        }
    }
    if (!seenDigit)
        return {};

    // The toolkit's reader, free of the C library's locale, on plain
    // digits: a false `ok` with every digit read means the value lies outside
    // the range of a double, above it or below the smallest fraction.
    bool ok = false;
    double value = QByteArrayView(ascii).toDouble(&ok);
    if (!ok) {
        if (hasWholePart(ascii))
            return {NumberReading::Overflow, 0.0};
        value = 0.0; // a fraction too small to tell from zero
    }
    return {NumberReading::Number, negative ? -value : value};
}

double numberFromText(QStringView text, const QString &box)
{
    const ParsedNumber parsed = readNumber(text);
    switch (parsed.reading) {
    case NumberReading::Number:
        return parsed.value;
    case NumberReading::Overflow:
        throw RuntimeError(RuntimeError::Kind::Overflow, box, text.toString());
    case NumberReading::NotANumber:
        break;
    }
    throw RuntimeError(RuntimeError::Kind::TypeMismatch, box, text.toString());
}

QString textFromNumber(double value)
{
    QString text;
    if (std::trunc(value) == value && std::fabs(value) < exactWholeLimit)
        text = QString::number(static_cast<qint64>(value));
    else
        text = QString::number(value, 'g', significantDigits);
    text.replace(u'.', u',');
    text.replace(u'e', u'E');
    return text;
}

std::int16_t roundToInteger(double value)
{
    const double nearest = std::nearbyint(value); // to nearest, ties to even
    if (!(nearest >= -32768.0 && nearest <= 32767.0))
        throw RuntimeError(RuntimeError::Kind::Overflow);
    return static_cast<std::int16_t>(nearest);
}

QString textFromInteger(std::int16_t value)
{
    return QString::number(value);
}

double checked(double result)
{
    if (!std::isfinite(result))
        throw RuntimeError(RuntimeError::Kind::FloatingPoint);
    return result;
}

} // namespace logic

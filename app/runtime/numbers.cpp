/*
 * Converts between box text and numbers: readNumber accepts an optional sign, digits and one comma
 * or point; numberFromText turns its failures into errors carrying the box and its text;
 * textFromNumber writes a comma and a capital E; roundToInteger and checked throw on values that a
 * 16-bit integer or a finite double can't hold.
 */
#include "numbers.h"

#include "runtime_error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Below 2^53 every whole double converts to long long exactly and prints with no exponent; past it
// the general format takes over.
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
    // Empty text, or a lone sign or mark, fails here.
    if (!seenDigit)
        return {};

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        if (hasWholePart(ascii))
            return {NumberReading::Overflow, 0.0};
        value = 0.0; // a fraction too small to tell from zero
    } else if (error != std::errc{} || end != ascii.data() + ascii.size()) {
        return {};
    }
    // The sign is applied after reading, so "-0" gives negative zero.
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
    std::array<char, 64> buffer{};
    char *const first = buffer.data();
    char *last = nullptr;
    // Examples: 12.0 gives "12", 0.1 gives "0,1" and 1e20, with more than 15 digits before the
    // point, gives "1E+20".
    if (std::trunc(value) == value && std::fabs(value) < exactWholeLimit) {
        last = std::to_chars(first, first + buffer.size(), static_cast<long long>(value)).ptr;
    } else {
        last = std::to_chars(first, first + buffer.size(), value, std::chars_format::general,
                             significantDigits)
                   .ptr;
    }
    QString text = QString::fromLatin1(first, last - first);
    text.replace(u'.', u',');
    text.replace(u'e', u'E');
    return text;
}

std::int16_t roundToInteger(double value)
{
    const double nearest = std::nearbyint(value); // to nearest, ties to even
    // So 2.5 gives 2 and 3.5 gives 4; written negated, the test also throws for NaN, which fails
    // both comparisons.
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
    // Infinity or NaN from arithmetic becomes a floating-point error instead of reaching a box.
    if (!std::isfinite(result))
        throw RuntimeError(RuntimeError::Kind::FloatingPoint);
    return result;
}

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for reading numbers from text and writing them back.
//
// The input is taken twice: as UTF-16 text for the reader, and as the bits of
// a double for the writer. It checks that nothing crashes, that the reader
// agrees with a slow exact reference on whole numbers, and that every finite
// double the writer prints reads back to the same value within fifteen
// significant digits (exactly for whole numbers below 2^53).

#include "numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

// Blanks, an optional sign and at most 38 ASCII digits: exact in 128 bits,
// and converting that to double rounds correctly, as the reader must.
bool slowWholeNumber(const QString &text, double &value)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        negative = trimmed[i++] == u'-';
    if (i == trimmed.size() || trimmed.size() - i > 38)
        return false;
    unsigned __int128 whole = 0;
    for (; i < trimmed.size(); ++i) {
        if (trimmed[i] < u'0' || trimmed[i] > u'9')
            return false;
        whole = whole * 10 + static_cast<unsigned>(trimmed[i].unicode() - u'0');
    }
    value = static_cast<double>(whole);
    if (negative)
        value = -value;
    return true;
}

void checkReader(const QString &text)
{
    const logic::ParsedNumber parsed = logic::readNumber(text);
    if (parsed.reading == logic::NumberReading::Number && !std::isfinite(parsed.value))
        fail("reader gave a non-finite number", text);
    double expected = 0.0;
    if (slowWholeNumber(text, expected)) {
        if (parsed.reading != logic::NumberReading::Number || parsed.value != expected)
            fail("reader disagrees with the exact reference", text);
    }
}

// The writer's exponent form ("1,5E+20") is not for the reader; it is read
// back here with strtold after the comma is put back to a point. Long double,
// because the largest doubles round up past the double range at fifteen
// digits.
long double readBackExponent(const QString &text)
{
    std::string ascii = text.toStdString();
    for (char &c : ascii)
        if (c == ',')
            c = '.';
    return std::strtold(ascii.c_str(), nullptr);
}

void checkWriter(double value)
{
    if (!std::isfinite(value))
        return;
    const QString text = logic::textFromNumber(value);
    long double back = 0.0;
    if (text.contains(u'E')) {
        back = readBackExponent(text);
    } else {
        const logic::ParsedNumber parsed = logic::readNumber(text);
        if (parsed.reading != logic::NumberReading::Number)
            fail("printed text does not read back", text);
        back = parsed.value;
    }
    if (std::trunc(value) == value && std::fabs(value) < 9007199254740992.0) {
        if (back != value)
            fail("whole number does not read back exactly", text);
    } else if (std::fabs(back - value) > std::fabs(static_cast<long double>(value)) * 1e-14L) {
        fail("printed number reads back too far from its value", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(data),
                                            static_cast<qsizetype>(size / 2));
    checkReader(text);
    checkReader(
        QString::fromLatin1(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data, sizeof value);
        checkWriter(value);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <QString>
#include <QStringView>

namespace logic {

// Numbers to text and back, and the checks on calculations that can fail.

enum class NumberReading
{
    Number,
    NotANumber,
    Overflow,
};

struct ParsedNumber
{
    NumberReading reading = NumberReading::NotANumber;
    double value = 0.0;
};

// Reads a decimal number: optional blanks around it, an optional sign, digits
// with at most one decimal separator ("," or "."). Nothing else is a number.
ParsedNumber readNumber(QStringView text);

// As readNumber, but raises RuntimeError (naming `box`) when the text is no
// number or lies beyond the range of a double.
double numberFromText(QStringView text, const QString &box = {});

// Whole values below 2^53 print as plain digits; anything else with at most 15
// significant digits, a decimal comma and, when large, an exponent ("1,5E+20").
QString textFromNumber(double value);

// Nearest 16-bit integer, an exact half to the even neighbour; raises
// RuntimeError::Overflow outside -32768..32767.
std::int16_t roundToInteger(double value);

QString textFromInteger(std::int16_t value);

// The check after a multiplication or an addition: returns the result, or
// raises RuntimeError::FloatingPoint when it is not a finite number.
double checked(double result);

} // namespace logic

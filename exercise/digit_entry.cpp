// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "digit_entry.h"

#include "beep.h"

namespace {

// The character codes of '0' and '9'; the check below accepts both ends of the range.
constexpr std::int16_t digitZero = 48;
constexpr std::int16_t digitNine = 57;

void keepDigitsOnly(std::int16_t &KeyAscii)
{
    if (KeyAscii >= digitZero && KeyAscii <= digitNine)
        return;
    // Zero tells the caller to discard the keystroke, and the beep sounds only for a rejected key.
    KeyAscii = 0;
    runtime::beep();
}

} // namespace

void text1_KeyPress(Form1 &, std::int16_t &KeyAscii)
{
    keepDigitsOnly(KeyAscii);
}

void text2_KeyPress(Form1 &, std::int16_t &KeyAscii)
{
    keepDigitsOnly(KeyAscii);
}

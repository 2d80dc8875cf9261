// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace runtime {

// The system's default beep; returns at once.
void beep();

// While one lives, beeps are held back, and one sounds as the last one
// alive goes if any was asked for: a step that refuses several characters
// at once (text inserted in one go) beeps once, not once a character.
class OneBeep
{
public:
    OneBeep();
    ~OneBeep();
    OneBeep(const OneBeep &) = delete;
    OneBeep &operator=(const OneBeep &) = delete;
};

// Lets a test hear (count) the beeps; an empty function restores the system
// beep.
void setBeepSound(std::function<void()> sound);

} // namespace runtime

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class Form1;

// The base and height boxes take typed digits only: any other character is
// dropped (KeyAscii becomes 0) with a beep. (The lower-case "text" is the
// handlers' name as the program has always spelled it, kept on purpose.)
void text1_KeyPress(Form1 &form, std::int16_t &KeyAscii);
void text2_KeyPress(Form1 &form, std::int16_t &KeyAscii);

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class Form1;

// The window's answers to the mouse. Each ignores which button, which shift
// keys and where: any of them has the same effect. The handlers keep the
// names the program has always given them, Label3_MouseMOve's capital O
// included: they are the names the event table and the program's
// documentation use.
void Form_MouseMove(Form1 &form, std::int16_t Button, std::int16_t Shift, float X, float Y);
void Form_MouseUp(Form1 &form, std::int16_t Button, std::int16_t Shift, float X, float Y);
void Label3_MouseMOve(Form1 &form, std::int16_t Button, std::int16_t Shift, float X, float Y);
void Label4_MouseUp(Form1 &form, std::int16_t Button, std::int16_t Shift, float X, float Y);
void List1_MouseDown(Form1 &form, std::int16_t Button, std::int16_t Shift, float X, float Y);

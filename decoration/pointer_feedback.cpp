// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pointer_feedback.h"

#include "colour.h"
#include "form1.h"

#include <QLabel>
#include <QListWidget>

namespace {
constexpr std::uint32_t red = 0x000000FF;
}

// Moving over the form shows Label4 and hides Label3; no handler here hides Label4 again, so once
// shown it stays.
void Form_MouseMove(Form1 &form, std::int16_t, std::int16_t, float, float)
{
    form.Label4()->setVisible(true);
    form.Label3()->setVisible(false);
}

void Form_MouseUp(Form1 &form, std::int16_t, std::int16_t, float, float)
{
    form.Label4()->setVisible(true);
}

void Label3_MouseMOve(Form1 &form, std::int16_t, std::int16_t, float, float)
{
    form.Label3()->setVisible(false);
}

void Label4_MouseUp(Form1 &form, std::int16_t, std::int16_t, float, float)
{
    form.Label4()->setVisible(true);
}

// Button, shift and position are unused; a press turns the list's background red, and nothing here
// restores it.
void List1_MouseDown(Form1 &form, std::int16_t, std::int16_t, float, float)
{
    runtime::setBackColour(form.List1(), red);
}

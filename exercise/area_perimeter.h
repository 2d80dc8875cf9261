// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Form1;

// "Calcolo l'area e il perimetro": reads the base and the height and writes
// the rectangle's area and perimeter.
void Command1_Click(Form1 &form);

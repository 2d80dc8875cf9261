// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Form1;

// "Dati casuali": draws a whole base from 0 to 1000 into Text1 and a whole
// height from 0 to 100, never above the base, into Text2.
void Command2_Click(Form1 &form);

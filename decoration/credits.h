// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "message_box.h"

class Form1;

// The menu item's greeting: four boxes in a row telling who made the program,
// each opened once the one before it is dismissed.
runtime::Steps copy_Click(Form1 &form);

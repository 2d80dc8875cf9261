// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QListWidget;

// ALTEZZA and BASE are lists whose items spell one word, drawn down or
// across the form. A screen reader hears each as its word (the list's
// accessible name) and not its items: letter by letter, ALTEZZA would be
// spelled, and an item would keep saying it has the keyboard after Tab has
// moved on. The lists stay as they are drawn and in the tab order.
void readAsOneWord(QListWidget *list);

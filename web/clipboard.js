// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// @ts-check
// Text copied in other programs. The program learns what another program
// copied only from a paste; so when a box's menu opens, the page reads the
// browser's clipboard, wherever the browser lets it, and tells the program,
// whose menu then offers "Incolla". Only then: a browser that asks the pupil
// before letting a page read the clipboard asks only when the pupil wants to
// paste.

export function readClipboard() {
  if (!navigator.clipboard || !navigator.clipboard.readText || !window.rettangoloProgram)
    return;
  navigator.clipboard.readText()
    .then((text) => window.rettangoloProgram.rettangoloClipboardText(text))
    .catch(() => {}); // not allowed here: the menu offers what the program saw
}

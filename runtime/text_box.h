// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;
class QString;

namespace runtime {

// Gives a text box a new text as the program's boxes take one: shown from its
// first character, the caret at the start. (A text longer than the box shows
// its beginning; left at the end, a long result would read as a different,
// smaller number.)
void setText(QLineEdit &box, const QString &text);

} // namespace runtime

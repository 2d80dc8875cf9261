// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box.h"

#include <QLineEdit>

namespace runtime {

void setText(QLineEdit &box, const QString &text)
{
    box.setText(text);
    box.setCursorPosition(0);
}

} // namespace runtime

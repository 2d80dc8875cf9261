// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace runtime {

namespace {

constexpr std::uint32_t systemColourFlag = 0x80000000U;

// The window system's colour numbers that a form can store, mapped to the
// palette role that plays the same part here.
QPalette::ColorRole roleOfSystemColour(std::uint32_t number)
{
    switch (number) {
    case 5: // window background
        return QPalette::Base;
    case 8:  // window text
    case 18: // button text
        return QPalette::WindowText;
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlighted text
        return QPalette::HighlightedText;
    case 24: // tooltip background
        return QPalette::ToolTipBase;
    default: // button face, borders and the other window parts
        return QPalette::Window;
    }
}

} // namespace

QColor colourFromCode(std::uint32_t code)
{
    if (code & systemColourFlag)
        return QApplication::palette().color(roleOfSystemColour(code & ~systemColourFlag));
    return QColor(static_cast<int>(code & 0xFF), static_cast<int>((code >> 8) & 0xFF),
                  static_cast<int>((code >> 16) & 0xFF));
}

void setBackColour(QWidget *control, std::uint32_t code)
{
    QPalette palette = control->palette();
    const QColor colour = colourFromCode(code);
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, colour);
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    control->setPalette(palette);
}

} // namespace runtime

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <QColor>

class QWidget;

namespace runtime {

// Colour codes as the form stores them: &H00BBGGRR& for a colour (blue in the
// high byte), or &H80000000& plus n for the window system's colour n.
QColor colourFromCode(std::uint32_t code);

// Fills the control with the colour and keeps its text black, so no desktop
// theme can put light text on a pastel face.
void setBackColour(QWidget *control, std::uint32_t code);

} // namespace runtime

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rectangle's arithmetic, apart from any window. Each raises
// RuntimeError::FloatingPoint when the result is beyond the double range.

double rectangleArea(double base, double height);

// Twice the base, checked; then twice the height plus it, checked once.
double rectanglePerimeter(double base, double height);

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rectangle.h"

#include "numbers.h"

double rectangleArea(double base, double height)
{
    return logic::checked(base * height);
}

// For example, base 3 and height 2 give a doubled base of 6, then 2 + 2 + 6 = 10.
double rectanglePerimeter(double base, double height)
{
    const double doubledBase = logic::checked(base + base);
    return logic::checked(height + height + doubledBase);
}

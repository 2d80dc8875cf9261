// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The random exercise: a whole base from 0 to 1000 and a whole height from 0
// to 100 that is not above it.
struct RandomExercise
{
    std::int16_t base = 0;
    std::int16_t height = 0;
};

// Draws the base, then heights until one is not above the base. Each draw
// follows its own reseed from the clock: that is how the program has always
// drawn, on purpose, not a slip to tidy away.
RandomExercise drawRandomExercise();

// A draw scaled to a whole number: the product is checked, then rounded to
// the nearest integer, an exact half to the even neighbour.
std::int16_t wholeFromDraw(float draw, float scale);

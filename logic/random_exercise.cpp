// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_exercise.h"

#include "generator.h"
#include "numbers.h"

namespace {

constexpr float baseScale = 1000.0f;
constexpr float heightScale = 100.0f;

std::int16_t freshWhole(float scale)
{
    logic::randomize();
    return wholeFromDraw(logic::nextRandom(), scale);
}

} // namespace

// For example, a draw of 0.5 at scale 1000 gives 500, and a draw of 0.125 at scale 100 gives 12.5,
// which rounds to 12.
std::int16_t wholeFromDraw(float draw, float scale)
{
    const float product = draw * scale;
    return logic::roundToInteger(logic::checked(product));
}

RandomExercise drawRandomExercise()
{
    RandomExercise exercise;
    exercise.base = freshWhole(baseScale);
    // The loop ends only when a height is no greater than the base, so a base of 0 needs a height
    // rounding to 0.
    do {
        exercise.height = freshWhole(heightScale);
    } while (exercise.height > exercise.base);
    return exercise;
}

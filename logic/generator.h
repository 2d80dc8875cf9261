// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace logic {

// The random generator behind the random exercises.
//
// randomize() folds a clock reading into the current state instead of
// restarting from it, so reseeding twice within one tick of the clock still
// leads to new draws.

using ClockReading = std::function<std::uint64_t()>;

void randomize();

// The next draw, 0 <= r < 1, with 24 random bits.
float nextRandom();

// Lets a test freeze or count the clock; an empty function restores the
// system clock.
void setGeneratorClock(ClockReading clock);

// Sets the state the sequence starts from.
void seedGenerator(std::uint64_t seed);

} // namespace logic

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generator.h"

#include <chrono>

namespace logic {

namespace {

// splitmix64: a well-studied 64-bit generator whose output function is also a
// good bijective mixer for folding the clock into the state.
constexpr std::uint64_t golden = 0x9E3779B97F4A7C15ULL;

std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t systemClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

std::uint64_t generatorState = golden;
ClockReading generatorClock;

} // namespace

void randomize()
{
    const std::uint64_t reading = generatorClock ? generatorClock() : systemClock();
    generatorState = mix(generatorState ^ mix(reading + golden));
}

float nextRandom()
{
    generatorState += golden;
    const std::uint64_t bits = mix(generatorState) >> 40; // 24 bits
    return static_cast<float>(bits) * 0x1.0p-24f;
}

void setGeneratorClock(ClockReading clock)
{
    generatorClock = std::move(clock);
}

void seedGenerator(std::uint64_t seed)
{
    generatorState = seed;
}

} // namespace logic

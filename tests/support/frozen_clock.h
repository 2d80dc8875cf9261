// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "generator.h"

#include <cstdint>

// A frozen clock for the generator that counts its readings: one reading per
// reseed, and every draw follows its own reseed. The system clock comes back
// when it goes.
struct FrozenClock
{
    explicit FrozenClock(std::uint64_t seed)
    {
        logic::seedGenerator(seed);
        logic::setGeneratorClock([this] {
            ++readings;
            return std::uint64_t{1'700'000'000};
        });
    }
    ~FrozenClock() { logic::setGeneratorClock({}); }
    FrozenClock(const FrozenClock &) = delete;
    FrozenClock &operator=(const FrozenClock &) = delete;
    int readings = 0;
};

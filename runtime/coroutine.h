// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// C++20 coroutines' library, as `coro::`. The browser build's standard
// library (emscripten 3.1.6's libc++) still keeps it under
// std::experimental; the compiler takes it from there as well (see
// cmake/web.cmake).
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif

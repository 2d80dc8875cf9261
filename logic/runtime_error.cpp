// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime_error.h"

const char *RuntimeError::what() const noexcept
{
    // Short English labels per kind; FloatingPoint leaves the switch and shares the final return.
    switch (m_kind) {
    case Kind::TypeMismatch:
        return "type mismatch";
    case Kind::Overflow:
        return "overflow";
    case Kind::FloatingPoint:
        break;
    }
    return "floating-point error";
}

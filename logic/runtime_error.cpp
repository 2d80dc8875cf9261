#include "runtime_error.h"

const char *RuntimeError::what() const noexcept
{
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

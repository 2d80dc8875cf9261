#pragma once

#include <functional>

namespace runtime {

// The system's default beep; returns at once.
void beep();

// Lets a test hear (count) the beeps; an empty function restores the system
// beep.
void setBeepSound(std::function<void()> sound);

} // namespace runtime

/*
 * Beeps with the sound set by setBeepSound, or the toolkit's own beep when none is set.
 */
#include "beep.h"

#include <QApplication>

namespace runtime {

namespace {
std::function<void()> beepSound;
}

void beep()
{
    if (beepSound)
        beepSound();
    else
        QApplication::beep();
}

void setBeepSound(std::function<void()> sound)
{
    beepSound = std::move(sound);
}

} // namespace runtime

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "beep.h"

#include <QApplication>
#include <utility>

#ifdef Q_OS_WASM
#include <emscripten.h>

// A browser has no system beep: a short, soft tone through Web Audio stands
// in for it. The audio context is made on the first beep (a key press, so
// the browser lets it sound) and kept for the next ones.
// clang-format off
EM_JS(void, playBrowserBeep, (), {
    const AudioContextClass = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!AudioContextClass)
        return;
    if (!Module.rettangoloAudio)
        Module.rettangoloAudio = new AudioContextClass();
    const audio = Module.rettangoloAudio;
    if (audio.state === "suspended")
        audio.resume();
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    const start = audio.currentTime;
    tone.type = "sine";
    tone.frequency.value = 880;
    volume.gain.setValueAtTime(0.2, start);
    volume.gain.exponentialRampToValueAtTime(0.001, start + 0.15);
    tone.connect(volume);
    volume.connect(audio.destination);
    tone.start(start);
    tone.stop(start + 0.15);
});
// clang-format on
#endif

namespace runtime {

namespace {
std::function<void()> beepSound;
int beepsHeldBy = 0;   // how many OneBeep live now
bool beepHeld = false; // a beep asked for while they live

void systemBeep()
{
#ifdef Q_OS_WASM
    playBrowserBeep();
#else
    QApplication::beep();
#endif
}

} // namespace

void beep()
{
    if (beepsHeldBy > 0) {
        beepHeld = true;
        return;
    }
    if (beepSound)
        beepSound();
    else
        systemBeep();
}

OneBeep::OneBeep()
{
    ++beepsHeldBy;
}

OneBeep::~OneBeep()
{
    if (--beepsHeldBy == 0 && std::exchange(beepHeld, false))
        beep();
}

void setBeepSound(std::function<void()> sound)
{
    beepSound = std::move(sound);
}

} // namespace runtime

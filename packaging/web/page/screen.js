// The program's screen on the page: the element the program draws in, its
// canvas, and the last pointer that pressed on it (a mouse, a finger or a
// pen), which decides how the rest of the page helps: the page's modules
// read that one record and hear each press from here.

export const screen = document.getElementById("screen");

// The canvas the program draws on and listens on for keys; none until the
// program runs.
export function canvas() {
  return screen.querySelector("canvas");
}

const last = { type: "mouse", button: 0 };

// "mouse", "touch" or "pen": what last pressed on the screen.
export function lastPointerType() {
  return last.type;
}

const listeners = [];

// Calls LISTENER with each press on the screen, after the record is
// updated and before the program sees the press.
export function onPress(listener) {
  listeners.push(listener);
}

screen.addEventListener("pointerdown", (event) => {
  last.type = event.pointerType || "mouse";
  last.button = event.button;
  for (const listener of listeners)
    listener(event);
}, { capture: true });

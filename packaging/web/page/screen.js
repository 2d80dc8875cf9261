// The program's screen on the page: the element the program draws in, its
// canvas and the keys it takes, and the last pointer that pressed on it (a
// mouse, a finger or a pen), which decides how the rest of the page helps:
// the page's modules read that one record and hear each press from here.

export const screen = document.getElementById("screen");

// The canvas the program draws on and listens on for keys; none until the
// program runs.
export function canvas() {
  return screen.querySelector("canvas");
}

const keyFields = ["key", "code", "location", "repeat", "ctrlKey", "shiftKey", "altKey",
                   "metaKey", "keyCode", "charCode", "which"];

// A key as a hardware key reaches the program: TYPE ("keydown" or "keyup")
// with the fields of KEY (a key event, or some of its fields) on the canvas
// the program listens on.
export function sendKey(type, key) {
  const fields = { bubbles: true, cancelable: true };
  for (const name of keyFields) {
    if (key[name] !== undefined)
      fields[name] = key[name];
  }
  canvas()?.dispatchEvent(new KeyboardEvent(type, fields));
}

// A key pressed and released, by its name ("7", "Backspace").
export function pressKey(key) {
  for (const type of ["keydown", "keyup"])
    sendKey(type, { key });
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

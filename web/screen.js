// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// @ts-check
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

const last = { type: "mouse" };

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

// The events this page made and passed on to the program in place of the
// browser's (a pen's or a finger's on a title bar as a mouse's, a finger's
// on a scaled drawing); the page's own listeners let them through.
const passedOn = new WeakSet();

// Dispatches EVENT, made by the page, on TARGET in place of ORIGINAL, which
// goes no further: the browser's default action for ORIGINAL is prevented
// where the program prevents EVENT's.
export function passOn(original, target, event) {
  original.stopImmediatePropagation();
  passedOn.add(event);
  if (!target.dispatchEvent(event))
    original.preventDefault();
}

// Notes each press's pointer and tells the listeners, before the program
// sees the press.
function hearPresses() {
  screen.addEventListener("pointerdown", (event) => {
    if (passedOn.has(event))
      return;
    last.type = event.pointerType || "mouse";
    for (const listener of listeners)
      listener(event);
  }, { capture: true });
}

const pointerFields = ["clientX", "clientY", "screenX", "screenY", "button", "buttons",
                       "ctrlKey", "shiftKey", "altKey", "metaKey", "pointerId", "pressure",
                       "width", "height", "isPrimary"];

// Passes EVENT on to the program as a mouse's pointer event of TYPE, at its
// place, with its fields and OVERRIDES; EVENT itself goes no further.
function passOnAsMouse(event, type, overrides = {}) {
  const fields = { bubbles: event.bubbles, cancelable: event.cancelable, composed: true };
  for (const name of pointerFields)
    fields[name] = event[name];
  passOn(event, event.target, new PointerEvent(type, { ...fields, ...overrides, pointerType: "mouse" }));
}

// A finger on a window's title bar: the toolkit moves and closes windows by
// the mouse only, so there a touch goes on to it as a mouse's pointer
// events, and its touch events stop here. The title bars are places on the
// page, none when no window shows one.
/** @typedef {import("./protocol.js").Place} Place */
/** @type {Place[]} */
let titleBars = [];
const touchesAsMouse = new Set(); // the touches that began on a title bar

// The program's message box, or null when none is open: its title bar is
// its frame above its client area (the program's pixels), which onPage
// places on the page.
/** @param {import("./protocol.js").MessageBox | null} box
    @param {(place: Place) => Place} onPage */
export function followMessageBox(box, onPage) {
  titleBars = box ? [onPage({ ...box.frame, height: box.y - box.frame.y })] : [];
}

const onTitleBar = (x, y) => titleBars.some((region) =>
  x >= region.x && x < region.x + region.width && y >= region.y && y < region.y + region.height);

function pagePoint(event) {
  const rect = screen.getBoundingClientRect();
  return { x: event.clientX - rect.left, y: event.clientY - rect.top };
}

// Whether the finger of pointer EVENT (of TYPE) presses on a title bar: from
// its press on one to its release.
function fingerOnTitleBar(event, type) {
  if (type === "pointerdown") {
    const { x, y } = pagePoint(event);
    if (onTitleBar(x, y))
      touchesAsMouse.add(event.pointerId);
  }
  const onOne = touchesAsMouse.has(event.pointerId);
  if (type === "pointerup" || type === "pointercancel")
    touchesAsMouse.delete(event.pointerId);
  return onOne;
}

// The toolkit follows a mouse by its pointer events and a finger by its
// touch events, and a pen by neither: a pen's pointer events go on to it as
// a mouse's, where the pen is, with its buttons and keys. So a pen on an
// interactive whiteboard or a tablet presses, drags and hovers as a mouse
// does. A finger's on a title bar go on as a mouse's too.
const fingerTypes = ["pointerdown", "pointermove", "pointerup", "pointercancel"];
function passPensAndTitleBarFingersAsMice() {
  for (const type of [...fingerTypes, "pointerover", "pointerout", "pointerenter", "pointerleave"]) {
    screen.addEventListener(type, (/** @type {PointerEvent} */ event) => {
      if (passedOn.has(event))
        return;
      if (event.pointerType === "pen") {
        passOnAsMouse(event, type);
      } else if (event.pointerType === "touch" && fingerTypes.includes(type) &&
                 fingerOnTitleBar(event, type)) {
        passOnAsMouse(event, type === "pointercancel" ? "pointerup" : type,
                      { bubbles: true, cancelable: true, isPrimary: true, button: 0,
                        buttons: type === "pointerup" || type === "pointercancel" ? 0 : 1 });
        event.preventDefault();
      }
    }, { capture: true });
  }
}

const titleBarTouches = new Set(); // their touch events' identifiers
function keepTitleBarTouches() {
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
    screen.addEventListener(type, (/** @type {TouchEvent} */ event) => {
      if (passedOn.has(event))
        return;
      const touches = [...event.changedTouches];
      if (type === "touchstart") {
        for (const touch of touches) {
          const { x, y } = pagePoint(touch);
          if (onTitleBar(x, y))
            titleBarTouches.add(touch.identifier);
        }
      }
      const onATitleBar = touches.every((touch) => titleBarTouches.has(touch.identifier));
      if (type === "touchend" || type === "touchcancel")
        touches.forEach((touch) => titleBarTouches.delete(touch.identifier));
      if (onATitleBar) {
        event.stopImmediatePropagation();
        event.preventDefault();
      }
    }, { capture: true, passive: false });
  }
}

// The screen's listeners: each press heard, a pen's and a title bar
// finger's pointer events passed on as a mouse's, a title bar's touches kept
// from the toolkit. Before any other module's on the screen.
export function start() {
  hearPresses();
  passPensAndTitleBarFingersAsMice();
  keepTitleBarTouches();
}

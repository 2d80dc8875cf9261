// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// @ts-check
// Typing into the program, with or without a hardware keyboard.
//
// The keyboard belongs to the program, the only thing on the page: a press
// on it gives the keyboard back to its canvas wherever the page had let it
// go. When a box takes the focus after a touch or a pen, a real input is
// kept focused over it instead, so the device opens its own keyboard (a
// numeric one for the base and the height), and what that keyboard inserts
// reaches the program as key presses, the path a hardware key takes. Where
// a device has no keyboard to open (an interactive whiteboard), a digit pad
// beside the window types the same way.

import { focusedControl, placeOver } from "./mirror.js";
import { canvas, lastPointerType, onPress, pressKey, sendKey } from "./screen.js";

const typing = /** @type {HTMLInputElement} */ (document.getElementById("typing"));
const pad = document.getElementById("pad");

// Text a device keyboard inserted: one character is a key pressed, as a
// hardware key reaches the program; more at once (a word it suggests, a
// paste from its clipboard bar, dictation) go to the program in one step
// each line, which the box takes as typed, in time linear in the text's
// length, and a line break is Enter.
function typeText(text) {
  const lines = text.split(/\r\n|\r|\n/);
  lines.forEach((line, index) => {
    if (index > 0)
      pressKey("Enter");
    if ([...line].length === 1 || !window.rettangoloProgram)
      [...line].forEach(pressKey);
    else if (line)
      window.rettangoloProgram.rettangoloInsertText(line);
  });
}

// Where the browser says it runs on Android, the toolkit brings an input of
// its own for the device's keyboard (added to the page's body, unseen and
// unnamed) and gives it the focus when a box takes the keyboard; what is
// typed there reaches the program through the toolkit. There that input
// types, and the page's own stays hidden (both would type each key twice):
// the page keeps the toolkit's input in its main landmark, names it after
// the box and asks for the numeric keyboard for the base and the height.
let toolkitInput = null;
function adoptTheToolkitInput() {
  new MutationObserver((changes) => {
    for (const change of changes) {
      for (const element of change.addedNodes) {
        if (element instanceof HTMLInputElement) {
          toolkitInput = element;
          // Named after the program until a box takes the keyboard.
          element.setAttribute("aria-label", document.title);
          document.querySelector("main").appendChild(element);
          typeWholeInsertions(element);
          followFocus();
        }
      }
    }
  }).observe(document.body, { childList: true });
}

// The toolkit types only the last character of what reaches its input at
// once: text inserted whole (a paste, a suggested word, dictation) goes to the
// program as through the page's own input instead.
function typeWholeInsertions(element) {
  element.addEventListener("beforeinput", (/** @type {InputEvent} */ event) => {
    const text = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
    if ([...text].length > 1) {
      event.preventDefault();
      typeText(text);
    }
  });
}

// The input over the box the program has focused, while the last press was
// a touch or a pen; elsewhere, or after a mouse, it steps aside and the
// keyboard goes back to the canvas.
export function followFocus() {
  const box = focusedControl();
  if (toolkitInput) {
    if (box?.role === "textbox") {
      toolkitInput.setAttribute("inputmode", box.numeric ? "numeric" : "text");
      toolkitInput.setAttribute("aria-label", box.name);
    }
    return;
  }
  if (!box || box.role !== "textbox" || lastPointerType() === "mouse") {
    if (!typing.hidden) {
      const hadTheKeyboard = document.activeElement === typing;
      typing.hidden = true;
      if (hadTheKeyboard)
        canvas()?.focus({ preventScroll: true });
    }
    return;
  }
  placeOver(typing, box);
  typing.setAttribute("inputmode", box.numeric ? "numeric" : "text");
  typing.setAttribute("aria-label", box.name);
  typing.hidden = false;
  if (document.activeElement !== typing)
    typing.focus({ preventScroll: true });
}

// The keyboard's text, emptied out of the input as it comes.
function typeInserted() {
  const text = typing.value;
  typing.value = "";
  typeText(text);
}

// What a device keyboard types arrives as text insertion, not as key
// presses: it is typed (typeText), and the input is left empty again.
// Deleting backwards is Backspace, forwards Delete, as on a desktop
// keyboard.
function typeWhatTheKeyboardTypes() {
  typing.addEventListener("beforeinput", (event) => {
    switch (event.inputType) {
    case "deleteContentBackward":
      event.preventDefault();
      pressKey("Backspace");
      break;
    case "deleteContentForward":
      event.preventDefault();
      pressKey("Delete");
      break;
    case "insertLineBreak":
    case "insertParagraph":
      event.preventDefault();
      pressKey("Enter");
      break;
    default:
      break;
    }
  });
  typing.addEventListener("input", (/** @type {InputEvent} */ event) => {
    if (!event.isComposing)
      typeInserted();
  });
  typing.addEventListener("compositionend", typeInserted);
  // A hardware keyboard beside the touch screen: its keys go on to the
  // program as they are (a device keyboard's keys, 229 or "Unidentified",
  // come as text insertion instead).
  for (const type of ["keydown", "keyup"]) {
    typing.addEventListener(type, (/** @type {KeyboardEvent} */ event) => {
      if (event.isComposing || event.keyCode === 229 || event.key === "Unidentified")
        return;
      event.preventDefault();
      sendKey(type, event);
    });
  }
}

// A press on the screen gives the keyboard back to the program, where the
// page had let it go.
function giveTheKeyboardBackOnPress() {
  onPress(() => {
    if (lastPointerType() === "mouse")
      followFocus();
    const surface = canvas();
    const typingInput = toolkitInput || typing;
    if (surface && document.activeElement !== surface && document.activeElement !== typingInput)
      surface.focus({ preventScroll: true });
  });
}

// The digit pad: digits, and the desktop's Delete and arrows, for a screen
// with no keyboard of its own. Pressing it leaves the focus where it is.
function buildPad() {
  const keys = ["7", "8", "9", "4", "5", "6", "1", "2", "3",
                ["ArrowLeft", "←"], "0", ["ArrowRight", "→"], ["Delete", "Canc"]];
  const names = { ArrowLeft: "Indietro", ArrowRight: "Avanti", Delete: "Cancella" };
  for (const key of keys) {
    const [name, caption] = Array.isArray(key) ? key : [key, key];
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = caption;
    button.dataset.key = name;
    button.setAttribute("aria-label", names[name] || caption);
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => pressKey(name));
    pad.appendChild(button);
  }
  pad.dataset.ready = "";
}

// The page's typing: the toolkit's own input where it brings one, the
// device keyboard's text and keys, the keyboard back to the program on a
// press, and the digit pad (built before the page is fitted around it).
export function start() {
  adoptTheToolkitInput();
  typeWhatTheKeyboardTypes();
  giveTheKeyboardBackOnPress();
  buildPad();
}

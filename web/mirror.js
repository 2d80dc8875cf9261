// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// @ts-check
// The accessible mirror of the form: each control with its name and role as
// the desktop program gives them to its screen reader, where the program
// draws it (so that exploring the screen by touch finds it); the focused
// control reflected; the results of a computation announced politely; each
// message box a dialog, said once with its text as the keyboard enters it.

import { onPage } from "./fit.js";
import { canvas, sendKey } from "./screen.js";

const mirror = document.getElementById("mirror");
const results = document.getElementById("results");

const controls = new Map(); // id -> { entry, element, frame }
let focusedId = null; // the control with the program's keyboard

// A box is an input, so that what it holds is its value, as a screen reader
// expects of a box. What it holds is the program's: keys typed into it (a
// screen reader's focus may rest on it) go on to the program, which says
// what the box then holds; the input itself never changes it.
function mirrorBox(element) {
  element.type = "text";
  element.tabIndex = -1;
  element.addEventListener("beforeinput", (event) => event.preventDefault());
  for (const type of ["keydown", "keyup"]) {
    element.addEventListener(type, (event) => {
      event.preventDefault();
      sendKey(type, event);
    });
  }
}

function mirrorElement(entry) {
  const element = document.createElement(entry.role === "textbox" ? "input" : "div");
  element.id = `mirror-${entry.id}`;
  if (entry.role === "textbox") {
    mirrorBox(element);
  } else {
    element.setAttribute("role", entry.role);
  }
  element.setAttribute("aria-label", entry.name || "");
  if (entry.description)
    element.setAttribute("aria-description", entry.description);
  if (entry.role === "textbox" && entry.numeric)
    element.setAttribute("inputmode", "numeric");
  return element;
}

function showValue(control) {
  if (control.entry.role === "textbox")
    control.element.value = control.entry.value;
}

// Puts ELEMENT over RECT, a control's place as the program gives it.
export function placeOver(element, rect) {
  const { x, y, width, height } = onPage(rect);
  element.style.left = `${x}px`;
  element.style.top = `${y}px`;
  element.style.width = `${width}px`;
  element.style.height = `${height}px`;
}

// The form's controls, as the program describes them, in the order of its
// list.
export function setControls(list) {
  for (const entry of list) {
    let control = controls.get(entry.id);
    if (!control) {
      const element = mirrorElement(entry);
      // A menu's item stands in a menu bar, which takes the item's place.
      const frame = entry.role === "menuitem" ? document.createElement("div") : element;
      if (frame !== element) {
        frame.setAttribute("role", "menubar");
        frame.appendChild(element);
      }
      control = { entry, element, frame };
      controls.set(entry.id, control);
      mirror.appendChild(frame);
    }
    control.entry = entry;
    control.frame.hidden = !entry.visible;
    placeOver(control.frame, entry);
    showValue(control);
  }
  const surface = canvas();
  if (surface) {
    surface.setAttribute("role", "application");
    surface.setAttribute("aria-label", document.title);
    surface.setAttribute("aria-owns", "mirror");
  }
}

export function setFocus(id) {
  focusedId = id;
  const focused = controls.get(id);
  const surface = canvas();
  for (const control of controls.values())
    control.element.removeAttribute("aria-current");
  if (focused) {
    focused.element.setAttribute("aria-current", "true");
    surface?.setAttribute("aria-activedescendant", focused.element.id);
  } else {
    surface?.removeAttribute("aria-activedescendant");
  }
}

// The control that has the keyboard in the program, as the program
// described it (id, role, name, place...), or null.
export function focusedControl() {
  return controls.get(focusedId)?.entry ?? null;
}

export function setValue({ id, value }) {
  const control = controls.get(id);
  if (!control)
    return;
  control.entry.value = value;
  showValue(control);
}

export function announce(text) {
  results.textContent = text;
}

// The message box open now, as the program describes it (its title, text,
// place and buttons), or null once none is: a dialog over the drawn box,
// named by its title and described by its text, with its buttons, which the
// keyboard's place in the program points into. A screen reader says the
// dialog, its text with it, as the keyboard enters it: once (the text said
// as an alert too would be said twice).
let dialog = null;

export function showMessageBox(box) {
  if (!box) {
    dialog?.frame.remove();
    for (const id of dialog?.buttons || [])
      controls.delete(id);
    dialog = null;
    return;
  }
  if (!dialog) {
    const frame = document.createElement("div");
    frame.id = "mirror-box";
    frame.setAttribute("role", "alertdialog");
    frame.setAttribute("aria-modal", "true");
    frame.setAttribute("aria-describedby", "mirror-box-text");
    const text = document.createElement("div");
    text.id = "mirror-box-text";
    frame.appendChild(text);
    mirror.appendChild(frame);
    dialog = { frame, text, buttons: [] };
  }
  dialog.frame.setAttribute("aria-label", box.title);
  dialog.text.textContent = box.text;
  placeOver(dialog.frame, box);
  for (const id of dialog.buttons) {
    controls.get(id).element.remove();
    controls.delete(id);
  }
  dialog.buttons = box.buttons.map((button) => {
    const element = document.createElement("div");
    element.id = `mirror-${button.id}`;
    element.setAttribute("role", "button");
    element.setAttribute("aria-label", button.name);
    // Placed within the box's own place.
    placeOver(element, { ...button, x: button.x - box.x, y: button.y - box.y });
    dialog.frame.appendChild(element);
    controls.set(button.id, { entry: { ...button, role: "button" }, element, frame: element });
    return button.id;
  });
  setFocus(focusedId);
}

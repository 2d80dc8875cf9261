// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// @ts-check
// The page's side of Rettangolo, for the devices and the people a canvas
// alone leaves out. The program (its page bridge) tells the page what a
// desktop tells its screen reader and its input methods, through the
// handlers below; each concern is a module of its own:
// - screen.js: the program's canvas and the last pointer pressed on it;
// - fit.js: the whole window on any screen, and the pad's room beside it;
// - mirror.js: the accessible mirror of the form, and what it announces;
// - typing.js: the keyboard for the program, a device's own keyboard and
//   the digit pad;
// - clipboard.js: text copied in other programs, read when a box's menu
//   opens, for its paste;
// - print.js: the window as it stands, printed on white.

import { readClipboard } from "./clipboard.js";
import * as fit from "./fit.js";
import * as mirror from "./mirror.js";
import * as print from "./print.js";
import * as screen from "./screen.js";
import * as typing from "./typing.js";

// What the program said last of its form and of its message box: placed
// again over the drawing when its scale changes.
const last = { controls: null, messageBox: null };

/** @type {{ [name: string]: (argument: any) => void }} */
const handlers = {
  controls({ form, controls }) {
    last.controls = { form, controls };
    fit.fitWindow(form);
    print.setWindowPlace(form);
    mirror.setControls(controls);
    typing.followFocus();
  },
  focus(id) {
    mirror.setFocus(id);
    typing.followFocus();
  },
  value: mirror.setValue,
  announce: mirror.announce,
  messageBox(box) {
    last.messageBox = box;
    mirror.showMessageBox(box);
    screen.followMessageBox(box, fit.onPage);
  },
  boxMenu: readClipboard,
};

// The modules start in this order, before the program does: the screen's
// own listeners first (they take a title bar's touches before the drawing's
// scale passes touches on); printing, which asks the canvas to keep its
// picture before the program makes its drawing context; typing, whose pad
// the fit makes room for; and the fit, which scales the drawing and places
// anew, at each new scale, what the page put over it.
screen.start();
print.start();
typing.start();
fit.start(() => {
  if (last.controls)
    handlers.controls(last.controls);
  handlers.messageBox(last.messageBox);
});

// What the program calls: each handler with its one argument, as JSON.
window.rettangoloPage = {};
for (const [name, handler] of Object.entries(handlers))
  window.rettangoloPage[name] = (json) => handler(JSON.parse(json)[0]);

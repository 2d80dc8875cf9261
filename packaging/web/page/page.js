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
import { fitWindow, onPage, startFitting } from "./fit.js";
import * as mirror from "./mirror.js";
import * as print from "./print.js";
import { setTitleBars } from "./screen.js";
import { buildPad, followFocus } from "./typing.js";

// What the program said last of its form and of its message box: placed
// again over the drawing when its scale changes.
const last = { controls: null, messageBox: null };

const handlers = {
  controls({ form, controls }) {
    last.controls = { form, controls };
    fitWindow(form);
    print.setWindowPlace(form);
    mirror.setControls(controls);
    followFocus();
  },
  focus(id) {
    mirror.setFocus(id);
    followFocus();
  },
  value: mirror.setValue,
  announce: mirror.announce,
  messageBox(box) {
    last.messageBox = box;
    mirror.showMessageBox(box);
    setTitleBars(box ? [onPage({ ...box.frame, height: box.y - box.frame.y })] : []);
  },
  boxMenu: readClipboard,
};

print.start();
buildPad();
startFitting(() => {
  if (last.controls)
    handlers.controls(last.controls);
  handlers.messageBox(last.messageBox);
});

// What the program calls: each handler with its one argument, as JSON.
window.rettangoloPage = {};
for (const [name, handler] of Object.entries(handlers))
  window.rettangoloPage[name] = (json) => handler(JSON.parse(json)[0]);

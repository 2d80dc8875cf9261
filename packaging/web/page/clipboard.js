// Text copied in other programs. The program learns what another program
// copied only from a paste; so the page reads the browser's clipboard when
// the pupil comes back to the page and when a box's menu is asked for
// (the right button), wherever the browser lets it, and tells the program,
// whose box menu then offers "Incolla".

import { onPress } from "./screen.js";

function readClipboard() {
  if (!navigator.clipboard || !navigator.clipboard.readText || !window.rettangoloProgram)
    return;
  navigator.clipboard.readText()
    .then((text) => window.rettangoloProgram.rettangoloClipboardText(text))
    .catch(() => {}); // not allowed here: the menu offers what the program saw
}

export function followClipboard() {
  window.addEventListener("focus", readClipboard);
  onPress((event) => {
    if (event.button === 2)
      readClipboard();
  });
}

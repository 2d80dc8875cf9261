// The page's side of Rettangolo, for the devices and the people a canvas
// alone leaves out. The program (its page bridge) tells this script what a
// desktop tells its screen reader and its input methods; with that the page
// keeps
// - an accessible mirror of the form: each control with its name and role as
//   the desktop program gives them, the focused control reflected, the
//   results of a computation announced politely, the text of each message
//   box announced as an alert;
// - a way to type without a hardware keyboard: when a box takes the focus
//   from a touch or a pen, a real input is kept focused over it, so the
//   device opens its own keyboard (a numeric one for the base and the
//   height), and what that keyboard inserts reaches the program as key
//   presses, the path a hardware key takes; where a device has no keyboard
//   to open (an interactive whiteboard), a digit pad beside the form types
//   the same way.
(function () {
  "use strict";

  const screen = document.getElementById("screen");
  const mirror = document.getElementById("mirror");
  const results = document.getElementById("results");
  const alertBox = document.getElementById("alert");
  const typing = document.getElementById("typing");

  // ---- the whole window on any screen ---------------------------------------
  //
  // The toolkit draws the window at its own size, 1:1, centred on the page;
  // it draws badly below one device pixel to a pixel, and a page narrower
  // or shorter than the window cuts it off. So:
  // - the toolkit never sees fewer device pixels than page pixels (at a
  //   browser zoom below 100 %, or a phone's page scaled down to fit, it
  //   draws at one pixel to a page pixel and the browser scales that down);
  // - a phone or a tablet lays the page out wide and tall enough for the
  //   whole window and scales it down to its screen (the toolkit then draws
  //   at the screen's own resolution: sharp, nothing stretched), and a small
  //   browser window lets the page scroll to every part of it.

  const pixelRatio = Object.getOwnPropertyDescriptor(window, "devicePixelRatio") ||
                     Object.getOwnPropertyDescriptor(Window.prototype, "devicePixelRatio");
  if (pixelRatio && pixelRatio.get) {
    Object.defineProperty(window, "devicePixelRatio", {
      configurable: true,
      enumerable: true,
      get() {
        const real = pixelRatio.get.call(window);
        const scale = window.visualViewport ? window.visualViewport.scale : 1;
        return Math.max(real, 1 / scale);
      },
    });
  }

  const viewport = document.querySelector('meta[name="viewport"]');
  const pad = document.getElementById("pad");
  const margin = 8;
  // The window's size, the menu bar's included, as the build wrote it on the
  // page, until the program says it.
  let windowSize = { width: Number(screen.dataset.windowWidth),
                     height: Number(screen.dataset.windowHeight) };

  // Where the digit pad goes, on a device that shows it: beside the window
  // where the device is wide enough for both, else under it. The program's
  // screen leaves the pad its room, so the window centres beside it.
  const padGap = 12;
  let padSide = "none";

  function fitScreen() {
    const root = document.documentElement.style;
    const device = { width: window.screen.width, height: window.screen.height };
    const window_ = { width: windowSize.width + 2 * margin, height: windowSize.height + 2 * margin };
    const padBox = { width: pad.offsetWidth, height: pad.offsetHeight };
    let needed = window_;
    padSide = "none";
    if (padBox.width) {
      const beside = { width: window_.width + padGap + padBox.width,
                       height: Math.max(window_.height, padBox.height) };
      const under = { width: Math.max(window_.width, padBox.width),
                      height: window_.height + padGap + padBox.height };
      const fits = (size) => Math.min(1, device.width / size.width, device.height / size.height);
      padSide = fits(beside) >= fits(under) ? "right" : "bottom";
      needed = padSide === "right" ? beside : under;
    }
    root.setProperty("--window-width", `${window_.width}px`);
    root.setProperty("--window-height", `${window_.height}px`);
    root.setProperty("--pad-right", padSide === "right" ? `${padBox.width + padGap}px` : "0px");
    root.setProperty("--pad-bottom", padSide === "bottom" ? `${padBox.height + padGap}px` : "0px");
    const scale = Math.min(1, device.width / needed.width, device.height / needed.height);
    const content = scale < 1 ?
      `width=${Math.ceil(device.width / scale)}, initial-scale=${scale}` :
      "width=device-width, initial-scale=1";
    if (viewport.getAttribute("content") !== content)
      viewport.setAttribute("content", content);
  }

  const controls = new Map(); // id -> { entry, element }
  let focused = null;
  let lastPointer = "mouse";

  function canvas() {
    return screen.querySelector("canvas");
  }

  // ---- the mirror ------------------------------------------------------

  function mirrorElement(entry) {
    // A box is an input, so that what it holds is its value, as a screen
    // reader expects of a box; the keyboard stays with the program.
    const element = document.createElement(entry.role === "textbox" ? "input" : "div");
    element.id = `mirror-${entry.id}`;
    if (entry.role === "textbox") {
      element.type = "text";
      element.tabIndex = -1;
    } else {
      element.setAttribute("role", entry.role);
    }
    element.setAttribute("aria-label", entry.name || "");
    if (entry.description)
      element.setAttribute("aria-description", entry.description);
    if (entry.role === "textbox" && entry.numeric)
      element.setAttribute("inputmode", "numeric");
    if (entry.role === "listbox") {
      for (const item of entry.items || []) {
        const option = document.createElement("div");
        option.setAttribute("role", "option");
        option.textContent = item.trim();
        element.appendChild(option);
      }
    }
    return element;
  }

  function showValue(control) {
    if (control.entry.role === "textbox")
      control.element.value = control.entry.value;
  }

  function place(element, entry) {
    element.style.left = `${entry.x}px`;
    element.style.top = `${entry.y}px`;
    element.style.width = `${entry.width}px`;
    element.style.height = `${entry.height}px`;
  }

  // The whole form, as the program describes it, in the order of its list.
  function setControls({ form, controls: list }) {
    if (form.width !== windowSize.width || form.height !== windowSize.height) {
      windowSize = { width: form.width, height: form.height };
      fitScreen();
    }
    for (const entry of list) {
      let control = controls.get(entry.id);
      if (!control) {
        control = { entry, element: mirrorElement(entry) };
        controls.set(entry.id, control);
        mirror.appendChild(control.element);
      }
      control.entry = entry;
      control.element.hidden = !entry.visible;
      place(control.element, entry);
      showValue(control);
    }
    placePad(form);
    const surface = canvas();
    if (surface) {
      surface.setAttribute("role", "application");
      surface.setAttribute("aria-label", document.title);
      surface.setAttribute("aria-owns", "mirror");
    }
    placeTyping();
  }

  function setFocus(id) {
    focused = id ? controls.get(id) || null : null;
    const surface = canvas();
    for (const control of controls.values())
      control.element.removeAttribute("aria-current");
    if (focused) {
      focused.element.setAttribute("aria-current", "true");
      surface?.setAttribute("aria-activedescendant", focused.element.id);
    } else {
      surface?.removeAttribute("aria-activedescendant");
    }
    placeTyping();
  }

  function setValue({ id, value }) {
    const control = controls.get(id);
    if (!control)
      return;
    control.entry.value = value;
    showValue(control);
  }

  // ---- typing without a keyboard ------------------------------------------

  const deviceTyping = () => lastPointer !== "mouse";

  // A key as a hardware key reaches the program: pressed and released on
  // the canvas the program listens on.
  function pressKey(key) {
    const target = canvas();
    if (!target)
      return;
    for (const type of ["keydown", "keyup"])
      target.dispatchEvent(new KeyboardEvent(type, { key, bubbles: true, cancelable: true }));
  }

  function typeText(text) {
    for (const character of text)
      pressKey(character === "\n" ? "Enter" : character);
  }

  // The input stays over the box being typed into while the box has the
  // focus after a touch; elsewhere, or with a mouse, it steps aside and the
  // keyboard goes back to the canvas.
  function placeTyping() {
    const box = focused && focused.entry.role === "textbox" ? focused : null;
    if (!box || !deviceTyping()) {
      if (!typing.hidden) {
        const hadTheKeyboard = document.activeElement === typing;
        typing.hidden = true;
        if (hadTheKeyboard)
          canvas()?.focus({ preventScroll: true });
      }
      return;
    }
    place(typing, box.entry);
    typing.setAttribute("inputmode", box.entry.numeric ? "numeric" : "text");
    typing.setAttribute("aria-label", box.entry.name);
    typing.hidden = false;
    if (document.activeElement !== typing)
      typing.focus({ preventScroll: true });
  }

  // What a device keyboard types arrives as text insertion, not as key
  // presses: each inserted character is pressed as a key, and the input is
  // left empty again. Deleting backwards is Backspace, forwards Delete, as
  // on a desktop keyboard.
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
  function typeInserted() {
    const text = typing.value;
    typing.value = "";
    typeText(text);
  }
  typing.addEventListener("input", (event) => {
    if (!event.isComposing)
      typeInserted();
  });
  typing.addEventListener("compositionend", typeInserted);
  // A hardware keyboard beside the touch screen: its keys go on to the
  // program as they are (a device keyboard's keys, 229 or "Unidentified",
  // come as text insertion instead).
  for (const type of ["keydown", "keyup"]) {
    typing.addEventListener(type, (event) => {
      if (event.isComposing || event.keyCode === 229 || event.key === "Unidentified")
        return;
      event.preventDefault();
      canvas()?.dispatchEvent(new KeyboardEvent(type, event));
    });
  }

  screen.addEventListener("pointerdown", (event) => {
    lastPointer = event.pointerType || "mouse";
    if (lastPointer === "mouse")
      placeTyping();
  }, { capture: true });

  // The digit pad: digits, and the desktop's Delete and arrows, for a
  // screen with no keyboard of its own. Pressing it leaves the focus where
  // it is.
  function buildPad() {
    const keys = ["7", "8", "9", "4", "5", "6", "1", "2", "3",
                  ["ArrowLeft", "←"], "0", ["ArrowRight", "→"], ["Delete", "Canc"]];
    for (const key of keys) {
      const [name, caption] = Array.isArray(key) ? key : [key, key];
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = caption;
      button.dataset.key = name;
      button.setAttribute("aria-label", name === "Delete" ? "Cancella" :
                          name === "ArrowLeft" ? "Indietro" :
                          name === "ArrowRight" ? "Avanti" : caption);
      button.addEventListener("pointerdown", (event) => event.preventDefault());
      button.addEventListener("click", () => pressKey(name));
      pad.appendChild(button);
    }
    pad.dataset.ready = "";
  }
  buildPad();
  fitScreen();
  window.addEventListener("orientationchange", fitScreen);
  window.screen.orientation?.addEventListener("change", fitScreen);

  // Beside the form: on its right where the page has room, else under it,
  // else on its left, else over the page's bottom edge.
  // In its room beside or under the window, centred on it.
  function placePad(form) {
    pad.dataset.running = "";
    const width = pad.offsetWidth;
    const height = pad.offsetHeight;
    if (!width)
      return; // no pad on this device
    const page = { width: document.documentElement.scrollWidth,
                   height: document.documentElement.scrollHeight };
    const within = (start, length, room) => Math.max(0, Math.min(room - length, start));
    if (padSide === "bottom") {
      pad.style.left = `${within(form.x + (form.width - width) / 2, width, page.width)}px`;
      pad.style.top = `${within(form.y + form.height + padGap, height, page.height)}px`;
    } else {
      pad.style.left = `${within(form.x + form.width + padGap, width, page.width)}px`;
      pad.style.top = `${within(form.y + (form.height - height) / 2, height, page.height)}px`;
    }
  }

  // ---- text copied in other programs ---------------------------------------
  //
  // The program learns what another program copied only from a paste; so
  // the page reads the browser's clipboard when the pupil comes back to it
  // and when a box's menu is asked for, wherever the browser lets it, and
  // tells the program, whose box menu then offers "Incolla".
  function readClipboard() {
    if (!navigator.clipboard || !navigator.clipboard.readText || !window.rettangoloProgram)
      return;
    navigator.clipboard.readText()
      .then((text) => window.rettangoloProgram.rettangoloClipboardText(text))
      .catch(() => {}); // not allowed here: the menu offers what the program saw
  }
  window.addEventListener("focus", readClipboard);
  screen.addEventListener("pointerdown", (event) => {
    if (event.button === 2)
      readClipboard();
  }, { capture: true });

  // ---- what the program says ----------------------------------------------

  function announce(text) {
    results.textContent = text;
  }

  function showMessageBox(text) {
    alertBox.textContent = text;
  }

  const handlers = {
    controls: setControls,
    focus: setFocus,
    value: setValue,
    announce,
    messageBox: showMessageBox,
  };
  window.rettangoloPage = {};
  for (const [name, handler] of Object.entries(handlers))
    window.rettangoloPage[name] = (json) => handler(JSON.parse(json)[0]);
})();

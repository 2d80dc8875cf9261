// The whole window on any screen.
//
// The toolkit draws the window at its own size, 1:1, centred on the page;
// it draws badly below one device pixel to a pixel, and a page narrower or
// shorter than the window cuts it off. So:
// - the toolkit never sees fewer device pixels than page pixels (at a
//   browser zoom below 100 %, or a phone's page scaled down to fit, it draws
//   at one pixel to a page pixel and the browser scales that down);
// - a phone or a tablet lays the page out wide and tall enough for the
//   whole window and scales it down to its screen (the toolkit then draws at
//   the screen's own resolution: sharp, nothing stretched), and a small
//   browser window lets the page scroll to every part of it, by the wheel
//   too;
// - where the device shows the digit pad, the page makes room for it beside
//   the window where the device is wide enough for both, else under it.

import { screen } from "./screen.js";

const viewport = document.querySelector('meta[name="viewport"]');
const pad = document.getElementById("pad");
const margin = 8;
const padGap = 12;

// The window's size, its menu bar's included: as the build wrote it on the
// page, until the program says it.
let windowSize = { width: Number(screen.dataset.windowWidth),
                   height: Number(screen.dataset.windowHeight) };
// Where the pad goes: "right", "bottom", or "none" on a device without it.
let padSide = "none";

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

// The pad in its room beside or under the window, centred on the window,
// and inside the page.
function placePad(form) {
  pad.dataset.running = "";
  const width = pad.offsetWidth;
  const height = pad.offsetHeight;
  if (!width)
    return;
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

// The window where the program has put it (FORM: its place and size on the
// page): the page refitted if its size changed, the pad beside it.
export function fitWindow(form) {
  if (form.width !== windowSize.width || form.height !== windowSize.height) {
    windowSize = { width: form.width, height: form.height };
    fitScreen();
  }
  placePad(form);
}

// The toolkit takes the wheel over its canvas and keeps it from the page.
// Where the page is larger than the browser's window, the wheel scrolls the
// page instead, as over any page: the wheel does not reach the toolkit, and
// the browser scrolls.
screen.addEventListener("wheel", (event) => {
  const page = document.scrollingElement;
  if (page.scrollHeight > page.clientHeight || page.scrollWidth > page.clientWidth)
    event.stopImmediatePropagation();
}, { capture: true, passive: true });

// Fits the page to the device now and whenever the device turns; the pad,
// where the device shows it, is built by then.
export function startFitting() {
  fitScreen();
  window.addEventListener("orientationchange", fitScreen);
  window.screen.orientation?.addEventListener("change", fitScreen);
}

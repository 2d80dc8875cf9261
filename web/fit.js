// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// @ts-check
// The whole window on any screen.
//
// The toolkit draws the window at its own size, centred on the program's
// screen, and draws badly below one device pixel to one of its pixels; a
// page narrower or shorter than the window cuts it off. So:
// - the page stays a mobile page (its layout as wide as the device), and
//   where a phone or a tablet is smaller than the window, the program's
//   screen is scaled down as a drawing to fit it: the program lays its
//   window out at its own size, in pixels of its own, and draws them at the
//   device's resolution (sharp, nothing stretched);
// - the toolkit never sees fewer device pixels than pixels of its own (at a
//   browser zoom below 100 %, it draws at one to one and the browser scales
//   that down);
// - a small browser window on a computer (zoomed in, as its user chose)
//   lets the page scroll to every part of the window, by the wheel too;
// - where the device shows the digit pad, the page makes room for it, at
//   the size a finger needs, beside the window where the device is wide
//   enough for both, else under it.
//
// `drawingScale` is the one number: page pixels to one of the program's.
// The page writes it as `--drawing-scale`, which scales the screen; every
// place the program gives (a control, a box, its title bar) reaches the
// page through `onPage`.

import { passOn, screen } from "./screen.js";

const pad = document.getElementById("pad");
const margin = 8;
const padGap = 12;
// Below half its size, the window is too small to read or to hit with a
// finger: the page scrolls instead.
const smallestScale = 0.5;

// The window's size, its menu bar's included: as the build wrote it on the
// page, until the program says it.
let windowSize = { width: Number(screen.dataset.windowWidth),
                   height: Number(screen.dataset.windowHeight) };
// Where the pad goes: "right", "bottom", or "none" on a device without it.
let padSide = "none";
let drawingScale = 1;
let refitted = () => {};

// A place the program gives (its pixels, from the top left of its screen),
// on the page.
export function onPage(rect) {
  return { x: rect.x * drawingScale, y: rect.y * drawingScale,
           width: rect.width * drawingScale, height: rect.height * drawingScale };
}

// The toolkit draws at the device pixel ratio it reads from the window:
// on a scaled drawing, the device's pixels to one of its own pixels.
function scaleThePixelRatio() {
  const pixelRatio = Object.getOwnPropertyDescriptor(window, "devicePixelRatio") ||
                     Object.getOwnPropertyDescriptor(Window.prototype, "devicePixelRatio");
  if (!pixelRatio?.get)
    return;
  Object.defineProperty(window, "devicePixelRatio", {
    configurable: true,
    enumerable: true,
    get() {
      const real = pixelRatio.get.call(window);
      const zoom = window.visualViewport ? window.visualViewport.scale : 1;
      return Math.max(real * drawingScale, 1 / zoom);
    },
  });
}

// The toolkit measures its canvas to know its screen's size; scaled, the
// canvas is smaller on the page than in the program's own pixels. It gets
// the size it is laid out at.
function measureTheCanvasUnscaled() {
  const boundingRect = Element.prototype.getBoundingClientRect;
  HTMLCanvasElement.prototype.getBoundingClientRect = function () {
    const rect = boundingRect.call(this);
    if (drawingScale === 1 || !screen.contains(this))
      return rect;
    return new DOMRect(rect.x, rect.y, rect.width / drawingScale, rect.height / drawingScale);
  };
}

// A device held in the hand, where a finger is the pointer: there the
// page's size is the device's, not a zoom its user chose.
const handHeld = window.matchMedia("(pointer: coarse)");

// What the browser shows of the page, in page pixels at its own zoom: the
// device's screen less the browser's bars, as they show or hide. A device
// keyboard that opens over the page shortens it too; the window keeps its
// size then, so that the box being typed into stays where the finger left
// it, and follows once the keyboard has gone.
let visible = null;
const keyboardMayBeOpen = () => document.activeElement instanceof HTMLInputElement;

function visibleArea() {
  const view = window.visualViewport;
  const now = view ? { width: view.width * view.scale, height: view.height * view.scale }
                   : { width: window.innerWidth, height: window.innerHeight };
  if (visible && now.width === visible.width && now.height < visible.height && keyboardMayBeOpen())
    return visible;
  visible = now;
  return visible;
}

function fitScreen() {
  const root = document.documentElement.style;
  const device = visibleArea();
  const window_ = { width: windowSize.width + 2 * margin, height: windowSize.height + 2 * margin };
  const padBox = { width: pad.offsetWidth, height: pad.offsetHeight };
  // The scale at which the window fits in ROOM, the rest of the page.
  const fits = (room) => Math.min(1, room.width / window_.width, room.height / window_.height);
  let fitted = fits(device);
  padSide = "none";
  if (padBox.width) {
    const beside = fits({ width: device.width - padGap - padBox.width, height: device.height });
    const under = fits({ width: device.width, height: device.height - padGap - padBox.height });
    padSide = beside >= under ? "right" : "bottom";
    fitted = Math.max(beside, under);
  }
  const scaled = handHeld.matches ? Math.max(fitted, smallestScale) : 1;
  const changed = scaled !== drawingScale;
  drawingScale = scaled;
  root.setProperty("--drawing-scale", `${drawingScale}`);
  root.setProperty("--window-width", `${window_.width}px`);
  root.setProperty("--window-height", `${window_.height}px`);
  root.setProperty("--pad-right", padSide === "right" ? `${padBox.width + padGap}px` : "0px");
  root.setProperty("--pad-bottom", padSide === "bottom" ? `${padBox.height + padGap}px` : "0px");
  if (changed) {
    // The toolkit reads the device pixel ratio again when the browser's
    // window changes.
    window.dispatchEvent(new Event("resize"));
    refitted();
  }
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
  const window_ = onPage(form);
  if (padSide === "bottom") {
    pad.style.left = `${within(window_.x + (window_.width - width) / 2, width, page.width)}px`;
    pad.style.top = `${within(window_.y + window_.height + padGap, height, page.height)}px`;
  } else {
    pad.style.left = `${within(window_.x + window_.width + padGap, width, page.width)}px`;
    pad.style.top = `${within(window_.y + (window_.height - height) / 2, height, page.height)}px`;
  }
}

// The window where the program has put it (FORM: its place and size on its
// screen): the page refitted if its size changed, the pad beside it.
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
function scrollThePageByTheWheel() {
  screen.addEventListener("wheel", (event) => {
    const page = document.scrollingElement;
    if (page.scrollHeight > page.clientHeight || page.scrollWidth > page.clientWidth)
      event.stopImmediatePropagation();
  }, { capture: true, passive: true });
}

// The toolkit takes a finger's place on its canvas as page pixels from the
// canvas's corner; a mouse's it takes scaled already. On a scaled drawing,
// each touch goes on to it at its place in the program's pixels.
function scaledTouches(touches, corner) {
  return [...touches].map((touch) => {
    const at = (client, start) => start + (client - start) / drawingScale;
    return new Touch({
      identifier: touch.identifier, target: touch.target,
      clientX: at(touch.clientX, corner.left), clientY: at(touch.clientY, corner.top),
      pageX: at(touch.pageX, corner.left + window.scrollX),
      pageY: at(touch.pageY, corner.top + window.scrollY),
      screenX: touch.screenX, screenY: touch.screenY, radiusX: touch.radiusX,
      radiusY: touch.radiusY, rotationAngle: touch.rotationAngle, force: touch.force,
    });
  });
}
function scaleTheTouches() {
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
    screen.addEventListener(type, (/** @type {TouchEvent} */ event) => {
      if (drawingScale === 1 || !event.isTrusted)
        return;
      const corner = screen.getBoundingClientRect();
      passOn(event, event.target, new TouchEvent(type, {
        bubbles: true, cancelable: event.cancelable, composed: true,
        touches: scaledTouches(event.touches, corner),
        targetTouches: scaledTouches(event.targetTouches, corner),
        changedTouches: scaledTouches(event.changedTouches, corner),
        ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey,
        metaKey: event.metaKey,
      }));
    }, { capture: true, passive: false });
  }
}

// Scales the drawing to the device: the pixel ratio and the canvas's size
// as the toolkit reads them, the wheel and the touches on the screen (after
// the screen's own listeners, which take the title bars' touches); then fits
// the page to what the browser shows, now and whenever that changes (the
// device turns, its bars show or hide). The pad, where the device shows it,
// is built by then. REFITTED is called when the scale changes, to place anew
// what the page placed over the drawing.
export function start(onRefit) {
  refitted = onRefit;
  scaleThePixelRatio();
  measureTheCanvasUnscaled();
  scrollThePageByTheWheel();
  scaleTheTouches();
  fitScreen();
  window.addEventListener("orientationchange", fitScreen);
  window.screen.orientation?.addEventListener("change", fitScreen);
  (window.visualViewport || window).addEventListener("resize", fitScreen);
}

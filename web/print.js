// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// @ts-check
// Printing the page: the window as it stands, its numbers in it, on white.
// The program draws through WebGL, whose picture the browser keeps only until
// it has shown it, so the printout would be a blank (black) canvas; the
// program's canvas keeps its picture instead, and as the browser prints, the
// window is copied out of it into a picture, which the print stylesheet
// shows alone.

import { canvas } from "./screen.js";

const main = document.querySelector("main");
let windowPlace = null; // on the program's screen, in its own pixels
let printout = null;

// Where the program has put its window: what a printout shows.
export function setWindowPlace(place) {
  windowPlace = place;
}

// The toolkit asks for its WebGL context once, as it starts; the canvas it
// draws on keeps its picture from then on.
function keepTheCanvasPicture() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    if (/^(webgl2?|experimental-webgl)$/.test(type))
      attributes = { ...attributes, preserveDrawingBuffer: true };
    return getContext.call(this, type, attributes);
  };
}

function makePrintout() {
  const surface = canvas();
  if (!surface || !windowPlace || !surface.offsetWidth)
    return;
  // The canvas's pixels to one of the program's.
  const ratio = surface.width / surface.offsetWidth;
  // A picture of its own, drawn on the page: the page's security policy
  // shows no picture made into an address (data:).
  const picture = document.createElement("canvas");
  picture.width = Math.round(windowPlace.width * ratio);
  picture.height = Math.round(windowPlace.height * ratio);
  picture.getContext("2d")?.drawImage(surface, windowPlace.x * ratio, windowPlace.y * ratio,
                                      picture.width, picture.height, 0, 0,
                                      picture.width, picture.height);
  printout?.remove();
  printout = picture;
  printout.id = "printout";
  printout.setAttribute("role", "img");
  printout.setAttribute("aria-label", document.title);
  printout.style.setProperty("--printout-width", `${windowPlace.width}px`);
  main?.appendChild(printout);
}

export function start() {
  keepTheCanvasPicture();
  window.addEventListener("beforeprint", makePrintout);
  window.addEventListener("afterprint", () => {
    printout?.remove();
    printout = null;
  });
}

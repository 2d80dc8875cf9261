// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rettangolo's page in headless Chromium, driven as a pupil drives it: the
// pointer, the keyboard, the clipboard and what the screen shows. Nothing in
// the page is there for the tests; what they watch from inside the browser
// (the tones the page plays) they watch through the browser's own Web Audio
// objects.
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { chromium } from "playwright-core";
import { PNG } from "pngjs";
import { startServer } from "../../packaging/web/serve.mjs";

export const pageFolder = process.env.RETTANGOLO_PAGE;
const formLayout = new URL("../../form/layout/form1.ui", import.meta.url);

// Chromium as this machine can run it: software WebGL, no sandbox as root,
// and none of its own connections to the outside.
const chromiumFlags = [
  "--no-sandbox",
  "--disable-gpu",
  "--enable-unsafe-swiftshader",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--disable-quic",
  "--no-first-run",
];

// A fresh headless Chromium with an empty profile: Debian's, or the one
// RETTANGOLO_CHROMIUM names.
export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.RETTANGOLO_CHROMIUM || "/usr/bin/chromium",
    args: chromiumFlags,
  });
}

// A phone whose browser says it runs on Android: there the toolkit brings
// its own input for the device's keyboard.
export const androidPhone = {
  hasTouch: true, isMobile: true, viewport: { width: 900, height: 600 },
  userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 " +
             "(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36",
};

// The colour of a window's title bar, which the toolkit draws in the page.
const titleBarColour = [0x30, 0x8c, 0xc6];

// The controls' places on the form, from its layout file, read once.
const controlPlaces = (() => {
  const layout = readFileSync(formLayout, "utf8");
  const found = {};
  const widget = /<widget class="\w+" name="(\w+)">\s*<property name="geometry">\s*<rect>\s*<x>(\d+)<\/x>\s*<y>(\d+)<\/y>\s*<width>(\d+)<\/width>\s*<height>(\d+)<\/height>/g;
  for (const [, name, x, y, width, height] of layout.matchAll(widget))
    found[name] = { x: +x, y: +y, width: +width, height: +height };
  return found;
})();

// The folder of a page's versioned files (all but index.html, the manifest,
// the service worker and the licences): as the page's index.html names it
// for its loader.
export function versionFolder(folder = pageFolder) {
  const index = readFileSync(`${folder}/index.html`, "utf8");
  return /<script src="(\w+)\/loader\.js"/.exec(index)[1];
}

export function controls() {
  return controlPlaces;
}

export function pixel(image, x, y) {
  const at = (image.width * y + x) * 4;
  return [image.data[at], image.data[at + 1], image.data[at + 2]];
}

export function sameColour(a, b, tolerance = 0) {
  return a.every((channel, i) => Math.abs(channel - b[i]) <= tolerance);
}

// Counts the tones the page starts, through Web Audio itself.
function countTones() {
  window.rettangoloTestTones = 0;
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...times) {
    window.rettangoloTestTones += 1;
    return start.apply(this, times);
  };
}

// Counts the page's reads of the browser's clipboard that have answered,
// through the Clipboard object itself.
function countClipboardReads() {
  window.rettangoloTestClipboardReads = 0;
  const readText = Clipboard.prototype.readText;
  Clipboard.prototype.readText = function () {
    const read = readText.call(this);
    read.finally(() => { window.rettangoloTestClipboardReads += 1; }).catch(() => {});
    return read;
  };
}

// Keeps what the page's security policy refused, as "directive address".
function recordRefusals() {
  window.rettangoloTestRefusals = [];
  document.addEventListener("securitypolicyviolation", (event) => {
    window.rettangoloTestRefusals.push(`${event.effectiveDirective} ${event.blockedURI}`);
  });
}

export class ProgramPage {
  // Opens the page in a fresh browser. options: scale (device pixel ratio),
  // waitForForm (false to return while the page still loads),
  // beforeLoad(page), folder (another page folder to serve), headers (to
  // replace some of the local server's security headers), url (a page
  // another server serves), context (more options for the browser context:
  // a touch screen, say).
  static async open(options = {}) {
    const self = new ProgramPage();
    self.scale = options.scale || 1;
    if (options.url) {
      self.url = options.url;
    } else {
      const { server, url } = await startServer(options.folder || pageFolder, 0,
                                                options.headers);
      self.url = url;
      self.server = server;
    }
    const url = self.url;
    self.browser = await launchChromium();
    const context = await self.browser.newContext({
      viewport: { width: 800, height: 600 },
      deviceScaleFactor: self.scale,
      ...options.context,
    });
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: url });
    self.page = await context.newPage();
    self.messages = [];
    self.page.on("console", (message) => self.messages.push(message.text()));
    self.page.on("pageerror", (error) => self.messages.push(String(error)));
    await self.page.addInitScript(countTones);
    await self.page.addInitScript(countClipboardReads);
    await self.page.addInitScript(recordRefusals);
    if (options.beforeLoad)
      await options.beforeLoad(self.page);
    await self.page.goto(url);
    // The program's title, as the build wrote it on the page.
    self.title = await self.page.title();
    // The window's size as the build wrote it on the page: what the page's
    // script fits the page to, and where these tests find the form.
    self.window = await self.page.evaluate(() => {
      const size = document.getElementById("screen").dataset;
      return { width: Number(size.windowWidth), height: Number(size.windowHeight) };
    });
    if (options.waitForForm !== false)
      await self.waitForForm();
    return self;
  }

  async close() {
    await this.browser?.close();
    if (this.server)
      await new Promise((done) => this.server.close(done));
  }

  async screenshot() {
    return PNG.sync.read(await this.page.screenshot());
  }

  // Waits until the loading message is gone and the form stands on the page,
  // as large as the page says; finds the form's top left corner from the
  // picture (at a device pixel ratio of 1): the form is the one thing on the
  // page that is not the page's background.
  async waitForForm(timeout = 60000) {
    await this.page.waitForSelector("#status", { state: "hidden", timeout });
    const until = Date.now() + timeout;
    for (;;) {
      const shot = await this.screenshot();
      // The digit pad beside the form, on a touch screen, is not the form.
      const pad = await this.page.evaluate(() => {
        const element = document.getElementById("pad");
        const rect = element?.offsetWidth ? element.getBoundingClientRect() : null;
        return rect && { x: rect.x, y: rect.y, width: rect.width, height: rect.height };
      });
      const box = this.formBox(shot, pad && {
        x: Math.floor(pad.x * this.scale), y: Math.floor(pad.y * this.scale),
        width: Math.ceil(pad.width * this.scale), height: Math.ceil(pad.height * this.scale),
      });
      if (this.scale !== 1 && box && box.width === this.window.width * this.scale)
        return shot;
      if (box && box.width === this.window.width && box.height === this.window.height) {
        this.form = { x: box.x, y: box.y };
        // The menu bar as tall as the program says, in its place on the page.
        this.menuHeight = await this.page.waitForFunction(() =>
          document.getElementById("mirror-copy")?.parentElement.getBoundingClientRect().height,
        null, { timeout }).then((height) => height.jsonValue());
        this.formHeight = this.window.height;
        return shot;
      }
      if (Date.now() > until)
        throw new Error(`the form did not appear; page said: ${this.messages.join(" | ")}`);
      await this.page.waitForTimeout(100);
    }
  }

  formBox(shot, leaveOut = null) {
    const background = pixel(shot, 0, 0);
    let left = shot.width, top = shot.height, right = -1, bottom = -1;
    for (let y = 0; y < shot.height; y += 1) {
      for (let x = 0; x < shot.width; x += 1) {
        if (sameColour(pixel(shot, x, y), background))
          continue;
        if (leaveOut && x >= leaveOut.x && x < leaveOut.x + leaveOut.width &&
            y >= leaveOut.y && y < leaveOut.y + leaveOut.height)
          continue;
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
    if (right < 0)
      return null;
    return { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
  }

  // A point of the form's client area, in page coordinates.
  at(x, y) {
    return { x: this.form.x + x, y: this.form.y + this.menuHeight + y };
  }

  // The centre of a control (or a point inside it).
  centreOf(control, dx, dy) {
    const where = controls()[control];
    return this.at(where.x + (dx ?? Math.floor(where.width / 2)),
                   where.y + (dy ?? Math.floor(where.height / 2)));
  }

  async moveTo(point) {
    await this.page.mouse.move(point.x, point.y, { steps: 4 });
  }

  async click(point) {
    await this.moveTo(point);
    await this.page.mouse.down();
    await this.page.mouse.up();
  }

  async clickControl(control) {
    await this.click(this.centreOf(control));
  }

  async press(...keys) {
    for (const key of keys)
      await this.page.keyboard.press(key);
  }

  async type(text) {
    await this.page.keyboard.type(text, { delay: 20 });
  }

  // What the page's mirror of a control holds, once it holds `expected` (the
  // program tells the page of a change in its own time), or when `timeout`
  // has passed without it.
  async mirrorValue(control, expected, timeout = 10000) {
    const holds = ([id, value]) => document.getElementById(`mirror-${id}`)?.value === value;
    await this.page.waitForFunction(holds, [control, expected], { timeout }).catch(() => {});
    return this.page.evaluate((id) => document.getElementById(`mirror-${id}`)?.value, control);
  }

  // The tones the page has played, once it has played `expected` of them,
  // or when `timeout` has passed without it.
  async tonesOnceAt(expected, timeout = 10000) {
    await this.page.waitForFunction((count) => window.rettangoloTestTones >= count, expected,
                                    { timeout }).catch(() => {});
    return this.tones();
  }

  // Which control has the keyboard in the program, as the page's mirror
  // shows it, once it is `expected` (or when `timeout` has passed).
  async focusedControl(expected, timeout = 10000) {
    const focused = () => document.querySelector("canvas")?.getAttribute("aria-activedescendant");
    await this.page.waitForFunction((id) => document.querySelector("canvas")
      ?.getAttribute("aria-activedescendant") === `mirror-${id}`, expected, { timeout })
      .catch(() => {});
    return (await this.page.evaluate(focused))?.replace(/^mirror-/, "");
  }

  // The page's picture once `holds(picture)` is true of it, or the last one
  // taken when `timeout` has passed: the program draws in its own time.
  async screenshotWhen(holds, timeout = 10000) {
    const until = Date.now() + timeout;
    for (;;) {
      const shot = await this.screenshot();
      if (holds(shot) || Date.now() > until)
        return shot;
    }
  }

  // The page's clipboard reads that have answered so far.
  // What the page's security policy refused so far.
  async refusals() {
    return this.page.evaluate(() => window.rettangoloTestRefusals);
  }

  async clipboardReads() {
    return this.page.evaluate(() => window.rettangoloTestClipboardReads);
  }

  async tones() {
    return this.page.evaluate(() => window.rettangoloTestTones);
  }

  // Empties a box: the caret to its end, then Delete can do nothing, so
  // Home and Delete as many times as it has characters.
  async emptyBox(control, length = 6) {
    await this.clickControl(control);
    await this.press("Home", ...Array(length).fill("Delete"));
  }

  // A result box read as the pupil reads it out: selected and copied.
  async copiedFrom(control) {
    await this.page.evaluate(() => navigator.clipboard.writeText(""));
    await this.clickControl(control);
    await this.press("Control+a", "Control+c");
    for (let i = 0; i < 50; i += 1) {
      const text = await this.page.evaluate(() => navigator.clipboard.readText());
      if (text)
        return text;
      await this.page.waitForTimeout(50);
    }
    return "";
  }

  // The form's region of the page, where the message boxes open too.
  async formShot() {
    return this.formImage(await this.screenshot());
  }

  // Two pictures of the form are the same but for a text caret's blink and
  // the star's corner (computing uncovers the star; the pointer covers it).
  same(a, b) {
    const cover = controls().Label4;
    let differing = 0;
    for (let y = 0; y < a.height; y += 1) {
      for (let x = 0; x < a.width; x += 1) {
        if (x < cover.x + cover.width && y < this.menuHeight + cover.y + cover.height)
          continue;
        const i = (a.width * y + x) * 4;
        if (!sameColour([a.data[i], a.data[i + 1], a.data[i + 2]],
                        [b.data[i], b.data[i + 1], b.data[i + 2]], 8))
          differing += 1;
      }
    }
    return differing <= 60;
  }

  // Whether a message box is open: boxes open centred over the form, so the
  // title bar of one crosses the form's middle column, where nothing of the
  // form itself has the title bar's colour.
  boxOpen(shot) {
    let titleBar = 0;
    for (let y = this.menuHeight; y < shot.height; y += 1) {
      if (sameColour(pixel(shot, 200, y), titleBarColour))
        titleBar += 1;
    }
    return titleBar >= 12;
  }

  // Waits until a message box is open, other than the one in `previous`,
  // and holds still; returns the form's region then, or null.
  async waitForBox(previous = null, timeout = 10000) {
    const until = Date.now() + timeout;
    let last = null;
    while (Date.now() < until) {
      const shot = await this.formShot();
      if (this.boxOpen(shot) && !(previous && this.same(shot, previous))) {
        if (last && this.same(shot, last))
          return shot;
        last = shot;
      }
      await this.page.waitForTimeout(100);
    }
    return null;
  }

  async waitForNoBox(timeout = 10000) {
    const until = Date.now() + timeout;
    while (Date.now() < until) {
      if (!this.boxOpen(await this.formShot()))
        return true;
      await this.page.waitForTimeout(100);
    }
    return false;
  }

  // The form's own pixels (client area and menu), from a screenshot.
  formImage(shot) {
    const { width, height } = this.window;
    const image = new PNG({ width, height });
    PNG.bitblt(shot, image, this.form.x, this.form.y, width, height, 0, 0);
    return image;
  }
}

// Waits until the page's service worker serves the page.
export async function servedByWorker(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (navigator.serviceWorker.controller)
      return true;
    return new Promise((done) => {
      navigator.serviceWorker.addEventListener("controllerchange", () => done(true), { once: true });
      setTimeout(() => done(Boolean(navigator.serviceWorker.controller)), 10000);
    });
  });
}

// A test on a page of its own, opened for it and closed after it, so that
// no test depends on what another left on the page.
export function pageTest(name, body, options = {}) {
  test(name, async () => {
    const program = await ProgramPage.open(options);
    try {
      await body(program);
    } finally {
      await program.close();
    }
  });
}

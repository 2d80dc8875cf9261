// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole window on every screen: a phone held upright, a small screen, a
// browser zoomed out below 100 %, and a page resized while a box is open.
// The window is scaled down as one piece, drawn at the screen's resolution,
// and taps still land on the right control.
import assert from "node:assert/strict";
import { test } from "node:test";
import { pixel, ProgramPage, sameColour } from "./program_page.mjs";

const pink = [0xff, 0xc0, 0xc0]; // Text1
const green = [0xc0, 0xff, 0xc0]; // Text3
const titleBar = [0x30, 0x8c, 0xc6];

// The page once the program runs and has put its window in the page's
// view: the page fits itself to the screen first, and the program then
// places its window anew on the refitted screen and says where.
async function started(options) {
  const program = await ProgramPage.open({ ...options, waitForForm: false });
  await program.page.waitForSelector("#status", { state: "hidden", timeout: 60000 });
  await program.page.waitForFunction(() => {
    const right = document.getElementById("mirror-Frame1")?.getBoundingClientRect().right;
    return right && right <= visualViewport.width;
  }).catch(() => {});
  return program;
}

// Where the program says a control is, in page pixels (its right edge, and
// a point inside it near that edge, clear of its text).
async function placeOf(program, control) {
  return program.page.evaluate((id) => {
    const rect = document.getElementById(`mirror-${id}`).getBoundingClientRect();
    return { right: rect.right, inside: { x: rect.right - 6, y: rect.y + rect.height / 2 },
             centre: { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 } };
  }, control);
}

// The colour the screen shows at a point of the page, once it is `colour`
// (the program draws in its own time), or when the wait has run out.
async function colourAt(program, point, colour) {
  const visible = await program.page.evaluate(() => visualViewport.width);
  const at = (shot) => {
    const factor = shot.width / visible;
    return pixel(shot, Math.round(point.x * factor), Math.round(point.y * factor));
  };
  return at(await program.screenshotWhen((shot) => sameColour(at(shot), colour, 12)));
}

const screens = [
  { name: "a phone held upright, 360 × 640 at 3 device pixels a pixel",
    context: { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true,
               hasTouch: true } },
  { name: "a phone held sideways, 568 × 320 at 2",
    context: { viewport: { width: 568, height: 320 }, deviceScaleFactor: 2, isMobile: true,
               hasTouch: true } },
  { name: "a phone held sideways, 568 × 320 at 3",
    context: { viewport: { width: 568, height: 320 }, deviceScaleFactor: 3, isMobile: true,
               hasTouch: true } },
  { name: "a small screen, 320 × 480 at 1",
    context: { viewport: { width: 320, height: 480 }, deviceScaleFactor: 1, isMobile: true,
               hasTouch: true } },
  { name: "zoomed out to 50 %", context: { deviceScaleFactor: 0.5 } },
  { name: "a small browser window zoomed to 300 %, scrolled by the wheel",
    context: { viewport: { width: 420, height: 300 }, deviceScaleFactor: 3 }, scrolled: true },
  { name: "zoomed out to 90 %", context: { deviceScaleFactor: 0.9 } },
];

for (const screen of screens) {
  test(`the whole window, drawn right and answering: ${screen.name}`, async () => {
    const program = await started({ context: screen.context });
    const page = program.page;
    try {
      if (screen.scrolled) {
        // The wheel over the window scrolls the page.
        await page.mouse.move(screen.context.viewport.width / 2, screen.context.viewport.height / 2);
        await page.mouse.wheel(0, 400);
        await page.waitForFunction(() => window.scrollY > 0).catch(() => {});
        assert.ok(await page.evaluate(() => window.scrollY) > 0, "the wheel scrolls the page");
      }
      const { visible, scale, drawn, viewport } = await page.evaluate(() => {
        const canvas = document.querySelector("canvas");
        const onPage = Element.prototype.getBoundingClientRect.call(canvas);
        const root = getComputedStyle(document.documentElement);
        return { visible: visualViewport.width, drawn: canvas.width / onPage.width,
                 scale: Number(root.getPropertyValue("--drawing-scale")),
                 viewport: document.querySelector('meta[name="viewport"]').content };
      });
      // Still a page laid out for the device: the drawing is scaled, not the
      // page.
      assert.equal(viewport, "width=device-width, initial-scale=1");
      const text4 = await placeOf(program, "Text4");
      assert.ok(text4.right <= visible, `the window's right edge, ${text4.right}, is in view (${visible})`);
      for (const [control, colour] of [["Text1", pink], ["Text3", green]]) {
        const seen = await colourAt(program, (await placeOf(program, control)).inside, colour);
        assert.ok(sameColour(seen, colour, 12), `${control} shows ${seen}`);
      }
      // Drawn at the screen's own resolution (device pixels to a page
      // pixel), and never below one pixel to one of the program's: nothing
      // stretched, nothing cut.
      const expected = Math.max(1, screen.context.deviceScaleFactor * scale) / scale;
      assert.ok(Math.abs(drawn - expected) < 0.02, `drawn at ${drawn} pixels a page pixel, not ${expected}`);

      // The pointer or the finger lands where the control is drawn.
      const tapOrClick = async (control) => {
        const { centre } = await placeOf(program, control);
        if (screen.context.hasTouch)
          await page.touchscreen.tap(centre.x, centre.y);
        else
          await page.mouse.click(centre.x, centre.y);
      };
      await tapOrClick("Text2");
      assert.equal(await program.focusedControl("Text2"), "Text2");
      if (screen.context.hasTouch)
        await page.keyboard.insertText("8");
      else
        await program.press("Home", "Delete", "Delete", "8");
      await tapOrClick("Command1");
      assert.equal(await program.mirrorValue("Text3", "200"), "200"); // 25 × 8
    } finally {
      await program.close();
    }
  });
}

test("a box open while the page shrinks stays centred on the window, whole", async () => {
  const program = await started({});
  const page = program.page;
  const click = async (control) => {
    const { centre } = await placeOf(program, control);
    await page.mouse.click(centre.x, centre.y);
  };
  try {
    await click("Text1");
    await program.press("End", "Backspace"); // refused: a tone, nothing else
    await program.press("Home", "Delete", "Delete");
    await click("Command1");
    await page.waitForFunction(() => document.getElementById("mirror-box"));

    // The box: the columns of its title bar's colour.
    const titleBarOf = (shot) => {
      let left = shot.width, right = -1;
      for (let y = 0; y < shot.height; y += 1) {
        for (let x = 0; x < shot.width; x += 1) {
          if (sameColour(pixel(shot, x, y), titleBar, 4)) {
            left = Math.min(left, x);
            right = Math.max(right, x);
          }
        }
      }
      return { left, right, middle: (left + right) / 2 };
    };
    const windowMiddle = () => page.evaluate(() => {
      const leftmost = document.getElementById("mirror-Command2").getBoundingClientRect().left;
      const rightmost = document.getElementById("mirror-Frame1").getBoundingClientRect().right;
      return (leftmost + rightmost) / 2;
    });
    const before = await windowMiddle();
    await page.setViewportSize({ width: 420, height: 340 });
    // The window moves to the narrower page's middle, and the box with it.
    let middle = before;
    for (const until = Date.now() + 10000; middle === before && Date.now() < until;)
      middle = await windowMiddle();
    const shot = await program.screenshotWhen((picture) =>
      Math.abs(titleBarOf(picture).middle - middle) < 12);
    const { left, right } = titleBarOf(shot);
    assert.ok(right > left, "the box's title bar is in view");
    assert.ok(left > 0 && right < shot.width - 1, "the box is whole across the page");
    assert.ok(Math.abs((left + right) / 2 - middle) < 12,
              `the box's middle ${(left + right) / 2} is the window's, ${middle}`);

    await program.press("Enter");
    await page.waitForFunction(() => !document.getElementById("mirror-box"));
    // The form has the keyboard again, in the box the message named.
    assert.equal(await program.focusedControl("Text1"), "Text1");
    await program.type("4");
    await click("Command1");
    assert.equal(await program.mirrorValue("Text3", "60"), "60");
  } finally {
    await program.close();
  }
});

// The form's place on the page: all its controls' places, as the mirror
// holds them, together.
async function formPlace(program) {
  return program.page.evaluate(() => {
    const rects = [...document.querySelectorAll("#mirror > *")].map((element) =>
      element.getBoundingClientRect()).filter((rect) => rect.width && rect.height);
    const left = Math.min(...rects.map((rect) => rect.left));
    const top = Math.min(...rects.map((rect) => rect.top));
    return { x: left, y: top, width: Math.max(...rects.map((rect) => rect.right)) - left,
             height: Math.max(...rects.map((rect) => rect.bottom)) - top };
  });
}

// The share of PLACE (page pixels, with LEAVE_OUT, page places that may
// change) whose colour differs between two pictures of the page.
function differingShare(before, after, visible, place, leaveOut) {
  const factor = before.width / visible;
  let differing = 0, counted = 0;
  for (let y = Math.ceil(place.y); y < place.y + place.height; y += 1) {
    for (let x = Math.ceil(place.x); x < place.x + place.width; x += 1) {
      if (leaveOut.some((rect) => x >= rect.x - 2 && x < rect.x + rect.width + 2 &&
                                  y >= rect.y - 2 && y < rect.y + rect.height + 2))
        continue;
      counted += 1;
      const at = [Math.round(x * factor), Math.round(y * factor)];
      if (!sameColour(pixel(before, ...at), pixel(after, ...at), 24))
        differing += 1;
    }
  }
  return differing / counted;
}

// What a pupil taps on a phone held sideways: "Dati casuali", which writes
// new numbers in the boxes; or the credits, whose first box then stays open.
const taps = [
  { name: "Dati casuali", control: "Command2", changes: ["Text1", "Text2"] },
  { name: "the credits", control: "copy", changes: [], box: true },
];
const phones = [{ width: 360, height: 640, ratio: 3 }, { width: 412, height: 915, ratio: 2.625 }];

for (const [phone, tapped] of [[phones[0], taps[0]], [phones[1], taps[0]], [phones[0], taps[1]]]) {
  test(`a phone turned, tapped (${tapped.name}) and turned back draws the whole form, ` +
       `${phone.width} × ${phone.height}`, async () => {
    const context = { viewport: { width: phone.width, height: phone.height },
                      deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true };
    const program = await started({ context });
    const page = program.page;
    const placeOnPage = (id) => page.evaluate((name) => {
      const { x, y, width, height } = document.getElementById(name).getBoundingClientRect();
      return { x, y, width, height };
    }, id);
    try {
      const place = await formPlace(program);
      const changing = await Promise.all(tapped.changes.map((id) => placeOnPage(`mirror-${id}`)));
      const before = await program.screenshot();

      await page.setViewportSize({ width: phone.height, height: phone.width });
      await page.waitForFunction((width) => {
        const right = document.getElementById("mirror-Frame1").getBoundingClientRect().right;
        return innerWidth === width && right <= innerWidth;
      }, phone.height);
      const { centre } = await placeOf(program, tapped.control);
      await page.touchscreen.tap(centre.x, centre.y);
      if (tapped.box)
        await page.waitForFunction(() => document.getElementById("mirror-box"));
      await page.waitForTimeout(500);

      await page.setViewportSize({ width: phone.width, height: phone.height });
      await page.waitForFunction((width) => innerWidth === width, phone.width);
      // The box, where one is open, is left out of the comparison, and
      // shows its title bar in its own colour (not red and blue swapped).
      const leaveOut = [...changing];
      if (tapped.box) {
        await page.waitForFunction(() => document.getElementById("mirror-box")
          .getBoundingClientRect().right <= innerWidth);
        const box = await placeOnPage("mirror-box"); // under its title bar
        leaveOut.push({ ...box, y: box.y - 40, height: box.height + 40 });
      }
      // The program redraws in its own time: the picture that matches best
      // within the wait.
      let share = 1;
      const after = await program.screenshotWhen((shot) => {
        share = differingShare(before, shot, phone.width, place, leaveOut);
        return share < 0.01;
      });
      assert.ok(share < 0.01, `${(share * 100).toFixed(1)} % of the form is drawn otherwise`);
      if (tapped.box) {
        const box = { ...leaveOut.at(-1), y: leaveOut.at(-1).y + 40 };
        const factor = after.width / phone.width;
        const colours = [];
        for (let x = box.x + 4; x < box.x + box.width - 4; x += 2)
          colours.push(pixel(after, Math.round(x * factor), Math.round((box.y - 6) * factor)));
        assert.ok(colours.some((colour) => sameColour(colour, titleBar, 16)),
                  "the box's title bar in its colour");
      }
    } finally {
      await program.close();
    }
  });
}

test("a phone held sideways behind its browser's bars shows the whole window, and more as they hide",
     async () => {
       // 568 × 320, of which the bars take 50.
       const context = { viewport: { width: 568, height: 270 }, screen: { width: 568, height: 320 },
                         deviceScaleFactor: 2, isMobile: true, hasTouch: true };
       const program = await started({ context });
       const page = program.page;
       try {
         const shown = () => page.evaluate(() => {
           const bottom = (element) => element.getBoundingClientRect().bottom;
           const pad = document.querySelector('#pad button[data-key="Delete"]');
           return { visible: visualViewport.height, area: bottom(document.getElementById("mirror-Text3")),
                    pad: pad.offsetWidth ? bottom(pad) : 0,
                    scale: Number(getComputedStyle(document.documentElement)
                      .getPropertyValue("--drawing-scale")) };
         });
         const behindBars = await shown();
         assert.ok(behindBars.area <= behindBars.visible, `the Area box ends at ${behindBars.area}`);
         assert.ok(behindBars.pad <= behindBars.visible, `"Canc" ends at ${behindBars.pad}`);

         await page.setViewportSize({ width: 568, height: 320 }); // the bars hide
         await page.waitForFunction((scale) => Number(getComputedStyle(document.documentElement)
           .getPropertyValue("--drawing-scale")) > scale, behindBars.scale).catch(() => {});
         const whole = await shown();
         assert.ok(whole.scale > behindBars.scale, `drawn at ${whole.scale}, as at ${behindBars.scale}`);
         assert.ok(whole.area <= whole.visible && whole.pad <= whole.visible);
         assert.equal(await colourAt(program, (await placeOf(program, "Text3")).inside, green)
           .then((seen) => sameColour(seen, green, 12)), true);
       } finally {
         await program.close();
       }
     });

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as the pupil first sees it: titled "Rettangolo", the form at its
// own size, centred, never stretched, each control as the Linux program
// draws it; and printed, the window as it stands.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PNG } from "pngjs";
import { controls, pageTest, pixel, sameColour } from "./program_page.mjs";

const linuxWindow = PNG.sync.read(readFileSync(process.env.RETTANGOLO_LINUX_WINDOW));


pageTest("the tab is titled Rettangolo", async (program) => {
  assert.equal(await program.page.title(), "Rettangolo");
});

pageTest("the form is its layout's size plus its menu bar, centred on the page", async (program) => {
  const shot = await program.screenshot();
  const box = program.formBox(shot);
  assert.equal(box.width, program.window.width);
  assert.equal(box.height, program.window.height);
  const clientArea = program.window.height - program.menuHeight; // from the form's layout
  assert.equal(program.menuHeight, linuxWindow.height - clientArea,
               "the menu bar as tall as on Linux");
  assert.ok(Math.abs(box.x - (shot.width - box.x - box.width)) <= 1, `left ${box.x}`);
  assert.ok(Math.abs(box.y - (shot.height - box.y - box.height)) <= 1, `top ${box.y}`);
});

// Share of a control's pixels that are clearly not the Linux window's there.
function differingShare(program, shot, place) {
  let differing = 0;
  for (let y = place.y; y < place.y + place.height; y += 1) {
    for (let x = place.x; x < place.x + place.width; x += 1) {
      const page = pixel(shot, program.form.x + x, program.form.y + y);
      const linux = pixel(linuxWindow, x, y);
      if (page.some((channel, i) => Math.abs(channel - linux[i]) > 64))
        differing += 1;
    }
  }
  return differing / (place.width * place.height);
}

pageTest("every control looks as in the Linux window", async (program) => {
  // The pointer stays off the form, which would hide the star.
  const shot = await program.screenshot();
  const places = { menu: { x: 0, y: 0, width: program.window.width, height: program.menuHeight } };
  for (const [name, place] of Object.entries(controls()))
    places[name] = { ...place, y: place.y + program.menuHeight };
  const report = [];
  for (const [name, place] of Object.entries(places)) {
    const share = differingShare(program, shot, place);
    if (share > 0.04)
      report.push(`${name}: ${(share * 100).toFixed(1)} % of its pixels differ`);
  }
  assert.deepEqual(report, []);
});

pageTest("on a larger page the form keeps its size and stays centred", async (program) => {
  await program.page.setViewportSize({ width: 1280, height: 900 });
  const centred = (shot) => {
    const box = program.formBox(shot);
    return box && Math.abs(box.x - (1280 - box.x - box.width)) <= 1 &&
           Math.abs(box.y - (900 - box.y - box.height)) <= 1;
  };
  const box = program.formBox(await program.screenshotWhen(centred));
  assert.equal(box.width, program.window.width);
  assert.equal(box.height, program.window.height);
  assert.ok(Math.abs(box.x - (1280 - box.x - box.width)) <= 1, `left ${box.x}`);
  assert.ok(Math.abs(box.y - (900 - box.y - box.height)) <= 1, `top ${box.y}`);
  const page = await program.page.evaluate(() => [document.documentElement.scrollWidth,
                                                  document.documentElement.scrollHeight]);
  assert.deepEqual(page, [1280, 900], "the page is the browser's window, no larger");
});

pageTest("at twice the pixel density the form is drawn anew, not enlarged", async (sharp) => {
  const shot = await sharp.screenshot();
  const box = sharp.formBox(shot);
  assert.equal(box.width, 2 * sharp.window.width);
  assert.equal(box.height, 2 * sharp.window.height);
  // Each 2 × 2 block of an enlarged picture has one colour; text, frames
  // and pictures drawn at this density do not.
  let mixedBlocks = 0;
  for (let y = 0; y < box.height; y += 2) {
    for (let x = 0; x < box.width; x += 2) {
      const corner = pixel(shot, box.x + x, box.y + y);
      const others = [[1, 0], [0, 1], [1, 1]].map(([dx, dy]) =>
        pixel(shot, box.x + x + dx, box.y + y + dy));
      if (others.some((other) => other.some((channel, i) => channel !== corner[i])))
        mixedBlocks += 1;
    }
  }
  assert.ok(mixedBlocks > 1000, `only ${mixedBlocks} blocks of 2 × 2 pixels are not one colour`);
}, { scale: 2 });

// The page printed (as Ctrl+P prints it), as pictures of its sheets.
async function printed(program) {
  const folder = mkdtempSync(join(tmpdir(), "rettangolo-print-"));
  try {
    writeFileSync(join(folder, "page.pdf"), await program.page.pdf({ format: "A4" }));
    execFileSync("pdftoppm", ["-r", "96", "-png", join(folder, "page.pdf"), join(folder, "sheet")]);
    return readdirSync(folder).filter((name) => name.endsWith(".png")).sort()
      .map((name) => PNG.sync.read(readFileSync(join(folder, name))));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

pageTest("printed, the page is the window as it stands, its numbers in it, on white", async (program) => {
  await program.emptyBox("Text1");
  await program.type("12");
  await program.clickControl("Command1");
  assert.equal(await program.mirrorValue("Text3", "180"), "180");
  const form = program.formBox(await program.screenshot());

  const sheets = await printed(program);
  assert.equal(sheets.length, 1, "one sheet");
  const [sheet] = sheets;
  assert.deepEqual(pixel(sheet, 2, 2), [255, 255, 255], "white paper");
  // The window on the sheet: what is not white, as wide and tall as the
  // window is on the screen (at 96 dots an inch, a page pixel a dot).
  const drawn = program.formBox(sheet);
  assert.ok(drawn, "something is printed");
  assert.ok(Math.abs(drawn.width - form.width) <= 2 && Math.abs(drawn.height - form.height) <= 2,
            `printed ${drawn.width} × ${drawn.height}, shown ${form.width} × ${form.height}`);
  let dark = 0;
  for (let y = drawn.y; y < drawn.y + drawn.height; y += 1) {
    for (let x = drawn.x; x < drawn.x + drawn.width; x += 1) {
      if (pixel(sheet, x, y).every((channel) => channel < 40))
        dark += 1;
    }
  }
  assert.ok(dark / (drawn.width * drawn.height) < 0.05, "not a black picture");
  // The controls in their colours where the window has them: Text1 pink,
  // Text3 (with its result) green.
  for (const [control, colour] of [["Text1", [0xff, 0xc0, 0xc0]], ["Text3", [0xc0, 0xff, 0xc0]]]) {
    const { x, y, width } = controls()[control];
    const seen = pixel(sheet, drawn.x + x + width - 6, drawn.y + program.menuHeight + y + 6);
    assert.ok(sameColour(seen, colour, 16), `${control} printed ${seen}`);
  }
});

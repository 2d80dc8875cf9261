// The page as the pupil first sees it: titled "Rettangolo", the form at its
// own size, centred, never stretched, and each control as the Linux program
// draws it.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { PNG } from "pngjs";
import { controls, pageTest, pixel } from "./program_page.mjs";

const linuxWindow = PNG.sync.read(readFileSync(process.env.RETTANGOLO_LINUX_WINDOW));


pageTest("the tab is titled Rettangolo", async (program) => {
  assert.equal(await program.page.title(), "Rettangolo");
});

pageTest("the form is its layout's size plus its menu bar, centred on the page", async (program) => {
  const shot = await program.screenshot();
  const box = program.formBox(shot);
  assert.equal(box.width, program.window.width);
  assert.equal(box.height, program.window.height);
  const clientArea = program.window.height - program.window.menuBar; // from the form's layout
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

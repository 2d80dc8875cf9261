// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pointer's effects: over the form, the cover label hides the star and
// the introduction steps aside from the blue rectangle; a press on the
// ALTEZZA list turns it red.
import assert from "node:assert/strict";
import { pageTest, pixel, sameColour } from "./program_page.mjs";


function isGolden([red, green, blue]) {
  return red > 200 && green > 150 && blue < 100;
}

async function colourAt(program, x, y) {
  const point = program.at(x, y);
  return pixel(await program.screenshot(), point.x, point.y);
}

pageTest("before the pointer comes, the star and the introduction show", async (program) => {
  assert.ok(isGolden(await colourAt(program, 12, 12)));
  assert.deepEqual(await colourAt(program, 185, 105), [0x00, 0xff, 0xff]);
});

pageTest("the pointer over the form hides the star and shows the rectangle", async (program) => {
  const starPoints = [[12, 12], [12, 5], [5, 10], [20, 10]].map(([x, y]) => program.at(x, y));
  const shape = program.at(185, 105);
  const shown = (shot) => pixel(shot, shape.x, shape.y).join() === "0,0,255";
  await program.moveTo(program.at(30, 150));
  const shot = await program.screenshotWhen(shown);
  assert.deepEqual(pixel(shot, shape.x, shape.y), [0x00, 0x00, 0xff]);
  for (const point of starPoints)
    assert.ok(!isGolden(pixel(shot, point.x, point.y)), `star at ${point.x}, ${point.y}`);
});

pageTest("a press on the ALTEZZA list turns it red", async (program) => {
  // Below the last letter, the list shows its own background.
  const { x, y } = program.centreOf("List1", 3, 89);
  const red = [0xff, 0x00, 0x00];
  const before = pixel(await program.screenshot(), x, y);
  assert.ok(!sameColour(before, red), `${before}`);
  await program.click(program.centreOf("List1"));
  const shot = await program.screenshotWhen((picture) => sameColour(pixel(picture, x, y), red));
  assert.deepEqual(pixel(shot, x, y), red);
});

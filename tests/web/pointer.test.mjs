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
  await program.moveTo(program.at(30, 150));
  await program.page.waitForTimeout(300);
  const shot = await program.screenshot();
  for (const [x, y] of [[12, 12], [12, 5], [5, 10], [20, 10]]) {
    const point = program.at(x, y);
    assert.ok(!isGolden(pixel(shot, point.x, point.y)), `star at ${x}, ${y}`);
  }
  const shape = program.at(185, 105);
  assert.deepEqual(pixel(shot, shape.x, shape.y), [0x00, 0x00, 0xff]);
});

pageTest("a press on the ALTEZZA list turns it red", async (program) => {
  // Below the last letter, the list shows its own background.
  const { x, y } = program.centreOf("List1", 3, 89);
  const before = pixel(await program.screenshot(), x, y);
  assert.ok(!sameColour(before, [0xff, 0x00, 0x00]), `${before}`);
  await program.click(program.centreOf("List1"));
  await program.page.waitForTimeout(300);
  assert.deepEqual(pixel(await program.screenshot(), x, y), [0xff, 0x00, 0x00]);
});

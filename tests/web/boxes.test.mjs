// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Computing, and the message boxes: modal as on the desktop, the error box
// after which the program goes on, and the credits, four boxes shown one
// after another by one handler.
import assert from "node:assert/strict";
import { controls, pageTest, pixel, sameColour } from "./program_page.mjs";


pageTest("the program computes the area and the perimeter of the boxes' rectangle", async (program) => {
  await program.clickControl("Command1"); // the form opens with 25 and 15
  assert.equal(await program.copiedFrom("Text3"), "375");
  assert.equal(await program.copiedFrom("Text4"), "80");
});

pageTest("an empty box gives a message box; dismissed, the program goes on", async (program) => {
  await program.emptyBox("Text1");
  await program.clickControl("Command1");
  assert.ok(await program.waitForBox(), "a message box opens");
  await program.press("Enter");
  assert.ok(await program.waitForNoBox(), "Enter dismisses it");

  await program.clickControl("Text1");
  await program.type("5");
  await program.clickControl("Command1");
  assert.equal(await program.copiedFrom("Text3"), "75");
  assert.equal(await program.copiedFrom("Text4"), "40");
});

pageTest("while a box is open the form takes no input", async (program) => {
  await program.emptyBox("Text1");
  await program.clickControl("Command1");
  assert.ok(await program.waitForBox());
  await program.clickControl("Text2"); // beside the box: the form ignores it
  await program.type("9");
  await program.clickControl("Command2");
  await program.press("Enter");
  assert.ok(await program.waitForNoBox());
  // The program takes its input in order: what reached the form under the
  // box would show by now.
  assert.equal(await program.mirrorValue("Text1", ""), "", "no random base was drawn");
  assert.equal(await program.mirrorValue("Text2", "15"), "15", "the 9 went nowhere");

  await program.clickControl("Text1");
  await program.type("2");
  await program.clickControl("Command1");
  assert.equal(await program.copiedFrom("Text3"), "30"); // 2 × 15
});

pageTest("the credits show four boxes, one after another, and the program goes on", async (program) => {
  await program.press("Alt+r");
  const boxes = [];
  for (let i = 0; i < 4; i += 1) {
    const box = await program.waitForBox(boxes.at(-1));
    assert.ok(box, `box ${i + 1} opens`);
    boxes.push(box);
    await program.press("Enter");
  }
  assert.ok(await program.waitForNoBox(), "Enter dismisses the fourth");
  for (let i = 0; i < 4; i += 1)
    for (let j = i + 1; j < 4; j += 1)
      assert.ok(!program.same(boxes[i], boxes[j]), `boxes ${i + 1} and ${j + 1} differ`);

  // A fifth box would keep the form from computing.
  await program.clickControl("Command1");
  assert.equal(await program.copiedFrom("Text4"), "80");
  assert.ok(!program.boxOpen(await program.formShot()), "no fifth box follows");
});

pageTest("Tab inside a box keeps the keyboard in the program", async (program) => {
  await program.press("Alt+r");
  const first = await program.waitForBox();
  assert.ok(first, "the credits open");
  await program.press("Tab");
  assert.equal(await program.page.evaluate(() => document.activeElement?.tagName), "CANVAS",
               "the keyboard is still the program's");
  await program.press("Enter");
  const second = await program.waitForBox(first);
  assert.ok(second, "Enter after Tab gives the second box");
  let shown = second;
  for (let i = 0; i < 3; i += 1) {
    await program.press(i % 2 ? "Tab" : "Shift+Tab", "Escape");
    if (i < 2) {
      shown = await program.waitForBox(shown);
      assert.ok(shown, `Escape after Tab or Shift+Tab gives box ${i + 3}`);
    }
  }
  assert.ok(await program.waitForNoBox(), "and dismisses the last");

  await program.emptyBox("Text1");
  await program.clickControl("Command1");
  assert.ok(await program.waitForBox(), "the error box opens");
  await program.press("Shift+Tab", "Escape");
  assert.ok(await program.waitForNoBox(), "Escape after Shift+Tab dismisses it");
  await program.clickControl("Text1");
  await program.type("4");
  await program.clickControl("Command1");
  assert.equal(await program.copiedFrom("Text3"), "60"); // 4 × 15: typing works again
});

pageTest("a click on the program gives it the keyboard back when the page took it", async (program) => {
  await program.page.evaluate(() => document.activeElement?.blur());
  await program.clickControl("Text1");
  await program.press("End", "Backspace"); // refused with a tone, but only if it arrives
  assert.equal(await program.tonesOnceAt(1), 1, "keys reach the program after the click");
});

// The left of the area box, where its text begins, as a grey-free picture:
// a text shown from its first digit draws the same there as any text that
// begins with the same digits.
function areaBeginning(program, shot) {
  const box = controls().Text3;
  const pixels = [];
  for (let y = box.y + 2; y < box.y + box.height - 2; y += 1)
    for (let x = box.x + 2; x < box.x + 30; x += 1)
      pixels.push(pixel(shot, x, program.menuHeight + y));
  return pixels;
}

async function computed(program, base, height, area) {
  await program.emptyBox("Text1", 10);
  await program.type(base);
  await program.emptyBox("Text2", 10);
  await program.type(height);
  const before = await program.formShot();
  await program.clickControl("Command1");
  const changed = (shot) => !program.same(program.formImage(shot), before);
  const shot = await program.screenshotWhen(changed);
  if (!changed(shot))
    throw new Error(`no result for ${base} × ${height} (${area})`);
  return program.formImage(shot);
}

pageTest("a result longer than its box shows its first digits", async (program) => {
  const long = areaBeginning(program, await computed(program, "12345678", "98765432"));
  assert.equal(await program.copiedFrom("Text3"), "1219326221002896");
  const short = areaBeginning(program, await computed(program, "11", "11"));
  assert.equal(await program.copiedFrom("Text3"), "121");
  const differing = long.filter((colour, i) => !sameColour(colour, short[i], 8)).length;
  assert.ok(differing <= 4, `the box begins like "121": ${differing} pixels differ`);
});

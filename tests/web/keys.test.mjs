// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The base and height boxes take digits only; every other key that types
// something is refused with one tone, and Delete and the arrows edit as
// usual, as on the desktop.
import assert from "node:assert/strict";
import { pageTest } from "./program_page.mjs";

pageTest("digits pass, other keys are refused with a tone, Delete and arrows edit", async (program) => {
  await program.page.evaluate(() => navigator.clipboard.writeText("99"));
  await program.emptyBox("Text1");
  const before = await program.tones();

  await program.type("12");
  assert.equal(await program.tones(), before, "a digit sounds no tone");

  const refused = ["a", "Shift+Z", "-", ",", "Space", "Backspace", "Enter", "Escape",
                   "Control+v", "Control+z"];
  await program.press(...refused);
  assert.equal(await program.tonesOnceAt(before + refused.length), before + refused.length,
               "one tone per refused key");

  await program.press("ArrowLeft", "Delete"); // "12" -> "1"
  await program.type("3");
  assert.equal(await program.tones(), before + refused.length);

  await program.emptyBox("Text2");
  await program.type("7");
  await program.clickControl("Command1");
  assert.equal(await program.copiedFrom("Text3"), "91"); // 13 × 7: nothing else got in
  assert.equal(await program.copiedFrom("Text4"), "40");
});

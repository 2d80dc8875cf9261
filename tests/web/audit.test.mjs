// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as the web's accessibility auditor, axe-core, judges it: no
// violation of any impact in each state a pupil meets (the page as it
// starts, after a computation, with a message box open, with the digit pad
// shown, on a phone, on an Android phone typing).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";
import { androidPhone, ProgramPage } from "./program_page.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// axe-core's violations on the page as it is now, one line each.
async function violations(program) {
  await program.page.evaluate(axeSource);
  const found = await program.page.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ["violations"] });
    return results.violations.map((violation) =>
      `${violation.id} (${violation.impact}): ${violation.help} — ` +
      violation.nodes.map((node) => node.target.join(" ")).join(", "));
  });
  return found;
}

const touchScreen = { hasTouch: true, viewport: { width: 900, height: 600 } };
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true,
                hasTouch: true };

const states = [
  { name: "as the page starts", context: {}, reach: async () => {} },
  { name: "after a computation", context: {},
    reach: async (program) => {
      await program.clickControl("Command1");
      await program.mirrorValue("Text3", "375");
    } },
  { name: "with a message box open", context: {},
    reach: async (program) => {
      await program.emptyBox("Text1");
      await program.clickControl("Command1");
      assert.ok(await program.waitForBox(), "the box opens");
    } },
  { name: "with the digit pad shown", context: touchScreen,
    reach: async (program) => {
      assert.ok(await program.page.locator("#pad button").first().isVisible(), "the pad shows");
    } },
  { name: "on a phone", context: phone, waitForForm: false,
    reach: async (program) => {
      await program.page.waitForSelector("#status", { state: "hidden", timeout: 60000 });
      await program.page.waitForFunction(() => document.getElementById("mirror-Text4"));
    } },
  { name: "on an Android phone, typing into a box", context: androidPhone,
    reach: async (program) => {
      const box = program.centreOf("Text2");
      await program.page.touchscreen.tap(box.x, box.y);
      assert.equal(await program.focusedControl("Text2"), "Text2");
    } },
];

for (const state of states) {
  test(`no accessibility violation ${state.name}`, async () => {
    const program = await ProgramPage.open({ context: state.context,
                                             waitForForm: state.waitForForm });
    try {
      await state.reach(program);
      assert.deepEqual(await violations(program), []);
    } finally {
      await program.close();
    }
  });
}

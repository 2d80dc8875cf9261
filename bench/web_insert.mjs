// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text a device keyboard inserts at once into a box (a paste from its
// clipboard bar, dictation), on a touch phone in headless Chromium: the time
// from the insertion to the box holding all its digits, for growing lengths;
// and, as the baseline in the same browser, the same text pressed key by key
// (what the page did before: each character a key). Prints a Markdown table
// with each time, the time a thousand characters and the growth of that
// against the shortest text: about 1 for time linear in the length.
//
//   node bench/web_insert.mjs PAGE_FOLDER [ROUNDS]     (scripts/web.sh --bench)
import { median } from "./median.mjs";
import { ProgramPage } from "../tests/web/program_page.mjs";

const [folder, roundsArgument] = process.argv.slice(2);
if (!folder) {
  console.error("usage: node bench/web_insert.mjs PAGE_FOLDER [ROUNDS]");
  process.exit(2);
}
const rounds = Number(roundsArgument || process.env.ROUNDS || 3);
// A box holds 32,767 characters at most, as on the desktop.
const lengths = [1000, 5000, 20000, 30000];
const keyByKeyLengths = [1000, 2000, 5000];

const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true,
                hasTouch: true };

// Milliseconds from typing TEXT into the base (selected by a tap) to the box
// holding its digits, the way HOW types it: "insert" as the device keyboard
// inserts it, "keys" as one key press a character.
async function timeTyping(program, text, how) {
  const { page } = program;
  // A tap on the height first: the tap on the base then gives it the
  // keyboard and selects what it holds, which the text replaces.
  for (const box of ["Text2", "Text1"]) {
    const centre = await page.evaluate((id) => {
      const rect = document.getElementById(`mirror-${id}`).getBoundingClientRect();
      return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
    }, box);
    await page.touchscreen.tap(centre.x, centre.y);
    await program.focusedControl(box);
  }
  await program.focusedControl("Text1");
  await page.waitForFunction(() => document.activeElement.id === "typing");
  const digits = text.replace(/\D/g, "");
  return page.evaluate(async ([typed, expected, keyByKey]) => {
    const box = document.getElementById("mirror-Text1");
    const typing = document.getElementById("typing");
    const canvas = document.querySelector("canvas");
    const start = performance.now();
    if (keyByKey) {
      for (const key of typed) {
        for (const type of ["keydown", "keyup"])
          canvas.dispatchEvent(new KeyboardEvent(type, { key, bubbles: true, cancelable: true }));
      }
    } else {
      typing.value = typed;
      typing.dispatchEvent(new InputEvent("input", { inputType: "insertText", data: typed }));
    }
    while (box.value !== expected) {
      if (performance.now() - start > 300000)
        throw new Error(`the base holds ${box.value.length} characters, not ${expected.length}`);
      await new Promise((done) => setTimeout(done, 1));
    }
    return performance.now() - start;
  }, [text, digits, how === "keys"]);
}

const rows = [];
const program = await ProgramPage.open({ folder, context: phone, waitForForm: false });
try {
  await program.page.waitForSelector("#status", { state: "hidden", timeout: 60000 });
  await program.page.waitForFunction(() => document.getElementById("mirror-Text1"));
  for (const [how, list] of [["insert", lengths], ["keys", keyByKeyLengths]]) {
    let first = null;
    for (const length of list) {
      const text = "2a b3".repeat(Math.ceil(length / 5)).slice(0, length);
      const times = [];
      for (let round = 0; round < rounds; round += 1)
        times.push(await timeTyping(program, text, how));
      const time = median(times);
      const perThousand = time / length * 1000;
      first ??= perThousand;
      rows.push(`| ${how === "insert" ? "inserted at once" : "key by key (before)"} | ${length} | ` +
                `${time.toFixed(0)} | ${perThousand.toFixed(1)} | ${(perThousand / first).toFixed(2)} |`);
    }
  }
} finally {
  await program.close();
}
console.log(`Text typed into the base on a touch phone (median of ${rounds}):\n`);
console.log("| typed | characters | ms | ms a thousand | growth |");
console.log("|---|---|---|---|---|");
console.log(rows.join("\n"));

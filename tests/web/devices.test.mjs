// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on other devices than a desktop with a mouse: a screen reader
// reading the accessible mirror of the form, a touch screen typing through
// its own keyboard, and a screen with no keyboard at all using the digit
// pad. With a mouse, none of it shows.
import assert from "node:assert/strict";
import { test } from "node:test";
import { androidPhone, pixel, ProgramPage, sameColour } from "./program_page.mjs";

const touchScreen = { hasTouch: true, viewport: { width: 900, height: 600 } };

async function tap(program, point) {
  await program.page.touchscreen.tap(point.x, point.y);
}

// A tap on a box, once the program has given the box the keyboard.
async function tapBox(program, box) {
  await tap(program, program.centreOf(box));
  assert.equal(await program.focusedControl(box), box);
}

// A device keyboard's text over the base that a tap selected, as text
// insertion (no key presses): the digit goes in, the letter is refused with
// one tone. Gives the tones played before.
async function typesOverTheBase(program) {
  const tones = await program.tones();
  await program.page.keyboard.insertText("7");
  await program.page.keyboard.insertText("a");
  assert.equal(await program.tonesOnceAt(tones + 1), tones + 1);
  assert.equal(await program.mirrorValue("Text1", "7"), "7");
  return tones;
}

async function tapPadKey(program, caption) {
  const key = await program.page.locator("#pad button", { hasText: caption }).first().boundingBox();
  await tap(program, { x: key.x + key.width / 2, y: key.y + key.height / 2 });
}

test("a screen reader finds the form's controls, follows the focus, hears results and boxes", async () => {
  const program = await ProgramPage.open();
  try {
    const tree = await program.page.locator("body").ariaSnapshot();
    for (const line of ['application "Rettangolo"', 'textbox "Base del rettangolo": "25"',
                        'textbox "Altezza del rettangolo": "15"', 'textbox "Area"',
                        'textbox "Perimetro"', "button \"Calcolo l'area e il perimetro\"",
                        'button "Dati casuali"', 'listbox "Altezza"', 'group "Base del rettangolo"',
                        'menuitem "Realizzato dalla squadra di Rettangolo"'])
      assert.ok(tree.includes(line), `${line} in\n${tree}`);
    // ALTEZZA and BASE are heard as their words, not letter by letter.
    for (const list of ["Altezza", "Base"])
      assert.equal(await program.page.getByRole("listbox", { name: list }).getByRole("option").count(), 0);

    await program.clickControl("Text2");
    const focused = await program.page.evaluate(
      () => document.querySelector("canvas").getAttribute("aria-activedescendant"));
    assert.equal(focused, "mirror-Text2");

    await program.emptyBox("Text1");
    await program.type("12");
    await program.emptyBox("Text2");
    await program.type("7");
    await program.clickControl("Command1");
    const results = program.page.getByRole("status").filter({ hasText: "Area" });
    await results.waitFor();
    assert.equal(await results.getAttribute("aria-live"), "polite");
    const said = await results.textContent();
    assert.match(said, /\b84\b/);
    assert.match(said, /\b38\b/);
    assert.equal(await program.mirrorValue("Text3", "84"), "84");

    await program.emptyBox("Text1");
    await program.clickControl("Command1");
    assert.ok(await program.waitForBox());
    // The box is a dialog named by its title, with its text and its button,
    // the keyboard on that button; its text is on the page once, said with
    // the dialog.
    const box = program.page.getByRole("alertdialog", { name: program.title });
    assert.match(await box.textContent(), /«Base del rettangolo» è vuota/);
    const heard = await program.page.locator("body").ariaSnapshot();
    assert.equal(heard.split("«Base del rettangolo» è vuota").length - 1, 1, heard);
    const ok = box.getByRole("button", { name: "OK" });
    assert.equal(await program.page.evaluate(
      () => document.querySelector("canvas").getAttribute("aria-activedescendant")),
                 await ok.getAttribute("id"));
    await program.press("Enter");
    assert.ok(await program.waitForNoBox());
    assert.equal(await box.count(), 0, "the dialog goes with the box");

    // Keys typed where a screen reader rests, in the mirror's box, are the
    // program's, and what the box holds is what the program says.
    await program.clickControl("Text1");
    await program.type("12");
    await program.clickControl("Text2");
    await program.page.focus("#mirror-Text2");
    await program.press("End");
    await program.type("9");
    assert.equal(await program.mirrorValue("Text2", "79"), "79");
    await program.clickControl("Command1");
    assert.equal(await program.mirrorValue("Text3", "948"), "948"); // 12 × 79
  } finally {
    await program.close();
  }
});

test("a tap on a box opens the device's keyboard, whose text is typed as keys", async () => {
  const program = await ProgramPage.open({ context: touchScreen });
  const page = program.page;
  try {
    await tapBox(program, "Text1");
    await page.waitForFunction(() => document.activeElement.id === "typing").catch(() => {});
    const typing = await page.evaluate(() => ({
      id: document.activeElement.id, mode: document.activeElement.getAttribute("inputmode") }));
    assert.deepEqual(typing, { id: "typing", mode: "numeric" }, "a numeric keyboard opens");

    const tones = await typesOverTheBase(program);

    // A keyboard that composes its text (the 229 keys) types it once done.
    const input = await page.context().newCDPSession(page);
    await input.send("Input.imeSetComposition", { text: "1", selectionStart: 1, selectionEnd: 1 });
    await input.send("Input.insertText", { text: "1" });
    assert.equal(await program.mirrorValue("Text1", "71"), "71");
    // Deleting backwards is Backspace, refused in the digit boxes as on the
    // desktop.
    await page.keyboard.press("Backspace");
    assert.equal(await program.tonesOnceAt(tones + 2), tones + 2);
    assert.equal(await program.mirrorValue("Text1", "71"), "71");

    await tap(program, program.centreOf("Command1"));
    assert.equal(await program.mirrorValue("Text3", "1065"), "1065"); // 71 × 15
    assert.equal(await page.evaluate(() => document.activeElement.tagName), "CANVAS",
                 "the keyboard goes back to the program");

    // Text inserted at once (a paste from the keyboard's clipboard bar,
    // dictation) goes in as typed, in one step: its digits over the number
    // the tap selected, and one tone for all it refuses.
    await tapBox(program, "Text1");
    const before = await program.tones();
    await page.keyboard.insertText("2a b3".repeat(400));
    const digits = "23".repeat(400);
    assert.equal(await program.mirrorValue("Text1", digits), digits);
    assert.equal(await program.tonesOnceAt(before + 1), before + 1);
    await page.waitForTimeout(300);
    assert.equal(await program.tones(), before + 1, "one tone for the whole insertion");
  } finally {
    await program.close();
  }
});

test("on Android the toolkit's own input types, named after the box, numeric, once a key; text inserted at once goes in whole", async () => {
  const program = await ProgramPage.open({ context: androidPhone });
  const page = program.page;
  try {
    await tapBox(program, "Text1");
    await page.waitForFunction(() => document.activeElement?.tagName === "INPUT").catch(() => {});
    const input = await page.evaluate(() => ({
      ours: document.activeElement.id === "typing",
      mode: document.activeElement.getAttribute("inputmode"),
      name: document.activeElement.getAttribute("aria-label"),
      inMain: Boolean(document.activeElement.closest("main")),
    }));
    assert.deepEqual(input, { ours: false, mode: "numeric", name: "Base del rettangolo", inMain: true });
    await typesOverTheBase(program);
    await tap(program, program.centreOf("Command1"));
    assert.equal(await program.mirrorValue("Text3", "105"), "105"); // 7 × 15
    // Text inserted at once goes in whole (the toolkit's input alone would
    // type its last character).
    await tapBox(program, "Text1");
    await page.keyboard.insertText("12");
    assert.equal(await program.mirrorValue("Text1", "12"), "12");
  } finally {
    await program.close();
  }
});

test("a finger places the caret in the box it types into; a double tap selects again", async () => {
  const program = await ProgramPage.open({ context: touchScreen });
  const page = program.page;
  try {
    await tapBox(program, "Text1");
    await page.keyboard.insertText("1234"); // over what the first tap selected
    assert.equal(await program.mirrorValue("Text1", "1234"), "1234");
    const start = program.centreOf("Text1", 3);
    await tap(program, start);
    await page.keyboard.insertText("9");
    assert.equal(await program.mirrorValue("Text1", "91234"), "91234", "typed at the caret");
    assert.equal(await page.evaluate(() => document.activeElement.id), "typing",
                 "the device's keyboard stays open");
    await tap(program, program.centreOf("Text1"));
    await tap(program, program.centreOf("Text1"));
    await page.keyboard.insertText("5");
    assert.equal(await program.mirrorValue("Text1", "5"), "5", "typed over the number");
  } finally {
    await program.close();
  }
});

test("the digit pad beside the form types for a screen with no keyboard", async () => {
  const program = await ProgramPage.open({ context: touchScreen });
  try {
    const form = await program.page.evaluate(() => {
      const rect = document.querySelector("#mirror-Text1").getBoundingClientRect();
      return rect.right;
    });
    const pad = await program.page.locator("#pad").boundingBox();
    assert.ok(pad && pad.x >= form, "the pad stands beside the form, not over it");

    await tapBox(program, "Text2");
    const tones = await program.tones();
    for (const caption of ["9", "Canc", "←", "4"])
      await tapPadKey(program, caption);
    assert.equal(await program.mirrorValue("Text2", "49"), "49");
    assert.equal(await program.tones(), tones);
    await tap(program, program.centreOf("Command1"));
    assert.equal(await program.mirrorValue("Text4", "148"), "148"); // 2 × 25 + 2 × 49
  } finally {
    await program.close();
  }
});

test("a box's menu offers to paste what another program copied", async () => {
  const program = await ProgramPage.open();
  const page = program.page;
  try {
    // Copied elsewhere: the program has seen no copy and no paste.
    await page.evaluate(() => navigator.clipboard.writeText("12"));
    await program.clickControl("Text2");
    await program.press("End");
    // Coming back to the page reads nothing: a browser that asks the pupil
    // before a page reads the clipboard asks only for a paste.
    await page.evaluate(() => window.dispatchEvent(new Event("focus")));
    const where = program.centreOf("Text2");
    const before = await program.formShot();
    await page.mouse.click(where.x, where.y, { button: "right" });
    // The menu drawn, and the page's read of the clipboard answered.
    await page.waitForFunction(() => window.rettangoloTestClipboardReads > 0);
    assert.equal(await program.clipboardReads(), 1, "one read, for the menu");
    await program.screenshotWhen((shot) => !program.same(program.formImage(shot), before));
    await program.press("i"); // "&Incolla"
    assert.equal(await program.mirrorValue("Text2", "1512"), "1512");
  } finally {
    await program.close();
  }
});

test("a pen presses as a mouse does: a box takes the keyboard, a button computes", async () => {
  // An interactive whiteboard's pen, through the browser's own input.
  const program = await ProgramPage.open({ context: { viewport: { width: 1920, height: 1080 } } });
  try {
    const input = await program.page.context().newCDPSession(program.page);
    const penTap = async (control) => {
      const { x, y } = program.centreOf(control);
      for (const type of ["mousePressed", "mouseReleased"]) {
        await input.send("Input.dispatchMouseEvent",
                         { type, x, y, button: "left", clickCount: 1, pointerType: "pen" });
      }
    };
    await penTap("Text2");
    assert.equal(await program.focusedControl("Text2"), "Text2");
    await penTap("Command1");
    assert.equal(await program.mirrorValue("Text3", "375"), "375"); // 25 × 15
  } finally {
    await program.close();
  }
});

// The close button (×) of the open message box, from the picture: at the
// right end of the title bar drawn above the box's place in the mirror.
async function closeButton(program) {
  const box = await program.page.evaluate(
    () => document.getElementById("mirror-box").getBoundingClientRect().toJSON());
  const shot = await program.screenshot();
  const titleBar = (x, y) => sameColour(pixel(shot, x, y), [0x30, 0x8c, 0xc6]);
  const middle = Math.round(box.x + box.width / 2);
  let bottom = box.y;
  while (bottom > 0 && !titleBar(middle, bottom))
    bottom -= 1;
  let top = bottom;
  while (titleBar(middle, top - 1))
    top -= 1;
  let right = middle;
  while (titleBar(right + 1, top + 1))
    right += 1;
  return { x: right - (bottom - top) / 2, y: (top + bottom) / 2 };
}

test("a finger closes a message box with its close button", async () => {
  const program = await ProgramPage.open({ context: touchScreen });
  try {
    await program.emptyBox("Text1");
    await program.clickControl("Command1");
    assert.ok(await program.waitForBox(), "the box opens");
    const close = await closeButton(program);
    await program.page.touchscreen.tap(close.x, close.y);
    assert.ok(await program.waitForNoBox(), "the box closes");
    assert.equal(await program.focusedControl("Text1"), "Text1",
                 "the keyboard is back, in the box the message named");
    await program.type("2");
    await program.clickControl("Command1");
    assert.equal(await program.mirrorValue("Text3", "30"), "30"); // the program goes on
  } finally {
    await program.close();
  }
});

test("with a mouse, no input over the boxes and no pad", async () => {
  const program = await ProgramPage.open();
  try {
    await program.clickControl("Text1");
    const seen = await program.page.evaluate(() => ({
      focus: document.activeElement.tagName,
      typing: document.getElementById("typing").hidden,
      pad: getComputedStyle(document.getElementById("pad")).display,
    }));
    assert.deepEqual(seen, { focus: "CANVAS", typing: true, pad: "none" });
  } finally {
    await program.close();
  }
});

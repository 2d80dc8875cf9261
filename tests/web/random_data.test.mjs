// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Dati casuali" fills the boxes with a base from 0 to 1000 and a height from
// 0 to 100 that never exceeds it. The test reads them back as the program
// computes with them: the base and the height are the two roots of
// x² − (perimeter / 2)·x + area.
import assert from "node:assert/strict";
import { pageTest } from "./program_page.mjs";

function sides(area, perimeter) {
  const half = perimeter / 2;
  const root = Math.sqrt(half * half - 4 * area);
  return { base: (half + root) / 2, height: (half - root) / 2 };
}

pageTest("random data stay in range, whole, the height never above the base", async (program) => {
  const drawn = new Set();
  for (let i = 0; i < 12; i += 1) {
    await program.clickControl("Command2");
    await program.clickControl("Command1");
    const area = Number(await program.copiedFrom("Text3"));
    const perimeter = Number(await program.copiedFrom("Text4"));
    const { base, height } = sides(area, perimeter);
    assert.ok(Number.isInteger(base) && Number.isInteger(height), `${area}, ${perimeter}`);
    assert.ok(base >= 0 && base <= 1000, `base ${base}`);
    assert.ok(height >= 0 && height <= 100 && height <= base, `height ${height}, base ${base}`);
    drawn.add(`${base}×${height}`);
  }
  assert.ok(drawn.size >= 10, `twelve draws gave only ${drawn.size} different rectangles`);
});

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start-up against a bare Qt page with one line edit, built in the
// same run with the same Qt: time from navigation to the first frame that
// shows a window (the first WebGL draw call, which is the toolkit blitting a
// window onto the page), in headless Chromium, each round in a fresh browser
// with an empty cache; and the size of the .wasm, raw and gzipped. Prints
// the medians and the ratios page / bare page as a Markdown table.
//
//   node bench/web_startup.mjs BUILD_TREE [ROUNDS]     (scripts/web.sh --bench)
import { statSync } from "node:fs";
import { join } from "node:path";
import { startServer } from "../packaging/web/serve.mjs";
import { median } from "./median.mjs";
import { launchChromium, versionFolder } from "../tests/web/program_page.mjs";

const [tree, roundsArgument] = process.argv.slice(2);
if (!tree) {
  console.error("usage: node bench/web_startup.mjs BUILD_TREE [ROUNDS]");
  process.exit(2);
}
const rounds = Number(roundsArgument || process.env.ROUNDS || 10);
const pages = [
  { name: "Rettangolo", folder: join(tree, "page"), program: "rettangolo" },
  { name: "bare Qt page", folder: join(tree, "bench/bare_page"), program: "bare_window" },
  { name: "bare Qt page, linked as Rettangolo",
    folder: join(tree, "bench/bare_page_linked_as_rettangolo"),
    program: "bare_window_linked_as_rettangolo" },
];

// Notes the time of the first WebGL draw call of the page.
function watchFirstDraw() {
  for (const kind of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const call of ["drawArrays", "drawElements"]) {
      const original = kind.prototype[call];
      kind.prototype[call] = function (...args) {
        if (globalThis.firstDrawAt === undefined)
          globalThis.firstDrawAt = performance.now();
        return original.apply(this, args);
      };
    }
  }
}

async function firstFrame(url) {
  // A browser of its own each time, with a new empty profile.
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
    await page.addInitScript(watchFirstDraw);
    await page.goto(url);
    await page.waitForFunction(() => globalThis.firstDrawAt !== undefined, null,
                               { timeout: 60000, polling: 50 });
    return await page.evaluate(() => globalThis.firstDrawAt);
  } finally {
    await browser.close();
  }
}

for (const page of pages) {
  page.server = await startServer(page.folder);
  page.times = [];
  const files = join(page.folder, versionFolder(page.folder));
  page.raw = statSync(join(files, `${page.program}.wasm`)).size;
  page.gzipped = statSync(join(files, `${page.program}.wasm.gz`)).size;
  await firstFrame(page.server.url); // one warm-up, so the first round is like the others
}
for (let round = 0; round < rounds; round += 1)
  for (const page of pages)
    page.times.push(await firstFrame(page.server.url));
for (const page of pages)
  page.server.server.close();

const [rettangolo, bare] = pages;
const megabytes = (bytes) => (bytes / 1e6).toFixed(2);
const ratio = (a, b) => (a / b).toFixed(2);
console.log(`Headless Chromium, ${rounds} rounds, medians; ratios against the bare Qt page.\n`);
console.log("| page | first frame (ms) | .wasm (MB) | .wasm gzipped (MB) |");
console.log("|---|---:|---:|---:|");
for (const page of pages)
  console.log(`| ${page.name} | ${median(page.times).toFixed(0)} | ${megabytes(page.raw)} | ` +
              `${megabytes(page.gzipped)} |`);
for (const page of [rettangolo, pages[2]])
  console.log(`| ratio, ${page.name} / bare | ${ratio(median(page.times), median(bare.times))} | ` +
              `${ratio(page.raw, bare.raw)} | ${ratio(page.gzipped, bare.gzipped)} |`);

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start-up and weight against a bare Qt page with one line edit
// on Qt for WebAssembly configured as the page was built before its Qt was
// made for it alone (scripts/web-qt.sh --as-configured-before; the "as
// before" tree, built in the same run), and the page as it was then: time from navigation to the first frame that shows a window
// (the first WebGL draw call, which is the toolkit blitting a window onto the
// page), in headless Chromium, each round in a fresh browser with an empty
// cache; and the size of the .wasm, raw, gzip -9 and brotli -q 11 (the copies
// the page is served as). Prints the medians and the ratios against that
// bare page as a Markdown table.
//
//   node bench/web_startup.mjs BUILD_TREE AS_BEFORE_TREE [ROUNDS]     (scripts/web.sh --bench)
import { statSync } from "node:fs";
import { join } from "node:path";
import { startServer } from "../packaging/web/serve.mjs";
import { median } from "./median.mjs";
import { launchChromium, versionFolder } from "../tests/web/program_page.mjs";

const [tree, asBefore, roundsArgument] = process.argv.slice(2);
if (!tree || !asBefore) {
  console.error("usage: node bench/web_startup.mjs BUILD_TREE AS_BEFORE_TREE [ROUNDS]");
  process.exit(2);
}
const rounds = Number(roundsArgument || process.env.ROUNDS || 10);
const pages = [
  { name: "Rettangolo", folder: join(tree, "page"), program: "rettangolo" },
  { name: "Rettangolo as before", folder: join(asBefore, "page"), program: "rettangolo" },
  { name: "bare Qt page, Qt as before", folder: join(asBefore, "bench/bare_page"),
    program: "bare_window" },
  { name: "bare Qt page on Rettangolo's Qt", folder: join(tree, "bench/bare_page"),
    program: "bare_window" },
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
  const wasm = join(files, `${page.program}.wasm`);
  page.raw = statSync(wasm).size;
  page.gzipped = statSync(`${wasm}.gz`).size;
  page.brotli = statSync(`${wasm}.br`).size;
  await firstFrame(page.server.url); // one warm-up, so the first round is like the others
}
for (let round = 0; round < rounds; round += 1)
  for (const page of pages)
    page.times.push(await firstFrame(page.server.url));
for (const page of pages)
  page.server.server.close();

const bare = pages[2];
const megabytes = (bytes) => (bytes / 1e6).toFixed(2);
const ratio = (a, b) => (a / b).toFixed(2);
console.log(`Headless Chromium, ${rounds} rounds, medians; ratios against the bare Qt page ` +
            "with Qt as before.\n");
console.log("| page | first frame (ms) | .wasm (MB) | gzip (MB) | brotli (MB) |");
console.log("|---|---:|---:|---:|---:|");
for (const page of pages)
  console.log(`| ${page.name} | ${median(page.times).toFixed(0)} | ${megabytes(page.raw)} | ` +
              `${megabytes(page.gzipped)} | ${megabytes(page.brotli)} |`);
for (const page of pages.filter((page) => page !== bare))
  console.log(`| ratio, ${page.name} / bare | ${ratio(median(page.times), median(bare.times))} | ` +
              `${ratio(page.raw, bare.raw)} | ${ratio(page.gzipped, bare.gzipped)} | ` +
              `${ratio(page.brotli, bare.brotli)} |`);

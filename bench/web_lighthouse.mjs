// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on a pupil's phone as Lighthouse measures it (its mobile preset:
// a phone's screen, a 4× slower CPU, a slow network), against the bare Qt
// page built in the same run on Qt configured as before the page's Qt was
// made for it alone (the "as before" tree), and the page as it was then: the performance score, the total blocking time
// and the longest task of the main thread, medians of the rounds, and the
// ratios page / bare page as a Markdown table.
//
//   node bench/web_lighthouse.mjs BUILD_TREE AS_BEFORE_TREE [ROUNDS]     (scripts/web.sh --bench)
import { join } from "node:path";
import { startServer } from "../packaging/web/serve.mjs";
import { median } from "./median.mjs";
import { audit } from "../tests/web/lighthouse_audit.mjs";

const [tree, asBefore, roundsArgument] = process.argv.slice(2);
if (!tree || !asBefore) {
  console.error("usage: node bench/web_lighthouse.mjs BUILD_TREE AS_BEFORE_TREE [ROUNDS]");
  process.exit(2);
}
const rounds = Number(roundsArgument || process.env.ROUNDS || 5);
const pages = [
  { name: "Rettangolo", folder: join(tree, "page") },
  { name: "Rettangolo as before", folder: join(asBefore, "page") },
  { name: "bare Qt page, Qt as before", folder: join(asBefore, "bench/bare_page") },
];

for (const page of pages) {
  page.server = await startServer(page.folder);
  page.rounds = [];
}
for (let round = 0; round < rounds; round += 1) {
  for (const page of pages) {
    const report = await audit(page.server.url, "mobile", ["performance"]);
    const tasks = report.audits["long-tasks"].details?.items || [];
    page.rounds.push({
      score: report.categories.performance.score,
      blocking: report.audits["total-blocking-time"].numericValue,
      longest: Math.max(0, ...tasks.map((task) => task.duration)),
    });
  }
}
for (const page of pages)
  page.server.server.close();

const of = (page, field) => median(page.rounds.map((result) => result[field]));
console.log(`Lighthouse 12.2.3, mobile preset, ${rounds} rounds, medians; ` +
            "ratios against the bare Qt page with Qt as before.\n");
console.log("| page | performance | total blocking time (ms) | longest task (ms) |");
console.log("|---|---:|---:|---:|");
for (const page of pages)
  console.log(`| ${page.name} | ${of(page, "score").toFixed(2)} | ${of(page, "blocking").toFixed(0)} | ` +
              `${of(page, "longest").toFixed(0)} |`);
const bare = pages[2];
for (const page of pages.filter((page) => page !== bare)) {
  const ratio = (field) => (of(page, field) / of(bare, field)).toFixed(2);
  console.log(`| ratio, ${page.name} / bare | ${ratio("score")} | ${ratio("blocking")} | ` +
              `${ratio("longest")} |`);
}

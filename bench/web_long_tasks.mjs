// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the page's start blocks the main thread on a phone: Chromium's own
// trace of the page loading on a phone's screen with the CPU 4× slower (as
// Lighthouse's mobile preset slows it), each main-thread task longer than
// 50 ms (what counts towards the total blocking time), with the calls that
// take most of it. One round each for the page and the pages it is compared
// with; the sum over 50 ms is the blocking time the trace shows.
//
//   node bench/web_long_tasks.mjs FOLDER...     (scripts/web.sh --bench)
import { startServer } from "../packaging/web/serve.mjs";
import { launchChromium } from "../tests/web/program_page.mjs";

const folders = process.argv.slice(2);
if (folders.length === 0) {
  console.error("usage: node bench/web_long_tasks.mjs FOLDER...");
  process.exit(2);
}
const longTask = 50; // ms

// The trace events of FOLDER's page for the first 20 seconds after
// navigation.
async function trace(folder) {
  const server = await startServer(folder);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({ viewport: { width: 412, height: 823 } });
    const session = await page.context().newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    const events = [];
    session.on("Tracing.dataCollected", (message) => events.push(...message.value));
    await session.send("Tracing.start", {
      categories: "blink.user_timing,devtools.timeline,v8.execute,disabled-by-default-devtools.timeline",
      transferMode: "ReportEvents",
    });
    await page.goto(server.url);
    await page.waitForTimeout(20000); // the start at a quarter of the speed, and a rest
    const complete = new Promise((resolve) => session.once("Tracing.tracingComplete", resolve));
    await session.send("Tracing.end");
    await complete;
    return events;
  } finally {
    await browser.close();
    server.server.close();
  }
}

function describe(event) {
  const data = event.args?.data || {};
  const what = data.functionName || data.url?.split("/").pop() || "";
  return what ? `${event.name} ${what}` : event.name;
}

for (const folder of folders) {
  const events = await trace(folder);
  const navigation = events.find((event) => event.name === "navigationStart" &&
                                 event.args?.data?.documentLoaderURL?.startsWith("http"));
  // The page's renderer main thread: the process that navigated, the thread
  // Chromium names CrRendererMain (GPU and compositor tasks run elsewhere
  // and block nothing the pupil does).
  const main = events.find((event) => event.ph === "M" && event.name === "thread_name" &&
                           event.pid === navigation.pid && event.args?.name === "CrRendererMain");
  const tasks = events.filter((event) => event.name === "RunTask" && event.ph === "X" &&
                              event.pid === main?.pid && event.tid === main?.tid &&
                              event.dur / 1000 > longTask);
  console.log(`\n${folder}: main-thread tasks over ${longTask} ms, CPU 4× slower\n`);
  console.log("| starts at (ms) | lasts (ms) | mostly |");
  console.log("|---:|---:|---|");
  let blocking = 0;
  for (const task of tasks) {
    blocking += task.dur / 1000 - longTask;
    const inside = events
      .filter((event) => event.tid === task.tid && event.ph === "X" && event.name !== "RunTask" &&
              event.ts >= task.ts && event.ts + event.dur <= task.ts + task.dur &&
              event.dur > task.dur / 5)
      .sort((a, b) => b.dur - a.dur)
      .slice(0, 3)
      .map((event) => `${describe(event)} ${(event.dur / 1000).toFixed(0)} ms`);
    console.log(`| ${((task.ts - navigation.ts) / 1000).toFixed(0)} | ` +
                `${(task.dur / 1000).toFixed(0)} | ${inside.join("; ")} |`);
  }
  console.log(`\nsum over ${longTask} ms (blocking time): ${blocking.toFixed(0)} ms`);
}

// temporary: main-thread long tasks of a page under 4x CPU throttling
import { startServer } from "../../packaging/web/serve.mjs";
import { launchChromium } from "./program_page.mjs";
const folder = process.argv[2];
const server = await startServer(folder);
const browser = await launchChromium();
const page = await browser.newPage({ viewport: { width: 412, height: 823 } });
const cdp = await page.context().newCDPSession(page);
await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
const events = [];
cdp.on("Tracing.dataCollected", (e) => events.push(...e.value));
await cdp.send("Tracing.start", { categories: "devtools.timeline,v8,disabled-by-default-devtools.timeline", transferMode: "ReportEvents" });
await page.goto(server.url);
await page.waitForTimeout(Number(process.argv[3] || 15000));
const done = new Promise((r) => cdp.once("Tracing.tracingComplete", r));
await cdp.send("Tracing.end");
await done;
await browser.close();
server.server.close();
const main = events.filter((e) => e.name === "RunTask" && e.ph === "X" && e.dur > 50000);
const start = Math.min(...events.filter((e) => e.ts > 0).map((e) => e.ts));
let tbt = 0;
for (const t of main) {
  tbt += (t.dur - 50000) / 1000;
  const inner = events.filter((e) => e.tid === t.tid && e.ts >= t.ts && e.ts <= t.ts + t.dur && e.ph === "X" && e.dur > 10000 && e.name !== "RunTask")
    .map((e) => `${e.name}${e.args?.data?.functionName ? ":" + e.args.data.functionName : ""}${e.args?.data?.url ? " " + e.args.data.url.split("/").pop() : ""} ${(e.dur / 1000).toFixed(0)}`);
  console.log(`task at ${((t.ts - start) / 1000).toFixed(0)} ms tid ${t.tid}: ${(t.dur / 1000).toFixed(0)} ms  [${inner.slice(0, 8).join(", ")}]`);
}
console.log("sum over 50 ms:", tbt.toFixed(0));

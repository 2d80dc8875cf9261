// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse, the web's own auditor, on a page: Debian's Chromium, started
// headless the way these tests start it, audited with Lighthouse's desktop or
// mobile preset (the mobile one: a phone's screen and a 4× slower CPU).
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";

const chromiumFlags = ["--headless=new", "--no-sandbox", "--disable-gpu",
                       "--enable-unsafe-swiftshader", "--disable-background-networking",
                       "--disable-component-update", "--disable-sync", "--no-first-run"];

// Lighthouse's report (its result object) for URL under PRESET ("desktop"
// or "mobile"), for CATEGORIES only.
export async function audit(url, preset, categories) {
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.RETTANGOLO_CHROMIUM || "/usr/bin/chromium",
    chromeFlags: chromiumFlags,
  });
  try {
    const result = await lighthouse(url, {
      port: chrome.port, output: "json", logLevel: "error", onlyCategories: categories,
    }, preset === "desktop" ? desktopConfig : undefined);
    return result.lhr;
  } finally {
    await chrome.kill();
  }
}

// The audits of CATEGORY that REPORT does not pass, one line each.
export function failedAudits(report, category) {
  return report.categories[category].auditRefs
    .map((reference) => report.audits[reference.id])
    .filter((result) => result.score !== null && result.score < 1)
    .map((result) => `${result.id}: ${result.title} (${result.score})`);
}

// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page installable and working offline: its manifest and its service
// worker as the server sends them, a start and a computation with the
// network gone after one visit, and a new build taking over from the old one
// without mixing their files.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { startServer } from "../../packaging/web/serve.mjs";
import { launchChromium, pageFolder, ProgramPage, servedByWorker } from "./program_page.mjs";

test("the manifest and the worker are served as what they are", async () => {
  const { server, url } = await startServer(pageFolder);
  try {
    const manifest = await fetch(`${url}manifest.webmanifest`);
    assert.equal(manifest.headers.get("content-type"), "application/manifest+json");
    const fields = await manifest.json();
    assert.equal(fields.name, "Rettangolo");
    assert.equal(fields.lang, "it");
    assert.equal(fields.start_url, "./");
    assert.ok(fields.icons.some((icon) => icon.sizes === "512x512" && icon.type === "image/png"));
    for (const icon of fields.icons)
      assert.equal((await fetch(new URL(icon.src, url))).status, 200, icon.src);
    const worker = await fetch(`${url}service-worker.js`);
    assert.match(worker.headers.get("content-type"), /^text\/javascript/);
    const index = await (await fetch(url)).text();
    assert.match(index, /data-manifest="manifest.webmanifest"/);
  } finally {
    await new Promise((done) => server.close(done));
  }
});

test("after one visit the page starts and computes with the network gone", async () => {
  const program = await ProgramPage.open();
  try {
    assert.ok(await servedByWorker(program.page), "the service worker serves the page");
    assert.equal(await program.page.evaluate(
      () => document.querySelector('link[rel="manifest"]')?.getAttribute("href")),
                 "manifest.webmanifest", "the page names its manifest");
    const scope = await program.page.evaluate(
      async () => (await navigator.serviceWorker.getRegistration()).scope);
    assert.equal(scope, program.url, "the worker's scope is the page's folder");

    await program.page.context().setOffline(true);
    await program.page.reload();
    await program.waitForForm();
    const network = await program.page.evaluate(
      () => fetch(`not-kept-${Math.random()}`).then(() => "reached", () => "gone"));
    assert.equal(network, "gone", "the network is gone");
    await program.clickControl("Command1");
    assert.equal(await program.copiedFrom("Text3"), "375");
    assert.equal(await program.copiedFrom("Text4"), "80");
  } finally {
    await program.close();
  }
});

test("a new build takes over once the old one's pages are closed, never mixing them", async () => {
  const folder = mkdtempSync(join(tmpdir(), "rettangolo-page-"));
  cpSync(pageFolder, folder, { recursive: true });
  const { server, url } = await startServer(folder);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext();
    const visit = async () => {
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForSelector("#status", { state: "hidden", timeout: 60000 });
      assert.ok(await servedByWorker(page));
      // The page looks for a new build on every visit; the test waits for
      // the look to end before the page goes.
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      const seen = await page.evaluate(async () => ({
        index: document.documentElement.outerHTML.includes("seconda build"),
        caches: await caches.keys(),
      }));
      await page.close();
      return seen;
    };
    const workerPath = join(folder, "service-worker.js");
    const oldVersion = /const version = "(\w+)"/.exec(readFileSync(workerPath, "utf8"))[1];
    assert.deepEqual(await visit(), { index: false, caches: [`rettangolo-${oldVersion}`] });

    // A new build: another index.html, and so another version.
    const indexPath = join(folder, "index.html");
    writeFileSync(indexPath,
                  readFileSync(indexPath, "utf8").replace("</body>", "<!-- seconda build -->\n</body>"));
    writeFileSync(workerPath, readFileSync(workerPath, "utf8").replace(oldVersion, "seconda"));

    // The visit that finds the new build is still served the old one whole;
    // the next is served the new one, and the old files are gone.
    assert.equal((await visit()).index, false, "the old build, whole");
    let last;
    for (let i = 0; i < 20; i += 1) {
      last = await visit();
      if (last.index)
        break;
    }
    assert.deepEqual(last, { index: true, caches: ["rettangolo-seconda"] });
  } finally {
    await browser.close();
    await new Promise((done) => server.close(done));
    rmSync(folder, { recursive: true, force: true });
  }
});

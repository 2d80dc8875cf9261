// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page says before the program runs: how far the loading has got,
// and in Italian why a browser without WebAssembly or WebGL cannot run it.
// And the server's part: the program's code as application/wasm, brotli or
// gzip as the browser takes them, and a bad address refused without stopping
// the server.
import assert from "node:assert/strict";
import { test } from "node:test";
import { readFileSync } from "node:fs";
import { get } from "node:http";
import { join } from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { startServer } from "../../packaging/web/serve.mjs";
import { pageFolder, ProgramPage, versionFolder } from "./program_page.mjs";

async function statusText(page) {
  return page.locator("#message").textContent();
}

// Notes every text the loading message shows.
function recordMessages() {
  globalThis.loadingMessages = [];
  document.addEventListener("DOMContentLoaded", () => {
    const message = document.getElementById("message");
    new MutationObserver(() => globalThis.loadingMessages.push(message.textContent))
      .observe(message, { childList: true, characterData: true, subtree: true });
  });
}

test("the loading message counts up to 100 % in a few steps and gives way to the form", async () => {
  const seen = [];
  const program = await ProgramPage.open({
    waitForForm: false,
    async beforeLoad(page) {
      await page.addInitScript(recordMessages);
      // A slow line, so that the loading takes a few seconds.
      const network = await page.context().newCDPSession(page);
      await network.send("Network.enable");
      await network.send("Network.emulateNetworkConditions", {
        offline: false, latency: 20, downloadThroughput: 2_000_000, uploadThroughput: 2_000_000,
      });
      page.on("response", (response) => {
        if (response.url().endsWith(".wasm"))
          seen.push({ type: response.headers()["content-type"],
                      encoding: response.headers()["content-encoding"] });
      });
    },
  });
  try {
    await program.waitForForm();
    const texts = await program.page.evaluate(() => globalThis.loadingMessages);
    const percents = texts
      .map((text) => /^Caricamento di Rettangolo… (\d+) %$/.exec(text))
      .filter(Boolean)
      .map((match) => Number(match[1]));
    // Each change is read out by a screen reader: a few, not one a percent.
    assert.ok(percents.length >= 3 && texts.length <= 6, `messages seen: ${texts.join(" | ")}`);
    assert.deepEqual(percents, [...percents].sort((a, b) => a - b), "the count only goes up");
    assert.equal(percents.at(-1), 100);
    assert.deepEqual(seen, [{ type: "application/wasm", encoding: "br" }]);
  } finally {
    await program.close();
  }
});

const cannotRun = [
  {
    name: "without WebAssembly",
    hide: () => { delete globalThis.WebAssembly; },
    says: /^Questo browser non può avviare Rettangolo: non sa eseguire WebAssembly\./,
  },
  {
    name: "without WebGL",
    hide: () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };
    },
    says: /^Questo browser non può avviare Rettangolo: non ha la grafica WebGL/,
  },
];

for (const { name, hide, says } of cannotRun) {
  test(`${name}, the page says why in Italian and loads nothing`, async () => {
    const fetched = [];
    const program = await ProgramPage.open({
      waitForForm: false,
      async beforeLoad(page) {
        await page.addInitScript(hide);
        page.on("request", (request) => fetched.push(request.url()));
      },
    });
    try {
      await program.page.waitForFunction(
        () => document.getElementById("status").classList.contains("failed"));
      assert.match(await statusText(program.page), says);
      assert.equal(await program.page.locator("#status").getAttribute("role"), "alert");
      assert.deepEqual(fetched.filter((url) => /rettangolo\.(js|wasm)$/.test(url)), []);
    } finally {
      await program.close();
    }
  });
}

test("the server answers a bad address with an error and goes on serving the page", async () => {
  const { server, url } = await startServer(pageFolder);
  try {
    const answers = [
      ["", 200],
      ["LICENSE.txt", 200],
      [`${versionFolder()}/rettangolo.svg`, 200],
      ["%E0", 400], // no UTF-8 behind the escape
      ["%", 400],
      ["..%2fCMakeCache.txt", 403], // outside the page's folder
      ["nowhere.html", 404],
      ["", 200],
    ];
    for (const [path, status] of answers) {
      const response = await fetch(url + path);
      await response.arrayBuffer();
      assert.equal(response.status, status, `/${path}`);
    }
  } finally {
    server.close();
  }
});

// The program's code as a client with ACCEPT-ENCODING gets it: the encoding
// the server chose and the bytes decoded.
function fetchEncoded(url, acceptEncoding) {
  return new Promise((done, failed) => {
    get(url, { headers: { "Accept-Encoding": acceptEncoding } }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => {
        const body = Buffer.concat(chunks);
        const encoding = response.headers["content-encoding"] || "identity";
        const decode = { br: brotliDecompressSync, gzip: gunzipSync, identity: (bytes) => bytes };
        done({ encoding, bytes: decode[encoding](body) });
      });
    }).on("error", failed);
  });
}

test("the server sends brotli where the browser takes it, else gzip, else the file as it is", async () => {
  const { server, url } = await startServer(pageFolder);
  try {
    const file = readFileSync(join(pageFolder, versionFolder(), "rettangolo.js"));
    const cases = [
      ["gzip, deflate, br, zstd", "br"],
      ["gzip", "gzip"],
      ["br;q=0, gzip", "gzip"],
      ["BR;q=0.5", "br"],
      ["*", "br"],
      ["*, br;q=0", "gzip"],
      ["deflate", "identity"],
      ["", "identity"],
    ];
    for (const [accepted, expected] of cases) {
      const { encoding, bytes } = await fetchEncoded(`${url}${versionFolder()}/rettangolo.js`, accepted);
      assert.equal(encoding, expected, `Accept-Encoding: ${accepted}`);
      assert.ok(bytes.equals(file), `the file's own bytes, for ${accepted}`);
    }
  } finally {
    server.close();
  }
});

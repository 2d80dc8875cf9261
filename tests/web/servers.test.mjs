// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The local server (serve.mjs) answers as a web server does; and the page on
// a school's own web server: Debian's nginx, on 127.0.0.1, with
// the configuration shipped in packaging/web/servers/ as a school installs
// it (only its address and its folder changed). The page starts, its
// program arrives brotli-encoded as application/wasm, and after one visit it
// starts with the network gone.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { request as httpRequest } from "node:http";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { test } from "node:test";
import { startServer } from "../../packaging/web/serve.mjs";
import { pageFolder, ProgramPage, servedByWorker, versionFolder } from "./program_page.mjs";

const nginx = "/usr/sbin/nginx";
const brotliModule = "/usr/lib/nginx/modules/ngx_http_brotli_static_module.so";
const shipped = new URL("../../packaging/web/servers/nginx.conf", import.meta.url);
const missing = [nginx, brotliModule].filter((file) => !existsSync(file));

function freePort() {
  return new Promise((done, failed) => {
    const probe = createServer().once("error", failed);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

// nginx in the foreground, in one process as the user running the tests,
// everything it writes in FOLDER, serving the shipped site on PORT.
async function startNginx(folder, port) {
  const site = readFileSync(shipped, "utf8");
  const ours = site.replace(/^(\s*)listen 80;$/m, `$1listen 127.0.0.1:${port};`)
    .replace(/^(\s*)root \/var\/www\/rettangolo;$/m, `$1root ${resolve(pageFolder)};`);
  assert.equal(ours.split("\n").length, site.split("\n").length);
  assert.ok(ours.includes(`listen 127.0.0.1:${port};`) && ours.includes(resolve(pageFolder)),
            "the shipped site has the lines a school changes");
  writeFileSync(join(folder, "rettangolo.conf"), ours);
  const temporary = ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"]
    .map((kind) => `${kind}_temp_path ${join(folder, kind)};`).join("\n  ");
  writeFileSync(join(folder, "nginx.conf"), `load_module ${brotliModule};
daemon off;
master_process off;
pid ${join(folder, "nginx.pid")};
error_log ${join(folder, "error.log")};
events {}
http {
  access_log off;
  ${temporary}
  include ${join(folder, "rettangolo.conf")};
}
`);
  const server = spawn(nginx, ["-p", folder, "-c", join(folder, "nginx.conf")], { stdio: "inherit" });
  const url = `http://127.0.0.1:${port}/`;
  for (let tries = 0; ; tries += 1) {
    try {
      await fetch(url);
      return { server, url };
    } catch (error) {
      if (tries > 100 || server.exitCode !== null)
        throw new Error(`nginx did not start: ${readFileSync(join(folder, "error.log"), "utf8")}`);
      await new Promise((done) => setTimeout(done, 50));
    }
  }
}

test("on Debian's nginx with the shipped configuration: brotli, and offline after one visit",
     { skip: missing.length ? `not installed: ${missing.join(", ")}` : false }, async () => {
  const folder = mkdtempSync(join(tmpdir(), "rettangolo-nginx-"));
  const { server, url } = await startNginx(folder, await freePort());
  let wasm = null;
  let program = null;
  try {
    program = await ProgramPage.open({
      url,
      beforeLoad(page) {
        page.on("response", (response) => {
          if (response.url().endsWith(".wasm"))
            wasm = { type: response.headers()["content-type"],
                     encoding: response.headers()["content-encoding"] };
        });
      },
    });
    assert.deepEqual(wasm, { type: "application/wasm", encoding: "br" });
    const worker = await fetch(`${url}service-worker.js`);
    assert.match(worker.headers.get("cache-control"), /no-store/);
    // The page's address is asked for anew each time; a build's files are
    // kept for good.
    assert.equal((await fetch(url)).headers.get("cache-control"), "no-cache");
    const loader = await fetch(`${url}${versionFolder()}/loader.js`);
    assert.equal(loader.headers.get("cache-control"), "public, max-age=31536000, immutable");
    const manifest = await fetch(`${url}manifest.webmanifest`);
    assert.match(manifest.headers.get("content-type"), /^application\/manifest\+json/);

    assert.ok(await servedByWorker(program.page), "the service worker serves the page");
    await program.page.context().setOffline(true);
    await program.page.reload();
    await program.waitForForm();
    await program.clickControl("Command1");
    assert.equal(await program.mirrorValue("Text3", "375"), "375");
  } finally {
    await program?.close();
    server.kill();
    rmSync(folder, { recursive: true, force: true });
  }
});

// One answer of SERVER (its address) to METHOD on PATH with HEADERS: its
// status, headers and the length of its body, as sent (nothing decoded).
function ask(url, path, method = "GET", headers = {}) {
  return new Promise((done, failed) => {
    const request = httpRequest(new URL(path, url), { method, headers }, (response) => {
      let length = 0;
      response.on("data", (chunk) => { length += chunk.length; });
      response.on("end", () => done({ status: response.statusCode, headers: response.headers, length }));
    });
    request.on("error", failed);
    request.end();
  });
}

test("the local server answers as a web server: GET and HEAD only, validators, ranges", async () => {
  const { server, url } = await startServer(pageFolder);
  try {
    const wasm = `${versionFolder()}/rettangolo.wasm`;
    const size = statSync(join(pageFolder, wasm)).size;
    for (const method of ["POST", "PUT", "DELETE", "OPTIONS", "TRACE", "PATCH"]) {
      const answer = await ask(url, wasm, method);
      assert.equal(answer.status, 405, method);
      assert.equal(answer.headers.allow, "GET, HEAD", method);
    }
    const head = await ask(url, wasm, "HEAD", { "Accept-Encoding": "identity" });
    assert.equal(head.status, 200);
    assert.equal(head.length, 0);
    assert.equal(Number(head.headers["content-length"]), size);
    assert.equal(head.headers["accept-ranges"], "bytes");
    const { etag, "last-modified": modified } = head.headers;
    assert.ok(etag && modified, "an ETag and a Last-Modified");

    const plain = { "Accept-Encoding": "identity" };
    const cases = [
      [{ Range: "bytes=0-99" }, 206, 100, `bytes 0-99/${size}`],
      [{ Range: "bytes=-10" }, 206, 10, `bytes ${size - 10}-${size - 1}/${size}`],
      [{ Range: `bytes=${size - 5}-` }, 206, 5, `bytes ${size - 5}-${size - 1}/${size}`],
      [{ Range: `bytes=${size}-` }, 416, 0, `bytes */${size}`],
      [{ Range: "bytes=0-1,5-6" }, 200, size, undefined], // several parts: the whole file
      [{ Range: "bytes=0-99", "If-Range": '"another"' }, 200, size, undefined],
      [{ "If-None-Match": etag }, 304, 0, undefined],
      [{ "If-None-Match": '"another"', "If-Modified-Since": modified }, 200, size, undefined],
      [{ "If-Modified-Since": modified }, 304, 0, undefined],
    ];
    for (const [headers, status, length, range] of cases) {
      const answer = await ask(url, wasm, "GET", { ...plain, ...headers });
      const what = JSON.stringify(headers);
      assert.equal(answer.status, status, what);
      assert.equal(answer.length, length, what);
      assert.equal(answer.headers["content-range"], range, what);
    }
    // A compressed copy goes whole, with a validator of its own.
    const brotli = await ask(url, wasm, "GET", { "Accept-Encoding": "br", Range: "bytes=0-99" });
    assert.equal(brotli.status, 200);
    assert.equal(brotli.headers["content-encoding"], "br");
    assert.notEqual(brotli.headers.etag, etag);
    assert.equal((await ask(url, wasm, "GET", { "Accept-Encoding": "br",
                                                "If-None-Match": brotli.headers.etag })).status, 304);
  } finally {
    await new Promise((done) => server.close(done));
  }
});

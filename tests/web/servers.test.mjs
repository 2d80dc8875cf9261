// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The local server (serve.mjs) answers as a web server does; and the page on
// a school's own web server: Debian's nginx and Apache, on 127.0.0.1, with
// the configurations shipped in packaging/web/servers/ as a school installs
// them (only the address and the folder changed). The page starts, its
// program arrives brotli-encoded as application/wasm, and after one visit it
// starts with the network gone. Behind each of the three servers the page
// runs under its strict security policy with nothing refused, and no other
// site can frame it.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { chmodSync, cpSync, existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer as createHttpServer, request as httpRequest } from "node:http";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { test } from "node:test";
import { securityHeaders, startServer } from "../../packaging/web/serve.mjs";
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

// Waits until SERVER (a process of NAME started in FOLDER) answers on PORT:
// { server, url }, or an error with its log if it ends or never answers.
async function answering(name, server, folder, port) {
  const url = `http://127.0.0.1:${port}/`;
  for (let tries = 0; ; tries += 1) {
    try {
      await fetch(url);
      return { server, url };
    } catch (error) {
      if (tries > 100 || server.exitCode !== null) {
        const log = join(folder, "error.log");
        throw new Error(`${name} did not start: ${existsSync(log) ? readFileSync(log, "utf8") : ""}`);
      }
      await new Promise((done) => setTimeout(done, 50));
    }
  }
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
  return answering("nginx", server, folder, port);
}

const apache = "/usr/sbin/apache2";
const apacheModules = "/usr/lib/apache2/modules";
const shippedForApache = new URL("../../packaging/web/servers/apache.conf", import.meta.url);

// Apache in the foreground, one process, everything it writes in FOLDER,
// serving the shipped site on PORT from a copy of the page that its own
// user can read (started as root, Apache serves as www-data).
async function startApache(folder, port) {
  const page = join(folder, "page");
  cpSync(pageFolder, page, { recursive: true });
  chmodSync(folder, 0o755);
  const site = readFileSync(shippedForApache, "utf8");
  const ours = site.replace(/^<VirtualHost \*:80>$/m, `<VirtualHost *:${port}>`)
    .replaceAll("/var/www/rettangolo", page);
  assert.equal(ours.split("\n").length, site.split("\n").length);
  assert.ok(ours.includes(`<VirtualHost *:${port}>`) && ours.includes(`DocumentRoot ${page}`),
            "the shipped site has the lines a school changes");
  writeFileSync(join(folder, "rettangolo.conf"), ours);
  const modules = ["mpm_event", "authz_core", "dir", "mime", "rewrite", "headers", "env"]
    .map((name) => `LoadModule ${name}_module ${apacheModules}/mod_${name}.so`).join("\n");
  writeFileSync(join(folder, "apache2.conf"), `${modules}
ServerRoot ${folder}
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile ${join(folder, "apache2.pid")}
DefaultRuntimeDir ${folder}
ErrorLog ${join(folder, "error.log")}
TypesConfig /etc/mime.types
${process.getuid?.() === 0 ? "User www-data\nGroup www-data" : ""}
Include ${join(folder, "rettangolo.conf")}
`);
  const server = spawn(apache, ["-X", "-f", join(folder, "apache2.conf")], { stdio: "inherit" });
  return answering("Apache", server, folder, port);
}

// The three servers a school may use, each started in a folder of its own:
// { server: { url, stop() } }.
const servers = [
  { name: "the local server (serve.mjs)", missing: [],
    async start() {
      const { server, url } = await startServer(pageFolder);
      return { url, stop: () => server.close() };
    } },
  { name: "Debian's nginx", missing,
    async start(folder) {
      const { server, url } = await startNginx(folder, await freePort());
      return { url, stop: () => server.kill() };
    } },
  { name: "Debian's Apache", missing: [apache].filter((file) => !existsSync(file)),
    async start(folder) {
      const { server, url } = await startApache(folder, await freePort());
      return { url, stop: () => server.kill() };
    } },
];

for (const { name, missing: notInstalled, start } of servers) {
  test(`behind ${name}: the strict security policy and no version sent, the program ` +
       "computes with nothing refused, and no other site frames it",
       { skip: notInstalled.length ? `not installed: ${notInstalled.join(", ")}` : false }, async () => {
    const folder = mkdtempSync(join(tmpdir(), "rettangolo-server-"));
    const served = await start(folder);
    // A decoy on another origin that frames the page, half transparent.
    const decoy = createHttpServer((request, response) => {
      response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end(
        `<!DOCTYPE html><title>decoy</title><iframe src="${served.url}" width="800" height="600"></iframe>`);
    });
    await new Promise((done) => decoy.listen(0, "127.0.0.1", done));
    let program = null;
    try {
      for (const path of ["", `${versionFolder()}/rettangolo.wasm`, "absent.html"]) {
        const { headers } = await ask(served.url, path);
        for (const [header, value] of Object.entries(securityHeaders))
          assert.equal(headers[header.toLowerCase()], value, `${header} of /${path}`);
        assert.doesNotMatch(headers.server || "", /\d/, "the server's version is not sent");
      }
      program = await ProgramPage.open({ url: served.url });
      await program.clickControl("Command1");
      assert.equal(await program.mirrorValue("Text3", "375"), "375");
      assert.deepEqual(await program.refusals(), []);

      const framing = await program.browser.newPage();
      await framing.goto(`http://127.0.0.1:${decoy.address().port}/`);
      await framing.waitForTimeout(1000);
      const framed = framing.frames().find((frame) => frame !== framing.mainFrame());
      assert.ok(framed, "the decoy has its frame");
      const loaded = await framed.evaluate(() => Boolean(document.getElementById("screen")))
        .catch(() => false);
      assert.equal(loaded, false, "the page did not load in another site's frame");
    } finally {
      await program?.close();
      served.stop();
      decoy.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });
}

test("a page that a site's policy keeps from running says so, not that the network broke", async () => {
  const strict = securityHeaders["Content-Security-Policy"];
  const program = await ProgramPage.open({
    waitForForm: false,
    headers: { "Content-Security-Policy": strict.replace(" 'wasm-unsafe-eval'", "") },
  });
  try {
    await program.page.waitForFunction(
      () => document.getElementById("status")?.classList.contains("failed"), null, { timeout: 60000 });
    // The browser may tell the refusal just after the failure it caused.
    await program.page.waitForFunction(
      () => /Content-Security-Policy/.test(document.getElementById("message")?.textContent || ""),
      null, { timeout: 5000 }).catch(() => {});
    const said = await program.page.evaluate(() => document.getElementById("message")?.textContent);
    assert.match(said, /regole di sicurezza del sito \(Content-Security-Policy, script-src\)/);
  } finally {
    await program.close();
  }
});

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

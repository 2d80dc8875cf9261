// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Serves the page's folder on 127.0.0.1, as a web server should serve it:
// the .wasm as application/wasm (so the browser compiles it while it
// downloads), and each file's brotli or gzip copy, where one lies beside it,
// to a browser that accepts it: brotli first, the smaller; else gzip; else
// the file as it is. GET and HEAD only; each answer with its validators
// (ETag, Last-Modified), so a browser that has a file asks and gets "304 Not
// Modified"; a part of a file sent as it is, for a Range (206, or 416 for a
// part the file does not have). It needs Node.js alone, nothing installed
// beside it (a package for static files would have to be installed first,
// and would not choose the compressed copies).
//
//   node serve.mjs FOLDER [PORT]     prints the page's address, serves until stopped
//
// Every answer carries the page's security headers (the same as the nginx
// and Apache configurations beside this file send): a content security
// policy that lets the page run its own scripts, styles, pictures and
// WebAssembly and nothing else, no framing by other sites, no guessing of
// types, no referrer, and none of the device features the page never uses.
//
// Imported, startServer(folder, port, replaced) resolves to { server, url };
// REPLACED, if given, replaces some of the security headers (the tests).
import { createReadStream } from "node:fs";
import { stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".txt": "text/plain; charset=utf-8",
};

export const securityHeaders = {
  "Content-Security-Policy": "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " +
    "style-src 'self'; img-src 'self'; object-src 'none'; base-uri 'none'; " +
    "form-action 'none'; frame-ancestors 'none'",
  "X-Frame-Options": "DENY",
  "X-Content-Type-Options": "nosniff",
  "Referrer-Policy": "no-referrer",
  "Permissions-Policy": "accelerometer=(), camera=(), geolocation=(), gyroscope=(), " +
    "magnetometer=(), microphone=(), payment=(), usb=()",
};

// The copies a server may send for a file, the best first.
const encodings = [{ name: "br", suffix: ".br" }, { name: "gzip", suffix: ".gz" }];

// Whether the browser takes ENCODING, by its Accept-Encoding header: named
// (or "*") with a weight above 0.
function accepts(header, encoding) {
  let weight = 0;
  for (const part of (header || "").split(",")) {
    const [name, ...parameters] = part.trim().toLowerCase().split(";");
    if (name !== encoding && name !== "*")
      continue;
    const q = parameters.map((p) => /^\s*q=([0-9.]+)\s*$/.exec(p)).find(Boolean);
    const given = q ? Number(q[1]) : 1;
    // The encoding's own name counts over "*".
    if (name === encoding)
      return given > 0;
    weight = given;
  }
  return weight > 0;
}

async function fileOf(path) {
  try {
    const info = await stat(path);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

// The validator of the file sent, which differs between a file and its
// compressed copies, as their contents do.
function entityTag(info) {
  return `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
}

// Whether the browser's copy, by its If-None-Match or (without one) its
// If-Modified-Since, is the one the server would send.
function stillFresh(request, tag, modified) {
  const match = request.headers["if-none-match"];
  if (match !== undefined) {
    return match.trim() === "*" ||
           match.split(",").some((given) => given.trim().replace(/^W\//, "") === tag);
  }
  const since = Date.parse(request.headers["if-modified-since"] || "");
  return !Number.isNaN(since) && Math.floor(modified / 1000) * 1000 <= since;
}

// The one part of a file of SIZE bytes that a Range header asks for:
// { start, end } (END included), "unsatisfiable", or null for the whole
// file (no Range, one the server does not take: several parts, another
// unit; or an If-Range the file no longer matches).
function rangeOf(request, size, tag, modified) {
  const header = request.headers.range;
  if (!header)
    return null;
  const condition = request.headers["if-range"];
  if (condition && condition !== tag && condition !== new Date(modified).toUTCString())
    return null;
  const part = /^bytes=(\d*)-(\d*)$/.exec(header.trim());
  if (!part || (part[1] === "" && part[2] === ""))
    return null;
  let start, end;
  if (part[1] === "") {
    const length = Number(part[2]);
    if (length === 0)
      return "unsatisfiable";
    start = Math.max(0, size - length);
    end = size - 1;
  } else {
    start = Number(part[1]);
    end = part[2] === "" ? size - 1 : Math.min(Number(part[2]), size - 1);
    if (part[2] !== "" && Number(part[2]) < start)
      return null; // not a range at all: the whole file
  }
  return start >= size ? "unsatisfiable" : { start, end };
}

export function startServer(folder, port = 0, replaced = {}) {
  const root = resolve(folder);
  const security = { ...securityHeaders, ...replaced };
  const server = createServer(async (request, response) => {
    for (const [name, value] of Object.entries(security))
      response.setHeader(name, value);
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { "Allow": "GET, HEAD", "Content-Type": "text/plain; charset=utf-8" })
        .end("Metodo non consentito\n");
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      // An address that is no address (a stray "%"): refused, and the server goes on.
      response.writeHead(400, { "Content-Type": "text/plain; charset=utf-8" }).end("Indirizzo non valido\n");
      return;
    }
    const wanted = normalize(join(root, path.endsWith("/") ? `${path}index.html` : path));
    if (wanted !== root && !wanted.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    const plain = await fileOf(wanted);
    if (!plain || !(extname(wanted) in types)) {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Non trovato\n");
      return;
    }
    const headers = {
      "Content-Type": types[extname(wanted)],
      "Cache-Control": "no-cache",
      "Vary": "Accept-Encoding",
    };
    let file = wanted;
    let info = plain;
    for (const { name, suffix } of encodings) {
      const copy = accepts(request.headers["accept-encoding"], name) &&
                   await fileOf(`${wanted}${suffix}`);
      if (copy) {
        file = `${wanted}${suffix}`;
        info = copy;
        headers["Content-Encoding"] = name;
        break;
      }
    }
    const tag = entityTag(info);
    headers["ETag"] = tag;
    headers["Last-Modified"] = new Date(plain.mtimeMs).toUTCString();
    if (stillFresh(request, tag, plain.mtimeMs)) {
      response.writeHead(304, headers).end();
      return;
    }
    // Parts of a file sent as it is; a compressed copy goes whole.
    const range = headers["Content-Encoding"] ? null : rangeOf(request, info.size, tag, plain.mtimeMs);
    if (!headers["Content-Encoding"])
      headers["Accept-Ranges"] = "bytes";
    if (range === "unsatisfiable") {
      response.writeHead(416, { ...headers, "Content-Range": `bytes */${info.size}`,
                                "Content-Length": 0 }).end();
      return;
    }
    const part = range || { start: 0, end: info.size - 1 };
    headers["Content-Length"] = part.end - part.start + 1;
    if (range)
      headers["Content-Range"] = `bytes ${part.start}-${part.end}/${info.size}`;
    response.writeHead(range ? 206 : 200, headers);
    if (request.method === "HEAD" || info.size === 0) {
      response.end();
      return;
    }
    // A file that goes away while it is sent ends that answer, not the server.
    createReadStream(file, part)
      .on("error", () => response.destroy())
      .pipe(response);
  });
  return new Promise((done, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => {
      done({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  try {
    const { url } = await startServer(folder, Number(port || 0));
    console.log(`Rettangolo: ${url}  (Ctrl+C per fermare)`);
  } catch (error) {
    const why = error.code === "EADDRINUSE" ? `la porta ${port} è già in uso` : error.message;
    console.error(`Impossibile servire la pagina: ${why}.`);
    process.exit(1);
  }
}

// Serves the page's folder on 127.0.0.1, as a web server should serve it:
// the .wasm as application/wasm (so the browser compiles it while it
// downloads), and each file's brotli or gzip copy, where one lies beside it,
// to a browser that accepts it: brotli first, the smaller; else gzip; else
// the file as it is.
//
//   node serve.mjs FOLDER [PORT]     prints the page's address, serves until stopped
//
// Imported, startServer(folder, port) resolves to { server, url }.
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

export function startServer(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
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
    headers["Content-Length"] = info.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") {
      response.end();
      return;
    }
    // A file that goes away while it is sent ends that answer, not the server.
    createReadStream(file)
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

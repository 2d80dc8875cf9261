// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// @ts-check
// Starts Rettangolo in the page: checks that the browser can run it, loads
// the program while showing how far the loading has got, and says so in
// Italian when something stops it.
(function () {
  "use strict";

  const script = /** @type {HTMLScriptElement} */ (document.currentScript);
  const program = script.dataset.program;
  // The program's files lie beside this script.
  const programFile = (extension) => new URL(`${program}.${extension}`, script.src).href;
  const title = document.title;
  const wasmSize = Number(script.dataset.wasmSize) || 0;
  const screen = document.getElementById("screen");
  const status = document.getElementById("status");
  const message = document.getElementById("message");
  const progress = /** @type {HTMLProgressElement} */ (document.getElementById("progress"));

  function show(text) {
    message.textContent = text;
    status.hidden = false;
  }

  // What the site's security policy (Content-Security-Policy) refused, if
  // anything: then that, not the browser or the network, is why the program
  // did not start, whichever the browser tells first.
  /** @type {SecurityPolicyViolationEvent | null} */
  let refused = null;
  const notAllowed = () => `${title} non si è avviato: le regole di sicurezza del sito ` +
    `(Content-Security-Policy, ${refused?.effectiveDirective}) non lo permettono. ` +
    "Avvisa chi gestisce il sito.";
  document.addEventListener("securitypolicyviolation", (event) => {
    refused ??= event;
    if (status.classList.contains("failed"))
      show(notAllowed());
  });

  function fail(text) {
    status.classList.add("failed");
    status.setAttribute("role", "alert");
    show(refused ? notAllowed() : text);
  }

  // The bar moves at every percent; the words, which the status region
  // reads out, at every quarter: a slow line is not a hundred
  // announcements.
  let saidQuarter = -1;
  function showProgress(loaded) {
    if (!wasmSize)
      return;
    const percent = Math.min(100, Math.floor((loaded * 100) / wasmSize));
    progress.value = percent;
    const quarter = Math.floor(percent / 25);
    if (quarter === saidQuarter)
      return;
    saidQuarter = quarter;
    message.textContent = `Caricamento di ${title}… ${quarter * 25} %`;
  }

  function webAssemblyAvailable() {
    try {
      const header = Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00);
      return typeof WebAssembly === "object" &&
             new WebAssembly.Module(header) instanceof WebAssembly.Module;
    } catch (error) {
      return false;
    }
  }

  // The program draws through WebGL 1. The check asks for the smallest
  // such context there is: a context costs the browser's GPU process work
  // in proportion to its buffers, and this one is thrown away.
  function webGLAvailable() {
    try {
      const canvas = document.createElement("canvas");
      canvas.width = 1;
      canvas.height = 1;
      return Boolean(canvas.getContext("webgl", {
        alpha: false,
        antialias: false,
        depth: false,
        stencil: false,
        powerPreference: "low-power",
      }));
    } catch (error) {
      return false;
    }
  }

  // The program's code, counted as it arrives. The count is of the bytes as
  // the program has them (a server that sends them compressed is
  // decompressed by the browser before they are counted), so it ends at the
  // file's own size.
  function countingResponse(response) {
    if (!response.body || typeof TransformStream !== "function")
      return response;
    let loaded = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        loaded += chunk.byteLength;
        showProgress(loaded);
        controller.enqueue(chunk);
      },
    }));
    return new Response(counted, { headers: { "Content-Type": "application/wasm" } });
  }

  // Compiles while downloading where the browser can; where the server does
  // not say the file is WebAssembly, the whole file is read first.
  async function instantiate(imports) {
    const response = await fetch(programFile("wasm"));
    if (!response.ok)
      throw new Error(`${response.status} ${response.statusText}`);
    const served = response.headers.get("Content-Type") || "";
    if (typeof WebAssembly.instantiateStreaming === "function" &&
        served.startsWith("application/wasm"))
      return WebAssembly.instantiateStreaming(countingResponse(response), imports);
    const bytes = await countingResponse(response).arrayBuffer();
    return WebAssembly.instantiate(bytes, imports);
  }

  // After one visit the page starts without a network: its service worker
  // keeps its files. Each visit also looks for a new build, which is kept
  // apart and used from the first visit after this page is closed. And the
  // page can be installed: its web app manifest. Both only once the program
  // runs: their downloads do not delay its start.
  function keepForOffline() {
    if (script.dataset.manifest) {
      const manifest = document.createElement("link");
      manifest.rel = "manifest";
      manifest.href = script.dataset.manifest;
      document.head.appendChild(manifest);
    }
    if (!script.dataset.offline || !("serviceWorker" in navigator) || !window.isSecureContext)
      return;
    navigator.serviceWorker.register(script.dataset.offline)
      .then((registration) => registration.update())
      .catch((error) => console.warn(`${title} non potrà partire senza rete: ${error}`));
  }

  function loadScript(source) {
    return new Promise((resolve, reject) => {
      const element = document.createElement("script");
      element.src = source;
      element.onload = resolve;
      element.onerror = () => reject(new Error(`${source} non trovato`));
      document.body.appendChild(element);
    });
  }

  // The page's own scripts (modules, which run once the document is parsed)
  // are there before the program first speaks to them.
  const documentParsed = document.readyState === "loading" ?
    new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve, { once: true })) :
    Promise.resolve();

  const stopped = `${title} si è fermato per un errore. Ricarica la pagina per ricominciare.`;
  const notLoaded = `${title} non si è caricato: la connessione si è interrotta ` +
                    "o il server non lo offre. Ricarica la pagina.";

  async function start() {
    if (!webAssemblyAvailable()) {
      fail(`Questo browser non può avviare ${title}: non sa eseguire WebAssembly. ` +
           "Apri la pagina con un browser aggiornato.");
      return;
    }
    if (!webGLAvailable()) {
      fail(`Questo browser non può avviare ${title}: non ha la grafica WebGL, ` +
           "oppure è disattivata. Attivala nelle impostazioni del browser " +
           "(accelerazione hardware) o apri la pagina con un altro browser.");
      return;
    }
    try {
      await loadScript(programFile("js"));
      await documentParsed;
      // The running program, for the page's own scripts.
      window.rettangoloProgram = await createQtAppInstance({
        qtContainerElements: [screen],
        instantiateWasm(imports, succeed) {
          instantiate(imports)
            .then((result) => succeed(result.instance, result.module))
            .catch((error) => {
              console.error(error);
              fail(notLoaded);
            });
          return {};
        },
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onAbort: () => fail(stopped),
      });
      status.hidden = true;
      // Once the browser is idle: the program's first frames come first.
      if (typeof requestIdleCallback === "function")
        requestIdleCallback(keepForOffline, { timeout: 5000 });
      else
        setTimeout(keepForOffline, 2000);
    } catch (error) {
      console.error(error);
      fail(notLoaded);
    }
  }

  window.addEventListener("error", () => fail(stopped));
  start();
})();

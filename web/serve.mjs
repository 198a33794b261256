// Serves the web build on loopback with the headers the game's page needs:
// cross-origin isolation (COOP/COEP, what worker threads would ask for),
// the right types, gzip when the browser takes it, and revalidation on every
// load (the service worker keeps the offline copy). With --game-server it
// also starts freecell-server and puts a CORS door in front of it, so the
// page on this origin may call it.
//
//   node web/serve.mjs --root build/web/site [--port 8080] [--game-server PATH]
import { spawn } from "node:child_process";
import { createReadStream, promises as fs } from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

const options = { root: "build/web/site", port: 8080, gameServer: "" };
for (let i = 2; i < process.argv.length; ++i) {
  const [flag, value] = [process.argv[i], process.argv[i + 1]];
  if (flag === "--root") options.root = value, ++i;
  else if (flag === "--port") options.port = Number(value), ++i;
  else if (flag === "--game-server") options.gameServer = value, ++i;
  else { console.error(`serve: unknown option ${flag}`); process.exit(2); }
}
const root = path.resolve(options.root);
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png",
  ".json": "application/json", ".webmanifest": "application/manifest+json",
};
const gzipped = new Map();  // path -> {mtime, body}

async function serveFile(req, res) {
  const url = new URL(req.url, "http://localhost");
  let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
  if (!file.startsWith(root)) { res.writeHead(403).end(); return; }
  let stat = await fs.stat(file).catch(() => null);
  if (stat && stat.isDirectory()) { file = path.join(file, "index.html"); stat = await fs.stat(file).catch(() => null); }
  if (!stat) { res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n"); return; }
  const headers = {
    "Content-Type": types[path.extname(file)] || "application/octet-stream",
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
    "Cross-Origin-Resource-Policy": "same-origin",
    "Cache-Control": "no-cache",
  };
  if (path.basename(file) === "sw.js") headers["Service-Worker-Allowed"] = "/";
  if (/\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
    let entry = gzipped.get(file);
    if (!entry || entry.mtime !== stat.mtimeMs) {
      entry = { mtime: stat.mtimeMs, body: zlib.gzipSync(await fs.readFile(file), { level: 9 }) };
      gzipped.set(file, entry);
    }
    res.writeHead(200, { ...headers, "Content-Encoding": "gzip", "Content-Length": entry.body.length });
    res.end(req.method === "HEAD" ? undefined : entry.body);
    return;
  }
  res.writeHead(200, { ...headers, "Content-Length": stat.size });
  if (req.method === "HEAD") res.end();
  else createReadStream(file).pipe(res);
}

const site = http.createServer((req, res) => {
  if (req.method !== "GET" && req.method !== "HEAD") { res.writeHead(405).end(); return; }
  serveFile(req, res).catch((e) => { console.error(e); res.writeHead(500).end(); });
});
site.listen(options.port, "127.0.0.1", () => {
  const page = `http://127.0.0.1:${site.address().port}/`;
  if (!options.gameServer) { console.log(`serving ${root} on ${page}`); return; }
  startGameServer(page);
});

let child = null;
function startGameServer(page) {
  const data = path.join(os.tmpdir(), `freecell-web-server-${process.pid}`);
  child = spawn(options.gameServer, ["--data", data, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  child.on("exit", (code) => { console.error(`serve: freecell-server ended (${code})`); process.exit(1); });
  child.stdout.on("data", (chunk) => {
    const m = /listening on ([\d.]+):(\d+)/.exec(String(chunk));
    if (!m) return;
    const upstream = { host: m[1], port: Number(m[2]) };
    const origin = page.replace(/\/$/, "");
    const door = http.createServer((req, res) => {
      const cors = {
        "Access-Control-Allow-Origin": origin,
        "Access-Control-Allow-Methods": "GET, POST, PUT, PATCH, DELETE",
        "Access-Control-Allow-Headers": "Content-Type",
        "Access-Control-Max-Age": "600",
        "Cross-Origin-Resource-Policy": "cross-origin",
        "Vary": "Origin",
      };
      if (req.method === "OPTIONS") { res.writeHead(204, cors).end(); return; }
      const forward = http.request({ ...upstream, method: req.method, path: req.url,
                                     headers: { ...req.headers, host: `${upstream.host}:${upstream.port}` } },
        (answer) => { res.writeHead(answer.statusCode, { ...answer.headers, ...cors }); answer.pipe(res); });
      forward.on("error", () => res.writeHead(502, cors).end());
      req.pipe(forward);
    });
    door.listen(site.address().port + 1, "127.0.0.1", () => {
      const api = `http://127.0.0.1:${door.address().port}`;
      console.log(`serving ${root} on ${page}?server=${encodeURIComponent(api)} (freecell-server behind ${api})`);
    });
  });
}
for (const signal of ["SIGINT", "SIGTERM"]) {
  process.on(signal, () => { if (child) child.kill("SIGTERM"); process.exit(0); });
}

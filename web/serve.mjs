// Serves the web build on loopback with the headers the game's page needs:
// cross-origin isolation (COOP/COEP, what worker threads would ask for),
// the right types, gzip when the browser takes it, and revalidation on every
// load (the service worker keeps the offline copy). With --game-server it
// also starts freecell-server (SQLite in --server-data DIR, else in a folder
// of its own removed at the end) and puts a CORS door in front of it on
// --api-port (PORT+1; any free port when PORT is 0): the door answers this
// page's origin only, sends no credentials, and forwards to that one server.
//
//   node web/serve.mjs --root build/web/site [--port 8080]
//                      [--game-server PATH [--server-data DIR] [--api-port N]]
import { spawn } from "node:child_process";
import { createReadStream, mkdtempSync, promises as fs, rmSync } from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

const options = { root: "build/web/site", port: 8080, gameServer: "", serverData: "", apiPort: -1 };
for (let i = 2; i < process.argv.length; ++i) {
  const [flag, value] = [process.argv[i], process.argv[i + 1]];
  if (flag === "--root") options.root = value, ++i;
  else if (flag === "--port") options.port = Number(value), ++i;
  else if (flag === "--game-server") options.gameServer = value, ++i;
  else if (flag === "--server-data") options.serverData = value, ++i;
  else if (flag === "--api-port") options.apiPort = Number(value), ++i;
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
let tempData = "";  // the server's folder when none was given, removed at the end

function startGameServer(page) {
  const data = options.serverData || (tempData = mkdtempSync(path.join(os.tmpdir(), "freecell-web-server-")));
  child = spawn(options.gameServer, ["--data", data, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  child.on("error", (e) => { console.error(`serve: cannot start ${options.gameServer}: ${e.message}`); end(1); });
  child.on("exit", (code) => { child = null; console.error(`serve: freecell-server ended (${code})`); end(1); });
  let said = "";
  child.stdout.on("data", (chunk) => {
    if (said === null) return;
    said += String(chunk);
    const m = /listening on ([\d.]+):(\d+)/.exec(said);
    if (!m) return;
    said = null;
    openDoor(page, { host: m[1], port: Number(m[2]) });
  });
}

// A message's headers less those of one connection, which each side sets for its own.
const hopByHop = new Set(["connection", "keep-alive", "proxy-connection", "transfer-encoding", "upgrade", "te",
                          "trailer", "proxy-authenticate", "proxy-authorization"]);
function endToEnd(headers) {
  return Object.fromEntries(Object.entries(headers).filter(([name]) => !hopByHop.has(name.toLowerCase())));
}

// The CORS door: the page's own origin (as 127.0.0.1 or localhost) may call the
// game server's API; nothing else is answered with CORS, and every request goes
// to that one server whatever it names.
function openDoor(page, upstream) {
  const port = site.address().port;
  const origins = new Set([`http://127.0.0.1:${port}`, `http://localhost:${port}`]);
  const door = http.createServer((req, res) => {
    const origin = req.headers.origin;
    const cors = origins.has(origin) ? {
      "Access-Control-Allow-Origin": origin,
      "Access-Control-Allow-Methods": "GET, POST, PUT, PATCH, DELETE",
      "Access-Control-Allow-Headers": "Content-Type, Authorization",
      "Access-Control-Max-Age": "600",
      "Cross-Origin-Resource-Policy": "cross-origin",
      "Vary": "Origin",
    } : { "Vary": "Origin" };
    if (!req.url.startsWith("/")) { res.writeHead(400, cors).end(); return; }
    if (req.method === "OPTIONS") { res.writeHead(origin && !origins.has(origin) ? 403 : 204, cors).end(); return; }
    const forward = http.request({ ...upstream, method: req.method, path: req.url,
                                   headers: { ...endToEnd(req.headers), host: `${upstream.host}:${upstream.port}` } },
      (answer) => { res.writeHead(answer.statusCode, { ...endToEnd(answer.headers), ...cors }); answer.pipe(res); });
    forward.on("error", () => { if (!res.headersSent) res.writeHead(502, cors); res.end(); });
    req.pipe(forward);
  });
  door.on("error", (e) => { console.error(`serve: the API door cannot listen: ${e.message}`); end(1); });
  const apiPort = options.apiPort >= 0 ? options.apiPort : options.port === 0 ? 0 : port + 1;
  door.listen(apiPort, "127.0.0.1", () => {
    const api = `http://127.0.0.1:${door.address().port}`;
    console.log(`serving ${root} on ${page}?server=${encodeURIComponent(api)} (freecell-server behind ${api})`);
  });
}

// Stops the game server (after the requests under way) and removes its folder if it made it.
function end(code) {
  const finish = () => {
    if (tempData) rmSync(tempData, { recursive: true, force: true });
    process.exit(code);
  };
  if (!child) { finish(); return; }
  child.removeAllListeners("exit");
  child.on("exit", finish);
  child.kill("SIGTERM");
}
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => end(0));

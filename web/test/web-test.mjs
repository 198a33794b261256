// The web build's checks in the installed Chromium (headless, touch emulated):
// a phone in portrait opens the page, closes HOW TO PLAY with the browser's
// back, plays its known deal to a win by dragging cards with touch events,
// reloads and finds the profile kept, turns to landscape; then tablet sizes,
// screenshots of each, and the figures (download size, start times, drag
// frame times) in figures.json. With --game-server the page plays online
// against that freecell-server (started by web/serve.mjs behind its CORS door,
// SQLite in a folder of this run): it signs in, and its profile and the won
// deal's score are looked up on the server afterwards.
//
//   node web/test/web-test.mjs --site build/web/site --out build/web/test
//                              [--game-server PATH --api-key KEY]
import { spawn, spawnSync } from "node:child_process";
import { accessSync, constants, mkdirSync, writeFileSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";

const require = createRequire(path.resolve("build/web-tools/package.json"));
const puppeteer = require("puppeteer-core");

const options = { site: "build/web/site", out: "build/web/test", chromium: process.env.CHROMIUM || "chromium", seed: "7",
                  "game-server": "", "api-key": "" };
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
mkdirSync(options.out, { recursive: true });

// Chromium as installed (Debian's), found on PATH unless CHROMIUM names it.
function findOnPath(name) {
  if (name.includes("/")) return name;
  for (const dir of (process.env.PATH || "").split(":")) {
    try {
      accessSync(path.join(dir, name), constants.X_OK);
      return path.join(dir, name);
    } catch {}
  }
  return null;
}
const chromium = findOnPath(options.chromium) || findOnPath("chromium-browser");
if (!chromium) {
  console.error("web-test: no chromium on PATH (scripts/web-setup installs Debian's)");
  process.exit(1);
}

const WAIT_MS = 90_000;  // a bound on every wait: a cold start under load takes seconds, never this
const phonePortrait = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phoneLandscape = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const tabletPortrait = { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const tabletLandscape = { width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const figures = {};
let passed = 0;
let current = null;  // the page, for a screenshot of a failure

function fail(message) {
  throw new Error(message);
}

async function check(name, body) {
  const start = Date.now();
  try {
    await body();
  } catch (e) {
    console.error(`FAIL ${name}: ${e.message}`);
    if (current) await current.screenshot({ path: path.join(options.out, "failure.png") }).catch(() => {});
    throw e;
  }
  ++passed;
  console.log(`ok   ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
}

// --- the site, served as scripts/web --serve does -----------------------------

function serve(serverData) {
  const args = ["web/serve.mjs", "--root", options.site, "--port", "0"];
  if (serverData) args.push("--game-server", options["game-server"], "--server-data", serverData);
  return new Promise((resolve, reject) => {
    // The game server logs a line per request on stderr: kept for a failure, not shown.
    const child = spawn(process.execPath, args, { stdio: ["ignore", "pipe", serverData ? "pipe" : "inherit"] });
    let log = "";
    if (serverData) child.stderr.on("data", (chunk) => { log = (log + chunk).slice(-4000); });
    child.on("exit", (code) => reject(new Error(`the page server ended (${code}): ${log}`)));
    let said = "";
    child.stdout.on("data", (chunk) => {
      said += String(chunk);
      const m = /on (http:\/\/127\.0\.0\.1:\d+\/)(?:\S* \(freecell-server behind (http:\/\/[\d.:]+)\))?/.exec(said);
      if (m && (!serverData || m[2])) resolve({ url: m[1], api: m[2] || "", log: () => log, stop: () => child.kill("SIGTERM") });
    });
    process.on("exit", () => child.kill("SIGTERM"));  // whatever way this script ends
  });
}

// --- the game server, asked as any client would ---------------------------------

async function api(server, method, what, body) {
  const answer = await fetch(`${server.api}${what}`, {
    method, headers: body ? { "Content-Type": "application/json" } : {}, body: body ? JSON.stringify(body) : undefined });
  const text = await answer.text();
  if (!answer.ok) fail(`${method} ${what.replace(/auth=[^&]*/, "auth=…")} answered ${answer.status}: ${text}`);
  return JSON.parse(text);
}

// What the server keeps of the page's player: the best scores any account may read, and
// the profiles (only their owner may read them through the API) from its SQLite file.
async function serverRecords(server, serverData) {
  const account = await api(server, "POST", `/v1/accounts:signUp?key=${encodeURIComponent(options["api-key"])}`, {});
  const scores = await api(server, "GET", `/bs.json?orderBy=%22sc%22&limitToLast=10&auth=${account.idToken}`) || {};
  const read = spawnSync("python3", ["-c", `
import json, sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(json.dumps({"accounts": db.execute("select count(*) from accounts").fetchone()[0],
                  "profiles": dict(db.execute("select id, data from profiles").fetchall())}))`,
    path.join(serverData, "freecell.sqlite3")], { encoding: "utf8" });
  if (read.status !== 0) fail(`the server's database could not be read: ${read.stderr}`);
  return { scores, ...JSON.parse(read.stdout) };
}

// --- the game, read through its probe -----------------------------------------

async function probe(page) {
  return page.evaluate(() => {
    if (!window.Module || !Module._freecell_probe) return null;
    const state = JSON.parse(UTF8ToString(Module._freecell_probe()));
    const canvas = document.getElementById("canvas");
    state.scale = canvas.width / canvas.clientWidth;  // canvas pixels per CSS pixel
    return state;
  });
}

async function nextFrames(page, count = 2) {
  await page.evaluate((n) => new Promise((done) => {
    const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

// Polls the probe once a frame until `test` holds; `what` names it in the failure.
async function waitFor(page, what, test, timeout = WAIT_MS) {
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    last = await probe(page);
    if (last && test(last)) return last;
    await nextFrames(page, 1);
  }
  fail(`timed out after ${timeout / 1000} s waiting for ${what}; the game showed ${JSON.stringify(summary(last))}`);
}

function summary(state) {
  if (!state || !state.cards) return state;
  return { playable: state.playable, won: state.won, popups: state.popups, popup: state.popup, portrait: state.portrait,
           cards: state.cards.length, profile: state.profile };
}

// The board at rest: playable, no popup, the cards where they were a frame ago.
async function waitForRest(page, what) {
  let previous = "";
  return waitFor(page, what, (s) => {
    const where = JSON.stringify(s.cards);
    const still = s.playable && s.popups === 0 && where === previous;
    previous = where;
    return still || s.won || s.popups > 0;
  });
}

// Closes what a returning player is shown first (goals, news) as a player does: its CLOSE
// (or NOT NOW), else the back key.
async function closePopups(page, cdp, why) {
  for (let state = await probe(page); state.popups > 0; state = await probe(page)) {
    const [count, name] = [state.popups, state.popup];
    // A popup takes no tap while it flies in: the tap is given again until it closes.
    let closed = false;
    for (let tries = 0; tries < 30 && !closed; ++tries) {
      const now = await probe(page);
      const close = now.buttons.find((b) => /^(CLOSE|NOT NOW)$/.test(b.text));
      if (close) await touchTap(page, cdp, css(now, close));
      else await page.goBack();
      closed = await waitFor(page, "", (s) => s.popups < count, 3000).then(() => true, () => false);
    }
    if (!closed) fail(`${name} did not close on its CLOSE button or the back key (${why})`);
  }
}

async function waitForStage(page, stage) {
  await page.waitForFunction((name) => window.Module && Module.freecellStages && Module.freecellStages[name],
                             { timeout: WAIT_MS }, stage)
    .catch(() => fail(`the game never reached its "${stage}" stage`));
  return page.evaluate((name) => Module.freecellStages[name], stage);
}

// --- touch, as a finger does it -------------------------------------------------

// A frame between the finger's steps, so the game sees the press, the path and the lift apart.
async function touchDrag(page, cdp, from, to, steps = 3) {
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: from.x, y: from.y, id: 1 }] });
  await nextFrames(page, 1);
  for (let i = 1; i <= steps; ++i) {
    const x = from.x + ((to.x - from.x) * i) / steps, y = from.y + ((to.y - from.y) * i) / steps;
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x, y, id: 1 }] });
    await nextFrames(page, 1);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

async function touchTap(page, cdp, at) {
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
  await nextFrames(page, 1);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

const css = (state, r) => ({ x: r.x / state.scale, y: r.y / state.scale });
const inside = (r, p) => Math.abs(p.x - r.x) <= r.w / 2 && Math.abs(p.y - r.y) <= r.h / 2;

// The place a solver step names, as a point to drop on (CSS pixels).
function dropPoint(state, step) {
  const places = state.places.filter((p) => p.kind === step.to);
  let place = places.find((p) => p.id === step.target);
  if (!place && step.to === "slot") {
    place = places.find((p) => !state.cards.some((c) => inside(p, c)));  // any free cell left empty
  }
  if (!place) fail(`no ${step.to} ${step.target} on the board for the move of card ${step.card}`);
  return css(state, place);
}

// The card lies on the place the step names (a column: within its width).
function onTarget(state, step) {
  const card = state.cards.find((c) => c.id === step.card);
  const place = state.places.find((p) => p.kind === step.to && (p.id === step.target || step.target < 0));
  if (!card || !place) return false;
  if (step.to === "pile") return Math.abs(card.x - place.x) <= place.w / 2;
  if (step.to === "slot" && step.target < 0) return state.places.some((p) => p.kind === "slot" && inside(p, card));
  return inside(place, card);
}

// Plays the solver's solution of the dealt board, one drag a move, and takes the
// auto-complete offer once every card left can go home. The pace is the game's:
// a drag is a press, one step to the target and the lift, a frame apart; the next
// starts once the board has come to rest (which the check of the move waited for).
async function playToWin(page, cdp) {
  const solution = await page.evaluate(() => JSON.parse(UTF8ToString(Module._freecell_solution())));
  if (!solution.solved) fail("the solver found no solution of the known deal");
  let frameTimes = null;
  const played = { moves: 0, drags: 0, offeredAtMove: 0, seconds: 0 };
  const start = Date.now();
  let state = await waitForRest(page, "the board at rest before the first move");
  for (let n = 0; n < solution.steps.length; ++n) {
    const step = solution.steps[n];
    if (state.won) break;  // the game played the last cards home itself
    if (state.popup === "Popup_Autocomplete") {
      // Every card left can go home: the offer's COMPLETE plays them there.
      // Tapped again until taken: the offer takes no tap while it flies in.
      played.offeredAtMove = n + 1;
      let taken = false;
      for (let tries = 0; tries < 30 && !taken; ++tries) {
        const now = await probe(page);
        if (!now.answers) fail("the auto-complete offer shows no buttons");
        await touchTap(page, cdp, css(now, now.answers.yes));
        taken = await waitFor(page, "", (s) => s.popups === 0 || s.won, 3000).then(() => true, () => false);
      }
      if (!taken) fail("the auto-complete offer's COMPLETE was not taken");
      break;
    }
    if (state.popups > 0) fail(`${state.popup} opened during the game, before move ${n + 1}`);
    const card = state.cards.find((c) => c.id === step.card);
    if (!card) fail(`card ${step.card} is not on the board for move ${n + 1}`);
    if (n % 20 === 0) console.log(`     move ${n + 1} of ${solution.steps.length}`);
    // The first move is dragged slowly, for the frame times of a drag.
    if (n === 0) await startFrameClock(page);
    // A drag the game did not take (a busy machine can merge a finger's steps) is made again,
    // slower; the card must then lie on its target or the check fails here, not at the end.
    let landed = false;
    for (let attempt = 0; attempt < 3 && !landed; ++attempt) {
      const now = attempt === 0 ? state : await waitForRest(page, `the board at rest before move ${n + 1} again`);
      const from = now.cards.find((c) => c.id === step.card);
      await touchDrag(page, cdp, css(now, from), dropPoint(now, step), n === 0 ? 30 : 1 + attempt * 6);
      ++played.drags;
      state = await waitForRest(page, `the board at rest after move ${n + 1}`);
      landed = state.won || state.popups > 0 || onTarget(state, step);
    }
    if (!landed) fail(`move ${n + 1}: card ${step.card} did not go to ${step.to} ${step.target}`);
    ++played.moves;
    if (n === 0) frameTimes = await stopFrameClock(page);
  }
  await waitFor(page, "the win", (s) => s.won);
  played.seconds = +((Date.now() - start) / 1000).toFixed(1);
  return { frameTimes, played };
}

// The frames during the first drag: the time between the browser's frames, and the
// game's own part of each (its update and drawing calls, the canvas's compositing not counted).
async function startFrameClock(page) {
  await page.evaluate(() => {
    window.frameClock = { times: [], game: [], last: performance.now(), on: true };
    const tick = (now) => {
      if (!frameClock.on) return;
      frameClock.times.push(now - frameClock.last);
      frameClock.game.push(Module._freecell_frame_ms());
      frameClock.last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
}

async function stopFrameClock(page) {
  return page.evaluate(() => { frameClock.on = false; return { between: frameClock.times.slice(1), game: frameClock.game.slice(1) }; });
}

function stats(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { frames: times.length, meanMs: +(times.reduce((a, b) => a + b, 0) / times.length).toFixed(2),
           p50Ms: +at(0.5).toFixed(2), p95Ms: +at(0.95).toFixed(2), maxMs: +sorted[sorted.length - 1].toFixed(2) };
}

async function shot(page, name) {
  await nextFrames(page, 3);
  await page.screenshot({ path: path.join(options.out, `${name}.png`) });
}

// --- the run ------------------------------------------------------------------

const profileDir = mkdtempSync(path.join(os.tmpdir(), "freecell-chromium-"));
const args = ["--headless=new", "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              "--autoplay-policy=no-user-gesture-required"];
if (process.getuid?.() === 0) args.push("--no-sandbox");  // Chromium refuses to start as root otherwise
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profileDir, args,
                                         protocolTimeout: WAIT_MS * 2 });
// The game server's folder (its SQLite file is read back at the end), when there is one.
const serverData = options["game-server"] ? mkdtempSync(path.join(os.tmpdir(), "freecell-web-server-")) : "";
const server = await serve(serverData);
let exitCode = 0;
try {
  const page = await browser.newPage();
  current = page;
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  let offline = false;  // the network is cut on purpose: the online calls' failures are expected then
  page.on("console", (m) => {
    if (offline && /^\[error\] .*no answer from /.test(m.text())) return;
    if (/\[error\]|Aborted|RuntimeError/.test(m.text())) problems.push(m.text());
    if (process.env.FREECELL_WEB_TEST_VERBOSE) console.log(`page: ${m.text()}`);
  });
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  let downloaded = 0;
  cdp.on("Network.loadingFinished", (e) => { downloaded += e.encodedDataLength; });
  const url = server.api ? `${server.url}?server=${encodeURIComponent(server.api)}&seed=${options.seed}`
                         : `${server.url}?offline&seed=${options.seed}`;

  await check("a phone in portrait opens the page and the board is dealt (cold visit)", async () => {
    await page.emulate({ viewport: phonePortrait, userAgent: "Mozilla/5.0 (Linux; Android 14; Phone) Mobile" });
    const t0 = Date.now();
    await page.goto(url, { waitUntil: "load" });
    const navStart = await page.evaluate(() => performance.timeOrigin);
    figures.cold = { firstFrameMs: Math.round(await waitForStage(page, "frame")),
                     boardMs: Math.round(await waitForStage(page, "board")) };
    await waitFor(page, "HOW TO PLAY over the dealt board", (s) => s.popups === 1 && s.cards.length === 52);
    figures.cold.downloadBytes = downloaded;
    figures.cold.wallMs = Date.now() - t0;
    void navStart;
    await shot(page, "phone-portrait-how-to-play");
  });

  await check("the browser's back closes HOW TO PLAY", async () => {
    await page.goBack();
    await waitForRest(page, "the board without a popup");
    await shot(page, "phone-portrait-board");
  });

  await check("the known deal is played to a win by touch", async () => {
    const { frameTimes, played } = await playToWin(page, cdp);
    figures.dragFrames = stats(frameTimes.between);
    figures.dragGameFrames = stats(frameTimes.game);
    figures.win = played;
    console.log(`     ${played.moves} moves by touch (${played.drags} drags), COMPLETE taken at move ${played.offeredAtMove}`);
    await waitFor(page, "the result popup after the win cinematic", (s) => s.popup === "Popup_Result");
    // Its figures count up once it is in: the shot shows them counted.
    let previous = "";
    await waitFor(page, "the result's figures counted", (s) => {
      const texts = JSON.stringify(s.texts);
      const still = texts === previous && !s.texts.includes("00:00");
      previous = texts;
      return still;
    });
    await shot(page, "phone-portrait-won");
  });

  if (server.api) {
    await check("the page signed in to freecell-server, and its profile and the win's score are there", async () => {
      // The result popup's close takes the win and sends the score; the profile went at the sign-in.
      await page.goBack();
      const shown = (await waitForRest(page, "the next deal after the result popup")).profile;
      let records = null;
      const end = Date.now() + WAIT_MS;
      do {
        records = await serverRecords(server, serverData);
        if (Object.keys(records.scores).length > 0) break;
        await new Promise((done) => setTimeout(done, 250));
      } while (Date.now() < end);
      const players = Object.keys(records.scores);
      if (players.length !== 1) fail(`the server lists ${players.length} best scores: ${JSON.stringify(records.scores)}`);
      const [player] = players;
      if (records.scores[player].sc !== shown.score) {
        fail(`the server has the score ${records.scores[player].sc} for ${player}, the game shows ${shown.score}`);
      }
      // Two accounts: the page's and the one this check signed up with.
      if (records.accounts !== 2) fail(`the server has ${records.accounts} accounts, not the page's and this check's`);
      const profile = records.profiles[player];
      if (!profile) fail(`the server has no profile for ${player} (it has ${Object.keys(records.profiles).join(", ") || "none"})`);
      const text = JSON.parse(profile);
      if (typeof text !== "object" || text === null) fail(`the profile on the server is no JSON object: ${profile}`);
      if (process.env.FREECELL_WEB_TEST_VERBOSE) console.log(`     the profile on the server: ${profile}`);
      figures.online = { player, score: shown.score, profileBytes: profile.length };
    });
  }

  let before = null;
  await check("a reload finds the profile kept in IndexedDB", async () => {
    // Closing the result popup (the back key) takes the win's rewards and deals the next game.
    if ((await probe(page)).popup === "Popup_Result") await page.goBack();
    before = (await waitForRest(page, "the next deal after the result popup")).profile;
    if (before.exp <= 0 && before.score <= 0) fail(`the win left no mark on the profile (${JSON.stringify(before)})`);
    await nextFrames(page, 3);
    await page.evaluate(() => new Promise((done) => {
      // Wait for the write of the profile to IndexedDB to end.
      const idle = () => (Module.freecellStore && !Module.freecellStore.busy ? done() : setTimeout(idle, 20));
      idle();
    }));
    downloaded = 0;
    await page.reload({ waitUntil: "load" });
    figures.warm = { firstFrameMs: Math.round(await waitForStage(page, "frame")),
                     boardMs: Math.round(await waitForStage(page, "board")) };
    const after = (await waitFor(page, "the board after the reload", (s) => s.cards && s.cards.length === 52)).profile;
    figures.warm.downloadBytes = downloaded;
    await closePopups(page, cdp, "after the reload");
    if (JSON.stringify(after) !== JSON.stringify(before)) {
      fail(`the profile was ${JSON.stringify(before)} before the reload and ${JSON.stringify(after)} after`);
    }
  });

  await check("turning the phone shows the landscape board (screen AUTO)", async () => {
    await page.evaluate(() => Module._freecell_choose_orientation(3));
    await page.emulate({ viewport: phoneLandscape, userAgent: "Mozilla/5.0 (Linux; Android 14; Phone) Mobile" });
    await waitFor(page, "the landscape board", (s) => !s.portrait && s.popups === 0 && s.playable);
    await shot(page, "phone-landscape-board");
    await page.emulate({ viewport: phonePortrait, userAgent: "Mozilla/5.0 (Linux; Android 14; Phone) Mobile" });
    await waitFor(page, "the portrait board again", (s) => s.portrait && s.playable);
  });

  await check("tablets: the board fills portrait and landscape", async () => {
    for (const [name, viewport, portrait] of [["tablet-portrait", tabletPortrait, true],
                                              ["tablet-landscape", tabletLandscape, false]]) {
      await page.emulate({ viewport, userAgent: "Mozilla/5.0 (Linux; Android 14; Tablet)" });
      await waitFor(page, `the ${name} board`, (s) => s.portrait === portrait && s.playable);
      await shot(page, name);
    }
  });

  await check("the page works offline from the service worker's copy", async () => {
    await page.emulate({ viewport: phonePortrait, userAgent: "Mozilla/5.0 (Linux; Android 14; Phone) Mobile" });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: WAIT_MS })
      .catch(() => fail("no service worker took the page over"));
    offline = true;
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: "load" });
    await waitForStage(page, "board");
    await shot(page, "phone-portrait-offline");
    await page.setOfflineMode(false);
    offline = false;
  });

  if (problems.length) fail(`the page reported errors:\n  ${problems.slice(0, 10).join("\n  ")}`);
} catch (e) {
  exitCode = 1;
  if (!/^FAIL/.test(e.message)) console.error(`FAIL ${e.message}`);
  if (serverData) console.error(`the page server's and freecell-server's last lines:\n${server.log()}`);
} finally {
  await browser.close();
  server.stop();
  rmSync(profileDir, { recursive: true, force: true });
  if (serverData) {
    await new Promise((done) => setTimeout(done, 500));  // the server's end, before its folder goes
    rmSync(serverData, { recursive: true, force: true });
  }
}
writeFileSync(path.join(options.out, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
console.log(`figures: ${JSON.stringify(figures)}`);
console.log(`web: ${passed} passed, ${exitCode ? 1 : 0} failed`);
process.exit(exitCode);

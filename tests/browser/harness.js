// Starts a `lumarch serve` of its own for each test, with a fresh home, opens its page in
// Debian's Chromium and stops both afterwards. Tests find elements only by the attributes
// the page puts on what stands for the host's nodes.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, writeFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const lumarch = process.env.LUMARCH_BIN || path.join(repoRoot, 'build/bin/lumarch');
export const artefacts = path.join(repoRoot, 'build/browser');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

const firstLine = /^lumarch: serving (http:\/\/127\.0\.0\.1:(\d+)\/)#token=([0-9a-f]{32})$/;

// Builds a document from a script in tests/browser/fixtures, whose last line saves to @OUT@.
export function makeDocument(fixture, dir) {
  const out = path.join(dir, `${path.basename(fixture, '.lms')}.lm`);
  const script = path.join(dir, path.basename(fixture));
  const text = readFileSync(path.join(repoRoot, 'tests/browser/fixtures', fixture), 'utf8');
  writeFileSync(script, text.replaceAll('@OUT@', out));
  execFileSync(lumarch, ['run', script], {
    env: { ...process.env, LUMARCH_HOME: dir },
    stdio: ['ignore', 'ignore', 'inherit'],
    timeout: 60_000,
  });
  return out;
}

export async function startServer({ doc, home, extraArgs = [] } = {}) {
  home ??= mkdtempSync(path.join(tmpdir(), 'lumarch-home-'));
  const args = ['serve', '--port', '0', ...(doc ? ['--doc', doc] : []), ...extraArgs];
  const child = spawn(lumarch, args, {
    env: { ...process.env, LUMARCH_HOME: home },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));

  const line = await new Promise((resolve, reject) => {
    let buffered = '';
    const timer = setTimeout(() => reject(new Error(`no first line within 30 s; stderr:\n${stderr}`)), 30_000);
    child.stdout.on('data', (d) => {
      buffered += d;
      const nl = buffered.indexOf('\n');
      if (nl >= 0) {
        clearTimeout(timer);
        resolve(buffered.slice(0, nl));
      }
    });
    exited.then(({ code, signal }) => {
      clearTimeout(timer);
      reject(new Error(`server exited (${code ?? signal}) before serving; stderr:\n${stderr}`));
    });
  });
  const m = firstLine.exec(line);
  assert.ok(m, `unexpected first line: ${JSON.stringify(line)}`);
  // Keep reading so a chatty server never blocks on a full pipe.
  child.stdout.resume();

  return {
    child, home, url: `${m[1]}#token=${m[3]}`, base: m[1], port: Number(m[2]), token: m[3],
    stderr: () => stderr,
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      let timer;
      const result = await Promise.race([
        exited,
        new Promise((resolve) => { timer = setTimeout(() => resolve(null), 15_000); }),
      ]);
      clearTimeout(timer);
      if (result === null) {
        child.kill('SIGKILL');
        await exited;
        throw new Error('server did not stop within 15 s of SIGTERM');
      }
      return result;
    },
  };
}

// The JSON API as the page uses it.
export async function api(server, route, { method = 'GET', body, headers = {} } = {}) {
  const res = await fetch(server.base + route.replace(/^\//, ''), {
    method,
    headers: { 'X-Lumarch-Token': server.token, ...(body ? { 'Content-Type': 'application/json' } : {}), ...headers },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await res.text();
  let json = null;
  try { json = JSON.parse(text); } catch { /* not JSON */ }
  return { status: res.status, json, text };
}

export async function launchBrowser() {
  const userDataDir = mkdtempSync(path.join(tmpdir(), 'lumarch-chromium-'));
  const args = [
    '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-quic',
  ];
  if (process.getuid?.() === 0) args.unshift('--no-sandbox');
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath,
    headless: true,
    args,
    viewport: { width: 1400, height: 900 },
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// Runs body({page, server, api, dir}) against a server and browser of its own; keeps a
// screenshot of the page under build/browser/NAME.png whether the body passes or not,
// then stops the server and checks it shut down cleanly. `prefs` are the home's
// preferences before the server starts.
export async function session(name, { fixture, doc, sampleDoc = false, navigate = true, prefs } = {}, body) {
  const dir = mkdtempSync(path.join(tmpdir(), 'lumarch-test-'));
  mkdirSync(artefacts, { recursive: true });
  let server;
  let browser;
  let failed = false;
  try {
    if (fixture) doc = makeDocument(fixture, dir);
    if (sampleDoc) {
      doc = path.join(dir, 'swatches.lm');
      writeFileSync(doc, readFileSync(path.join(repoRoot, 'examples/swatches.lm')));
    }
    const home = path.join(dir, 'home');
    if (prefs) {
      mkdirSync(home, { recursive: true });
      writeFileSync(path.join(home, 'preferences.json'), JSON.stringify(prefs));
    }
    server = await startServer({ doc, home });
    browser = await launchBrowser();
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    page.setDefaultTimeout(15_000);
    const pageErrors = [];
    page.on('pageerror', (e) => pageErrors.push(String(e)));
    // The verbs the page sent and what they answered, told when the test fails.
    const verbs = [];
    const started = Date.now();
    page.on('requestfinished', async (r) => {
      if (r.method() !== 'POST') return;
      const res = await r.response().catch(() => null);
      verbs.push(`${Date.now() - started} ms ${r.postData()} -> ${res?.status()} ${(await res?.text().catch(() => ''))?.slice(0, 160)}`);
    });
    page.on('requestfailed', (r) => verbs.push(`${Date.now() - started} ms ${r.postData() ?? r.url()} failed: ${r.failure()?.errorText}`));
    if (navigate) await page.goto(server.url);
    try {
      await body({ page, server, dir, api: (route, opts) => api(server, route, opts) });
      assert.deepEqual(pageErrors, [], 'the page threw');
    } catch (e) {
      console.log(`${name}: the page's verbs:\n  ${verbs.join('\n  ')}`);
      throw e;
    } finally {
      await page.screenshot({ path: path.join(artefacts, `${name}.png`), fullPage: true }).catch(() => {});
    }
  } catch (e) {
    failed = true;
    throw e;
  } finally {
    if (browser) await browser.close().catch(() => {});
    if (server) {
      // A server that does not stop cleanly fails the test, unless it already failed.
      const stopped = await server.stop().catch((e) => ({ error: e }));
      if (!failed) {
        if (stopped.error) throw stopped.error;
        assert.equal(stopped.signal, null, `server ended by ${stopped.signal}; stderr:\n${server.stderr()}`);
        assert.equal(stopped.code, 0, `server exit code; stderr:\n${server.stderr()}`);
      }
    }
    rmSync(dir, { recursive: true, force: true });
  }
}

export function requireBuild() {
  if (!existsSync(lumarch)) throw new Error(`${lumarch} is missing: build the default preset first`);
}

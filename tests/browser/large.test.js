// A document of 10,000 swatches in the page: how long until the Swatches panel shows its
// rows, and how long a click on a row takes until the row shows selected. The figures are
// printed, not judged: the machine running the tests decides them as much as the code.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir, loadavg } from 'node:os';
import { session, requireBuild } from './harness.js';
import { makeLargeDocument } from './make-large-document.js';
import { SWATCHES, sel, until, viewItems } from './page.js';

requireBuild();

const ms = (v) => `${v.toFixed(0)} ms`;

test('10,000 swatches: time to the first rows and from a click to the row selected', { timeout: 180_000 }, async (t) => {
  const dir = mkdtempSync(path.join(tmpdir(), 'lumarch-large-'));
  const doc = makeLargeDocument(path.join(dir, 'large.lm'));
  await session('large-document', { doc, navigate: false }, async ({ page, server, api }) => {
    const started = Date.now();
    await page.goto(server.url);
    const rowsSel = `${sel.rows(SWATCHES)}`;
    // performance.now() counts from the navigation's start.
    const shown = await page.waitForFunction((s) => document.querySelector(s) && performance.now(), rowsSel,
      { polling: 'raf', timeout: 60_000 });
    const firstRows = await shown.jsonValue();
    const wall = Date.now() - started;
    const { names } = await viewItems(api, SWATCHES);
    assert.ok(names.length >= 10_000, `the panel holds the swatches (${names.length})`);

    const clicks = [];
    const hostAnswers = [];
    for (const name of ['Swatch 00003', 'Swatch 00007', 'Swatch 00004']) {
      const row = page.locator(sel.row(SWATCHES, name));
      const box = await row.boundingBox();
      assert.ok(box, `${name} is shown`);
      const answered = page.waitForResponse((r) => r.url().endsWith('/api/run'));
      const t0 = await page.evaluate(() => performance.now());
      const w0 = Date.now();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      const t1 = await (await page.waitForFunction((s) => {
        const r = document.querySelector(s);
        return r && r.matches('.sel, .selected, [aria-selected="true"]')
          && performance.now();
      }, sel.row(SWATCHES, name), { polling: 'raf', timeout: 30_000 })).jsonValue();
      clicks.push(t1 - t0);
      await answered;
      hostAnswers.push(Date.now() - w0);
      await until(async () => (await viewItems(api, SWATCHES)).selected.join() === name, `${name} selected in the host`);
    }
    const report = `10,000 swatches: first rows after ${ms(firstRows)} (page clock; ${ms(wall)} wall), `
      + `click to selected ${clicks.map(ms).join(', ')}, the host's answer to the click ${hostAnswers.map(ms).join(', ')} `
      + `(load average ${loadavg()[0].toFixed(1)})`;
    console.log(report);
    t.diagnostic(report);
  });
  rmSync(dir, { recursive: true, force: true });
});

// Window > Color Themes, with the native Color Themes panel off, shows the host's
// colour-theme browser: a window whose page lists the host's theme download.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { session, requireBuild } from './harness.js';
import { sel, menuBar, until } from './page.js';

requireBuild();
const T = { timeout: 90_000 };

// A themes document of our own, served as the host's theme address.
const THEMES = {
  themes: [
    { name: 'Harbour Dusk', swatches: [{ mode: 'rgb', values: [0, 0.2, 0.4] }, { mode: 'gray', values: [0.5] }] },
    { name: 'Meadow', swatches: [{ mode: 'rgb', values: [0.1, 0.4, 0.1] }] },
  ],
};

test('Window > Color Themes shows the themes of the host in its page', T, async () => {
  const themes = http.createServer((req, res) => {
    res.setHeader('Content-Type', 'application/json');
    res.end(JSON.stringify(THEMES));
  });
  await new Promise((resolve) => themes.listen(0, '127.0.0.1', resolve));
  const prefs = { 'Cloud/Themes URL': `http://127.0.0.1:${themes.address().port}/themes` };
  try {
    await session('color-themes-extension', { sampleDoc: true, prefs }, async ({ page, api }) => {
      const { json: state } = await api('/api/state');
      const item = state.menus.find((m) => m.name === 'Corvane Lumarch Tintara Panel');
      assert.ok(item, 'Window > Color Themes in the menus');
      await menuBar(page, item.path, item.name);
      const frame = page.frameLocator(`${sel.node('TNR', 'TNRContent')} iframe`);
      await frame.locator('#refresh').click();
      const names = frame.locator('.theme .name');
      await until(async () => (await names.count()) === 2, 'both themes in the page');
      assert.deepEqual(await names.allTextContents(), ['Harbour Dusk', 'Meadow']);
      const wells = await frame.locator('.theme').first().locator('.color').evaluateAll((els) => els.map((e) => e.title));
      assert.deepEqual(wells, ['#003366', '#808080']);
      await frame.locator('#search').fill('mead');
      await until(async () => (await names.allTextContents()).join() === 'Meadow', 'the search to leave Meadow');
      // A second choice hides the window, and the menu's check mark follows it.
      await menuBar(page, item.path, item.name);
      await until(async () => {
        const { json } = await api('/api/state');
        const shown = json.windows.some((w) => w.id === 'TNR');
        const checked = json.menus.find((m) => m.name === item.name).checked;
        return !shown && !checked;
      }, 'the window hidden and its item unchecked');
    });
  } finally {
    themes.close();
  }
});

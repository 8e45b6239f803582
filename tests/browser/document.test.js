// The document's art in the page: shapes selected by clicks, a swatch made from one, a
// pattern made from both and its tile changed by dragging, and the stroke painted.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { session, requireBuild } from './harness.js';
import { SWATCHES, sel, until, rowNames, menuBar, viewItems, artToScreen } from './page.js';

requireBuild();
const T = { timeout: 90_000 };
const shapes = { fixture: 'shapes.lms' };

// The ids of the document's shapes, in drawing order, as the page shows them.
async function shapeIds(page) {
  await page.locator('[data-art]').first().waitFor();
  return page.locator('rect[data-art], ellipse[data-art], path[data-art]')
    .evaluateAll((els) => els.map((e) => e.dataset.art));
}

async function selection(api) {
  return (await api('/api/state')).json.document.selection.map(String);
}

test('clicks select shapes, Shift adds; New Swatch makes a swatch of the shape\'s fill', T, async () => {
  await session('new-swatch', shapes, async ({ page, api }) => {
    const [rect, ellipse] = await shapeIds(page);
    await page.locator(sel.art(ellipse)).click();
    await until(async () => (await selection(api)).join() === ellipse, 'the ellipse selected');
    await page.locator(sel.art(rect)).click({ modifiers: ['Shift'] });
    await until(async () => (await selection(api)).sort().join() === [rect, ellipse].sort().join(), 'both selected');
    await page.locator(sel.art(rect)).click();
    await until(async () => (await selection(api)).join() === rect, 'only the rectangle selected');

    await page.locator(sel.node(SWATCHES, 'NewButton')).click();
    const dialog = page.locator(sel.dialog('NewSwatch'));
    await dialog.waitFor();
    const name = dialog.locator(sel.node('NewSwatch', 'SwatchNameIdentifier'));
    await name.fill('Orange Peel');
    await name.press('Tab');
    // A person clicks OK once the dialog has taken the name.
    await until(async () => JSON.stringify((await api('/api/window?id=NewSwatch')).json).includes('"Orange Peel"'),
      'the dialog to hold the typed name');
    await dialog.locator(sel.node('NewSwatch', 'okButton')).click();
    await dialog.waitFor({ state: 'detached' });
    await until(async () => (await rowNames(page, SWATCHES)).includes('Orange Peel'), 'the new swatch row');
    const items = await viewItems(api, SWATCHES);
    assert.ok(items.names.includes('Orange Peel'));
  });
});

test('Object > Pattern > Make, then the Pattern Tile tool drags the tile\'s right edge', T, async () => {
  await session('pattern-tile', shapes, async ({ page, api }) => {
    const [rect] = await shapeIds(page);
    await page.locator(sel.art(rect)).click();
    await page.keyboard.down('Shift');
    for (const id of (await shapeIds(page)).slice(1)) await page.locator(sel.art(id)).click();
    await page.keyboard.up('Shift');
    await until(async () => (await selection(api)).length === 2, 'both shapes selected');

    const { json: state } = await api('/api/state');
    const make = state.menus.find((m) => m.name === 'Corvane Make Pattern');
    assert.ok(make?.enabled, 'Make Pattern in the menus and enabled');
    await menuBar(page, make.path, make.name);
    await until(async () => (await rowNames(page, SWATCHES)).includes('New Pattern'), 'the pattern swatch');
    // The plug-in says where the new pattern went.
    const alert = page.locator('[data-alert]');
    await alert.waitFor();
    assert.match(await alert.innerText(), /Pattern Editing Mode/);
    await alert.locator('[data-button]').first().click();
    await alert.waitFor({ state: 'detached' });

    const width = page.locator(sel.node('PatternOptionsPanel', 'TileWidth'));
    if (!(await width.isVisible())) {
      const toggle = (await api('/api/state')).json.menus.find((m) => m.name === 'Corvane Pattern Panel Toggle');
      await menuBar(page, toggle.path, toggle.name);
    }
    await width.waitFor();
    assert.match(await width.inputValue(), /^60(\.0+)?\s*(pt)?$/);

    const tool = page.locator(sel.node('PatternOptionsPanel', 'PatternTool'));
    const tools = async () => (await api('/api/state')).json.tools.selected;
    if (!/Pattern/i.test((await tools()) ?? '')) await tool.click();
    await until(async () => /Pattern/i.test((await tools()) ?? ''), 'the Pattern Tile tool selected');

    const from = await artToScreen(page, api, [60, 20]);
    const to = await artToScreen(page, api, [80, 20]);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move((from.x + to.x) / 2, to.y, { steps: 4 });
    await page.mouse.move(to.x, to.y, { steps: 4 });
    await page.mouse.up();
    // A pointer lands on whole pixels: near 80 is what a person gets.
    await until(async () => Math.abs(parseFloat(await width.inputValue()) - 80) < 1, 'the tile about 80 wide');
  });
});

test('the fill/stroke selector on Stroke makes a swatch click paint the stroke', T, async () => {
  await session('paint-stroke', shapes, async ({ page, api }) => {
    const [rect] = await shapeIds(page);
    await page.locator(sel.art(rect)).click();
    await until(async () => (await selection(api)).join() === rect, 'the rectangle selected');
    const strokeText = () => page.locator(sel.node('ControlBar', 'StrokeSwatch')).innerText();
    const fillText = () => page.locator(sel.node('ControlBar', 'FillSwatch')).innerText();
    await until(async () => (await fillText()) === 'RGB 255 128 0' && /^Gray/.test(await strokeText()),
      'the control bar to show the rectangle\'s paints');
    const fillBefore = await fillText();
    const strokeBefore = await page.locator(sel.art(rect)).getAttribute('stroke');

    const selector = page.locator(sel.node(SWATCHES, 'SwatchStrokeFill'));
    await selector.click();
    await until(async () => {
      const { json } = await api(`/api/window?id=${SWATCHES}`);
      let value;
      (function walk(n) { if (n.id === 'SwatchStrokeFill') value = n.value; (n.children ?? []).forEach(walk); })(json);
      return value === 1;
    }, 'the selector on the stroke');
    await page.locator(sel.row(SWATCHES, 'Lagoon')).click();
    await until(async () => /^RGB 2\d 153 17\d$/.test(await strokeText()), 'the stroke painted Lagoon');
    assert.equal(await fillText(), fillBefore, 'the fill is untouched');
    await until(async () => (await page.locator(sel.art(rect)).getAttribute('stroke')) !== strokeBefore,
      'the drawn stroke to change');
  });
});


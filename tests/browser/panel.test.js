// The Swatches panel and a library panel used in the page as a person would, on a copy of
// the sample document.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { session, requireBuild } from './harness.js';
import {
  SWATCHES, sel, until, rowNames, waitForRows, chooseMenuItem, flyout, menuBar, viewItems, shownSelected,
} from './page.js';

requireBuild();
const T = { timeout: 90_000 };
const sample = { sampleDoc: true };

// The sample document's swatches in panel order (None and Registration first).
const ALL = ['[None]', '[Registration]', 'Poppy', 'Tangerine', 'Lemon', 'Fern', 'Lagoon', 'Ink', 'Graphite',
  'Brand Violet', 'Gold Foil', 'Dusk', 'Checks', 'Seaside', 'Sand', 'Surf', 'Deep'];

test('the Swatch Kinds menu filters the rows and shows them all again', T, async () => {
  await session('kinds-filter', sample, async ({ page }) => {
    await waitForRows(page, SWATCHES, ALL);
    const cases = [
      ['Show Gradient Swatches', ['Dusk']],
      ['Show Pattern Swatches', ['Checks']],
      ['Show Color Groups', ['Seaside', 'Sand', 'Surf', 'Deep']],
      ['Show All Swatches', ALL],
    ];
    for (const [item, want] of cases) {
      await page.locator(sel.node(SWATCHES, 'SwatchTypesButton')).click();
      await chooseMenuItem(page, item);
      await waitForRows(page, SWATCHES, want, item);
    }
  });
});

test('the find field selects the swatch a typed name begins', T, async () => {
  await session('find-by-name', sample, async ({ page, api }) => {
    await waitForRows(page, SWATCHES, ALL);
    const find = page.locator(sel.node(SWATCHES, 'FindTextBox'));
    if (!(await find.isVisible())) await flyout(page, SWATCHES, 'Show Find Field');
    for (const [typed, found] of [['Lag', 'Lagoon'], ['gr', 'Graphite'], ['Sur', 'Surf']]) {
      await find.fill(typed);
      await find.press('Enter');
      await until(async () => (await viewItems(api, SWATCHES)).selected.join() === found, `${found} selected`);
      await until(() => shownSelected(page, SWATCHES, found), `the page to show ${found} selected`);
    }
  });
});

test('a swatch renamed in place keeps its new name; a refused name leaves the old one', T, async () => {
  await session('rename-in-place', sample, async ({ page, api }) => {
    await waitForRows(page, SWATCHES, ALL);
    await flyout(page, SWATCHES, 'Small List View');
    await page.locator(`${sel.node(SWATCHES, 'multicolumntree')} [data-row]`).first().waitFor();
    // A double-click on a row's name opens its editor with the name selected.
    const rename = async (from, to) => {
      await page.locator(sel.row(SWATCHES, from)).dblclick();
      await page.keyboard.type(to);
      await page.keyboard.press('Enter');
    };
    await rename('Poppy', 'Sunset');
    await until(async () => (await rowNames(page, SWATCHES)).includes('Sunset'), 'the row Sunset');
    assert.ok(!(await rowNames(page, SWATCHES)).includes('Poppy'));
    // 32 characters are one too many: a warning, and the old name stays.
    await rename('Fern', 'F'.repeat(32));
    const alert = page.locator('[data-alert]');
    await alert.waitFor();
    assert.match(await alert.innerText(), /too long/);
    await alert.locator('[data-button]').first().click();
    await alert.waitFor({ state: 'detached' });
    const want = ALL.map((n) => (n === 'Poppy' ? 'Sunset' : n));
    await waitForRows(page, SWATCHES, want);
    assert.deepEqual((await viewItems(api, SWATCHES)).names, want);
  });
});

test('a swatch dragged onto a colour group header joins the end of that group', T, async () => {
  await session('drag-into-group', sample, async ({ page }) => {
    await waitForRows(page, SWATCHES, ALL);
    await page.locator(sel.row(SWATCHES, 'Poppy')).click();
    await page.locator(sel.row(SWATCHES, 'Poppy')).dragTo(page.locator(sel.row(SWATCHES, 'Seaside')));
    await waitForRows(page, SWATCHES, [...ALL.filter((n) => n !== 'Poppy'), 'Poppy'], 'Poppy at the end of Seaside');
  });
});

test('Delete asks first: No keeps the swatch, Yes deletes it', T, async () => {
  await session('delete-confirm', sample, async ({ page, api }) => {
    await waitForRows(page, SWATCHES, ALL);
    for (const [answer, gone] of [[/^(No|Cancel)$/, false], [/^(Yes|OK|Delete)$/, true]]) {
      await page.locator(sel.row(SWATCHES, 'Fern')).click();
      await page.locator(sel.node(SWATCHES, 'DeleteButton')).click();
      const alert = page.locator('[data-alert]');
      await alert.waitFor();
      assert.match(await alert.innerText(), /Fern|selected|delete/i);
      await alert.locator('[data-button]').filter({ hasText: answer }).click();
      await alert.waitFor({ state: 'detached' });
      const want = gone ? ALL.filter((n) => n !== 'Fern') : ALL;
      await waitForRows(page, SWATCHES, want, `rows after answering ${answer}`);
      assert.deepEqual((await viewItems(api, SWATCHES)).names, want);
    }
  });
});

test('a library opened from Window > Swatch Libraries adds its swatch to the document', T, async () => {
  await session('library-add', sample, async ({ page, api }) => {
    await waitForRows(page, SWATCHES, ALL);
    const { json: state } = await api('/api/state');
    const item = state.menus.find((m) => m.path.includes('Swatch Libraries') && /^Basics/.test(m.text));
    assert.ok(item, `Basics in Window > Swatch Libraries: ${JSON.stringify(state.menus.map((m) => m.path.concat(m.text)))}`);
    await menuBar(page, item.path, item.name);
    const lib = 'CorvaneSwatchLibrary_1';
    const names = await until(async () => {
      const n = await rowNames(page, lib);
      return n.length > 2 ? n : false;
    }, 'the library panel to show its rows');
    const pick = names.find((n) => !n.startsWith('[') && !ALL.includes(n));
    assert.ok(pick, `a swatch the document lacks among ${JSON.stringify(names)}`);
    await page.locator(sel.row(lib, pick)).click();
    await flyout(page, lib, 'Add to Swatches');
    await until(async () => (await rowNames(page, SWATCHES)).includes(pick), `${pick} in the Swatches panel`);
  });
});

test('buttons show the host\'s pictures; the size grip makes the panel larger and its grid with it', T, async () => {
  await session('size-grip', sample, async ({ page, api }) => {
    await waitForRows(page, SWATCHES, ALL);
    // The picture replaces the text shown meanwhile.
    const newButton = page.locator(`${sel.node(SWATCHES, 'NewButton')} .icon`);
    await until(
      () => newButton.evaluate((el) => getComputedStyle(el).backgroundImage.startsWith('url("blob:')),
      'the New button to show its picture',
    );
    assert.equal(await newButton.locator('.fallback').isVisible(), false);

    const sizeOf = async () => (await api(`/api/window?id=${SWATCHES}`)).json.rect.slice(2);
    const [width, height] = await sizeOf();
    const grid = page.locator(sel.node(SWATCHES, 'gridView'));
    const gridBefore = await grid.boundingBox();
    const grip = await page.locator(`[data-grip="${SWATCHES}"]`).boundingBox();
    const from = { x: grip.x + grip.width / 2, y: grip.y + grip.height / 2 };
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(from.x + 60, from.y + 40, { steps: 4 });
    await page.mouse.move(from.x + 120, from.y + 200, { steps: 4 });
    await page.mouse.up();
    await until(async () => {
      const [w, h] = await sizeOf();
      return Math.abs(w - (width + 120)) <= 1 && Math.abs(h - (height + 200)) <= 1;
    }, 'the host to resize the panel');
    // The plug-in laid the panel out again: its grid grew with it, and the page shows that.
    await until(async () => {
      const box = await grid.boundingBox();
      return box.width >= gridBefore.width + 100 && box.height >= gridBefore.height + 150;
    }, 'the grid to be drawn larger');
  });
});

// What a person sees and does in the page, addressed by the attributes the page puts on
// the elements that stand for the host's nodes, rows, dialogs, alerts and menus.
import assert from 'node:assert/strict';

const q = (s) => JSON.stringify(String(s));

export const SWATCHES = 'CorvaneSwatch_';

export const sel = {
  panel: (p) => `[data-panel=${q(p)}]`,
  node: (p, id) => `[data-panel=${q(p)}][data-id=${q(id)}]`,
  rows: (p) => `:is([data-panel=${q(p)}] [data-row], [data-panel=${q(p)}][data-row])`,
  row: (p, name) => `${sel.rows(p)}[data-name=${q(name)}]`,
  dialog: (id) => `[data-dialog=${q(id)}]`,
  menu: (name) => `[data-menu=${q(name)}]`,
  art: (id) => `[data-art=${q(id)}]`,
};

// Polls until check() returns a truthy value; fails with what it saw last.
export async function until(check, what, timeout = 10_000) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    try {
      last = await check();
      if (last) return last;
    } catch (e) {
      last = e;
    }
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}; last: ${last instanceof Error ? last.message : JSON.stringify(last)}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

export function rowNames(page, panel) {
  return page.locator(sel.rows(panel)).evaluateAll((rows) => rows.map((r) => r.dataset.name));
}

export async function waitForRows(page, panel, want, what = `rows of ${panel}`) {
  return until(async () => {
    const names = await rowNames(page, panel);
    return JSON.stringify(names) === JSON.stringify(want) ? names : false;
  }, `${what} to be ${JSON.stringify(want)} (seen ${JSON.stringify(await rowNames(page, panel))})`);
}

// Chooses an item of an open pop-up menu (flyout, kinds menu) by what it says.
export async function chooseMenuItem(page, text) {
  await page.locator('[data-item], [data-menu]').getByText(text, { exact: true }).last().click();
}

// Opens a panel's flyout menu and chooses the item that says TEXT.
export async function flyout(page, panel, text) {
  await page.locator(`[data-flyout=${q(panel)}]`).click();
  await chooseMenuItem(page, text);
}

// The menu bar: opens each menu of PATH (menus and folders carry their text), then
// chooses the item NAME.
export async function menuBar(page, pathTexts, name) {
  for (const text of pathTexts) await page.locator(sel.menu(text)).first().click();
  await page.locator(sel.menu(name)).first().click();
}

// Whether the page shows a row selected.
export function shownSelected(page, panel, name) {
  return page.locator(sel.row(panel, name)).evaluate((r) => r.matches('.sel, .selected, [aria-selected="true"]'));
}

// The host's view of a panel's swatch list: {names, selected} of its shown selection view.
export async function viewItems(api, panel) {
  const win = await api(`/api/window?id=${encodeURIComponent(panel)}`);
  assert.equal(win.status, 200, win.text);
  const views = [];
  (function walk(n) {
    if (['grid', 'tree', 'tilelist'].includes(n.kind) && n.visible) views.push(n);
    for (const c of n.children ?? []) walk(c);
  })(win.json);
  assert.ok(views.length > 0, `no shown selection view in ${panel}`);
  const items = await api(`/api/items?window=${encodeURIComponent(panel)}&id=${encodeURIComponent(views[0].id)}`);
  assert.equal(items.status, 200, items.text);
  const names = items.json.items.map((i) => i.text);
  return { names, selected: (views[0].selection ?? []).map((i) => names[i]) };
}

// Artboard point to a point on the screen: the state's origin maps it into the document
// SVG's user space, and the SVG's own transform onto the screen.
export async function artToScreen(page, api, [x, y]) {
  const { json } = await api('/api/state');
  const [x0, y0] = json.document.origin;
  return page.evaluate(([sx, sy]) => {
    const svg = document.querySelector('svg:has([data-art])');
    const pt = svg.createSVGPoint();
    pt.x = sx;
    pt.y = sy;
    const s = pt.matrixTransform(svg.getScreenCTM());
    return { x: s.x, y: s.y };
  }, [x - x0, y0 - y]);
}

// The page of `lumarch serve`: the host's menus, tools, document and windows, kept up to
// date by a long poll of the host's changes; only what changed is fetched and drawn again.
import { answer, ApiError, getJSON, run, setFailureHandler } from './api.js';
import { DocumentView } from './document.js';
import { iconKey, iconValue } from './icons.js';
import { closeMenus, renderMenuBar, showMenu } from './menus.js';
import { addSizeGrip } from './grip.js';
import { ModalLayer } from './modal.js';
import { renderTree } from './tree.js';
import { redrawKeepingRename } from './views.js';

const $ = (sel) => document.querySelector(sel);
const statusLine = $('#status');
const documentView = new DocumentView($('#document'));
const modalLayer = new ModalLayer($('#modal'));

let revision = -1;
let menusKey = '';
let toolsKey = '';
let lastState = null;
// Window id → {info, frame, body, views, key, ticket, rootId}
const windows = new Map();

let statusTimer = 0;
function showStatus(text) {
  statusLine.textContent = text;
  statusLine.classList.add('shown');
  clearTimeout(statusTimer);
  statusTimer = setTimeout(() => statusLine.classList.remove('shown'), 6000);
}
setFailureHandler(showStatus);

function frameOf(info) {
  const frame = document.createElement('section');
  frame.className = `window kind-${info.kind}`;
  frame.dataset.window = info.id;
  if (info.kind !== 'host') {
    const bar = document.createElement('header');
    bar.className = 'titlebar';
    bar.innerHTML = '<span class="title"></span>';
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close';
    close.title = 'Close';
    close.dataset.close = info.id;
    close.textContent = '×';
    close.addEventListener('click', (e) => {
      e.stopPropagation();
      run('ui.close', { panel: info.id });
    });
    const flyout = document.createElement('button');
    flyout.type = 'button';
    flyout.className = 'flyout';
    flyout.title = 'Panel menu';
    flyout.dataset.flyout = info.id;
    flyout.dataset.panel = info.id;
    flyout.hidden = true;
    flyout.addEventListener('click', (e) => {
      e.stopPropagation();
      const w = windows.get(info.id);
      if (!w || !w.flyout) return;
      const r = flyout.getBoundingClientRect();
      showMenu(w.flyout, { x: r.left, y: r.bottom }, (item) => run('ui.menu', { panel: info.id, item: item.id }));
    });
    bar.append(flyout);
    if (info.kind !== 'dialog') bar.append(close);
    frame.appendChild(bar);
  }
  const body = document.createElement('div');
  body.className = 'body';
  frame.appendChild(body);
  // Panels the user may make larger; dialogs keep the size their owner gives them.
  if (info.kind === 'panel' || info.kind === 'controlgroup') addSizeGrip(frame, info.id, body);
  return frame;
}

function placeFrame(w) {
  const { info, frame } = w;
  const modal = lastState && lastState.modal;
  let home;
  if (modal && modal.kind === 'dialog' && modal.id === info.id) home = null; // the modal layer holds it
  else if (info.kind === 'host') home = $('#hostbar');
  else home = $('#panels');
  if (home && frame.parentElement !== home) home.appendChild(frame);
  frame.querySelector('.title') && (frame.querySelector('.title').textContent = info.title || info.id);
  w.body.style.width = `${info.width}px`;
  w.body.style.height = `${info.height}px`;
}

async function loadWindow(id) {
  const w = windows.get(id);
  if (!w) return;
  const ticket = ++w.ticket;
  let tree;
  try {
    tree = await getJSON(`/api/window?id=${encodeURIComponent(id)}`);
  } catch (e) {
    if (!(e instanceof ApiError && e.status === 404)) showStatus(`${id}: ${e.message}`);
    return;
  }
  if (ticket !== w.ticket || windows.get(id) !== w) return;
  drawWindow(w, tree);
}

// Redraws a window, keeping the focus and caret of an edit the user is in.
function drawWindow(w, tree) {
  const active = document.activeElement;
  const keep =
    active && active.dataset && active.dataset.panel === w.info.id && active.tagName === 'INPUT' && !active.classList.contains('rename')
      ? { id: active.dataset.id, start: active.selectionStart, end: active.selectionEnd, value: active.value, dirty: !!active.dataset.dirty }
      : null;
  w.rootId = tree.id;
  w.flyout = tree.flyout || null;
  const flyout = w.frame.querySelector('.flyout');
  if (flyout) flyout.hidden = !w.flyout;
  // Views move into the new drawing; moving an element loses its scrolling, so keep it.
  const scrolled = [...w.views.values()].map((v) => [v, v.el.scrollLeft, v.el.scrollTop]);
  let el;
  redrawKeepingRename(() => {
    el = renderTree(w.info.id, tree, w.views);
    w.body.replaceChildren(el);
  });
  for (const [v, left, top] of scrolled) {
    if (v.el.isConnected && (v.el.scrollLeft !== left || v.el.scrollTop !== top)) {
      v.el.scrollLeft = left;
      v.el.scrollTop = top;
    }
  }
  if (w.info.kind === 'host') {
    // The control bar's root has no size of its own: its groups sit in the window.
    el.style.width = '100%';
    el.style.height = '100%';
  }
  if (lastState && lastState.modal && lastState.modal.kind === 'dialog' && lastState.modal.id === w.info.id)
    modalLayer.setDialogRoot(tree.id);
  if (keep) {
    const again = w.body.querySelector(`input[data-id="${CSS.escape(keep.id)}"]`);
    if (again) {
      if (keep.dirty && again.value !== keep.value) {
        again.value = keep.value;
        again.dataset.dirty = '1';
      }
      again.focus();
      try {
        again.setSelectionRange(keep.start, keep.end);
      } catch {
        /* not a text field */
      }
    }
  }
}

function applyWindows(state, changed) {
  const hasControlBar = state.windows.some((w) => w.kind === 'host');
  const seen = new Set();
  for (const info of state.windows) {
    if (info.kind === 'controlgroup' && hasControlBar) continue;
    if (info.shown === false && !(state.modal && state.modal.id === info.id)) continue;
    seen.add(info.id);
    let w = windows.get(info.id);
    if (!w) {
      const frame = frameOf(info);
      w = { info, frame, body: frame.querySelector('.body'), views: new Map(), key: null, ticket: 0 };
      windows.set(info.id, w);
    }
    w.info = info;
    w.frame.className = `window kind-${info.kind}`;
    placeFrame(w);
    if (w.key !== info.key || changed.has(info.id)) {
      w.key = info.key;
      loadWindow(info.id);
    }
  }
  for (const [id, w] of windows) {
    if (!seen.has(id)) {
      w.frame.remove();
      windows.delete(id);
    }
  }
}

function applyTools(tools) {
  const key = JSON.stringify(tools || null);
  documentView.setTool(tools && tools.selected);
  if (key === toolsKey) return;
  toolsKey = key;
  const bar = $('#tools');
  bar.replaceChildren();
  for (const t of (tools && tools.tools) || []) {
    const b = document.createElement('button');
    b.type = 'button';
    b.className = 'tool';
    b.dataset.tool = t.name;
    b.title = t.tooltip || t.title || t.name;
    if (t.icon) {
      b.dataset.icon = iconKey(t.icon);
      b.style.backgroundImage = iconValue(t.icon);
    }
    b.innerHTML = `<span class="fallback"></span>`;
    b.firstChild.textContent = t.title || t.name;
    b.classList.toggle('on', tools.selected === t.name);
    b.addEventListener('click', () => run('tool.select', { tool: t.name }));
    bar.appendChild(b);
  }
}

function apply(state, changed = new Set()) {
  lastState = state;
  document.body.classList.toggle('dark', state.theme === 'dark');
  document.body.classList.toggle('light', state.theme !== 'dark');
  $('#theme').textContent = state.theme === 'dark' ? 'Light' : 'Dark';
  const mk = JSON.stringify(state.menus || []);
  if (mk !== menusKey) {
    menusKey = mk;
    renderMenuBar($('#menubar'), state.menus || [], (name) => run('menu.invoke', { item: name }));
  }
  applyTools(state.tools);
  documentView.show(state.document);
  applyWindows(state, changed);
  modalLayer.show(state.modal, (id) => windows.get(id)?.frame);
  // Alerts the host answered by itself show in the status line; those the user answered
  // were seen already.
  if (state.modal && state.modal.kind === 'alert') apply.asked = state.modal.text;
  const alerts = state.alerts || [];
  const last = alerts[alerts.length - 1];
  const alertKey = JSON.stringify(last || null);
  if (last && alertKey !== apply.lastAlert && apply.lastAlert !== undefined && last.text !== apply.asked)
    showStatus(`${last.kind}: ${last.text}`);
  apply.lastAlert = alertKey;
}

async function loadState(changed, first = null) {
  const state = first ? await answer(await first) : await getJSON('/api/state');
  revision = Math.max(revision, state.revision);
  apply(state, changed);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function poll() {
  for (;;) {
    try {
      const ch = await getJSON(`/api/changes?since=${revision}`);
      if (ch.revision === revision && !ch.reset) continue;
      revision = ch.revision;
      const changed = new Set(ch.windows || []);
      await loadState(changed);
    } catch (e) {
      if (e instanceof ApiError && e.status === 403) {
        showStatus('The host refused the page: open the address it printed, with its token.');
        return;
      }
      await sleep(1000);
      try {
        await loadState(new Set());
      } catch {
        /* still down */
      }
    }
  }
}

function installKeys() {
  addEventListener('keydown', (e) => {
    const inField = e.target.tagName === 'INPUT' || e.target.tagName === 'SELECT' || e.target.tagName === 'TEXTAREA';
    if (inField || !(e.ctrlKey || e.metaKey) || lastState?.modal) return;
    if (e.key.toLowerCase() === 'z') {
      e.preventDefault();
      run(e.shiftKey ? 'redo' : 'undo', {});
    }
  });
  $('#undo').addEventListener('click', () => run('undo', {}));
  $('#redo').addEventListener('click', () => run('redo', {}));
  $('#theme').addEventListener('click', () => run('ui.theme', { dark: lastState?.theme !== 'dark' }));
  addEventListener('blur', () => closeMenus());
}

async function start() {
  installKeys();
  if (!new URLSearchParams(location.hash.slice(1)).get('token')) {
    showStatus('No token in the address: open the address `lumarch serve` printed.');
    return;
  }
  try {
    await loadState(new Set(), window.lumarchFirstState);
  } catch (e) {
    showStatus(`The host does not answer: ${e.message}`);
  }
  poll();
}

start();

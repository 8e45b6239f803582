// What the host asks and waits for: a modal dialog (a window drawn like any other), an
// alert with its buttons, or a file to open or save, browsed under the allowed folders.
import { getJSON, notify, run } from './api.js';
import { escapeHtml } from './tiles.js';

export class ModalLayer {
  constructor(el) {
    this.el = el;
    this.key = '';
    this.dialogId = null;
    this.dialogRoot = null;
    addEventListener('keydown', (e) => this.onKey(e), true);
  }

  // `frameFor(id)` gives the element of a dialog window drawn by the page's windows.
  show(modal, frameFor) {
    const key = modal ? JSON.stringify(modal) : '';
    if (key === this.key && (!modal || modal.kind !== 'dialog')) return;
    this.key = key;
    this.dialogId = null;
    if (!modal) {
      this.el.hidden = true;
      this.el.replaceChildren();
      return;
    }
    this.el.hidden = false;
    if (modal.kind === 'dialog') {
      this.dialogId = modal.id;
      const frame = frameFor(modal.id);
      if (frame && frame.parentElement !== this.el) this.el.replaceChildren(frame);
      if (frame) frame.dataset.dialog = modal.id;
    } else if (modal.kind === 'alert') {
      this.el.replaceChildren(alertBox(modal));
    } else if (modal.kind === 'file') {
      this.el.replaceChildren(new FileDialog(modal).el);
    }
  }

  setDialogRoot(id) {
    this.dialogRoot = id;
  }

  // Return and Escape answer a dialog as its OK and Cancel buttons; an edit with a pending
  // change sends it first, so the dialog sees what was typed.
  onKey(e) {
    if (!this.dialogId || (e.key !== 'Enter' && e.key !== 'Escape')) return;
    if (e.target.classList && e.target.classList.contains('rename')) return;
    if (document.querySelector('.menus')) return;
    const t = e.target;
    if (t.tagName === 'INPUT' && t.dataset.id && e.key === 'Enter') t.dispatchEvent(new Event('change'));
    if (t.tagName === 'SELECT') return;
    e.preventDefault();
    run('ui.key', { panel: this.dialogId, id: this.dialogRoot || this.dialogId, key: e.key === 'Enter' ? 'Return' : 'Escape' });
  }
}

function alertBox(modal) {
  const box = document.createElement('div');
  box.className = `alert kind-${modal.alertKind || 'info'}`;
  box.dataset.alert = modal.alertKind || '';
  box.innerHTML = `<div class="text">${escapeHtml(modal.text)}</div><div class="buttons"></div>`;
  const row = box.querySelector('.buttons');
  let suppress = null;
  if (modal.canSuppress) {
    const label = document.createElement('label');
    label.className = 'suppress';
    label.innerHTML = '<input type="checkbox" data-suppress> Don’t show again';
    suppress = label.firstChild;
    box.insertBefore(label, row);
  }
  (modal.buttons || []).forEach((text, i) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    b.dataset.button = i;
    if (i === modal.default) b.classList.add('default');
    // 100 + N: button N with "don't show again" ticked.
    b.addEventListener('click', () => run('alerts.answer', { answers: [suppress && suppress.checked ? 100 + i : i] }));
    row.appendChild(b);
  });
  queueMicrotask(() => row.querySelector('.default')?.focus());
  return box;
}

class FileDialog {
  constructor(modal) {
    this.modal = modal;
    this.el = document.createElement('div');
    this.el.className = 'file-dialog';
    this.el.dataset.fileDialog = modal.mode;
    this.el.innerHTML = `
      <div class="title">${escapeHtml(modal.title || (modal.mode === 'put' ? 'Save' : 'Open'))}</div>
      <div class="roots"></div>
      <div class="where"></div>
      <div class="entries"></div>
      <input class="name" type="text" placeholder="Name" spellcheck="false">
      <div class="buttons">
        <button type="button" data-file-button="cancel">Cancel</button>
        <button type="button" class="default" data-file-button="ok">${modal.mode === 'put' ? 'Save' : 'Open'}</button>
      </div>`;
    this.name = this.el.querySelector('.name');
    this.name.value = modal.defaultName || '';
    this.name.hidden = modal.mode !== 'put';
    for (const root of modal.roots || []) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = root;
      b.dataset.root = root;
      b.addEventListener('click', () => this.browse(root));
      this.el.querySelector('.roots').appendChild(b);
    }
    this.el.querySelector('[data-file-button="cancel"]').addEventListener('click', () => run('file.answer', { cancel: true }));
    this.el.querySelector('[data-file-button="ok"]').addEventListener('click', () => this.answer());
    this.name.addEventListener('keydown', (e) => e.key === 'Enter' && this.answer());
    this.browse(modal.folder || (modal.roots || [])[0] || '');
  }

  browse(dir) {
    getJSON(`/api/files?dir=${encodeURIComponent(dir)}`)
      .then((body) => this.list(body))
      .catch((e) => notify(`${dir}: ${e.message}`));
  }

  list(body) {
    this.dir = body.dir;
    this.el.querySelector('.where').textContent = body.dir;
    const box = this.el.querySelector('.entries');
    box.replaceChildren();
    const entries = [...(body.parent ? [{ name: '..', dir: true, up: true }] : []), ...(body.entries || [])];
    for (const entry of entries) {
      const row = document.createElement('div');
      row.className = entry.dir ? 'entry dir' : 'entry';
      row.textContent = entry.dir && !entry.up ? `${entry.name}/` : entry.name;
      row.dataset.file = entry.name;
      row.addEventListener('click', () => {
        if (entry.dir) this.browse(entry.up ? body.parent : `${body.dir}/${entry.name}`);
        else {
          for (const r of box.querySelectorAll('.sel')) r.classList.remove('sel');
          row.classList.add('sel');
          this.name.value = entry.name;
        }
      });
      row.addEventListener('dblclick', () => {
        if (!entry.dir) {
          this.name.value = entry.name;
          this.answer();
        }
      });
      box.appendChild(row);
    }
  }

  answer() {
    const name = this.name.value.trim();
    if (!name || !this.dir) return notify('choose a file');
    run('file.answer', { path: `${this.dir}/${name}` });
  }
}

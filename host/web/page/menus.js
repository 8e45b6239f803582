// Pop-up menus (flyouts, button menus, the menu bar's menus) drawn over the page; one open
// at a time, closed by a choice, Escape or a click elsewhere.
import { escapeHtml } from './tiles.js';

let open = null;

export function closeMenus() {
  if (open) open.remove();
  open = null;
  for (const el of document.querySelectorAll('.menubar .top.open')) el.classList.remove('open');
}

// Items: {id, text, enabled, checked, submenu?} or {separator: true}; `attrs(item)` names
// extra data attributes of an item's element.
export function showMenu(items, at, onChoose, attrs = () => ({})) {
  closeMenus();
  open = document.createElement('div');
  open.className = 'menus';
  open.appendChild(list(items, onChoose, attrs));
  open.firstChild.style.left = `${at.x}px`;
  open.firstChild.style.top = `${at.y}px`;
  document.body.appendChild(open);
  keepInside(open.firstChild);
  return open;
}

// A menu that would leave the window opens the other way (a submenu to the left).
function keepInside(el) {
  const r = el.getBoundingClientRect();
  const sub = el.classList.contains('sub');
  if (r.right > innerWidth) {
    if (sub) {
      el.style.left = 'auto';
      el.style.right = '100%';
    } else el.style.left = `${Math.max(0, innerWidth - r.width - 4)}px`;
  }
  if (r.bottom > innerHeight) {
    if (sub) el.style.top = `${Math.min(-4, innerHeight - r.bottom - 4)}px`;
    else el.style.top = `${Math.max(0, innerHeight - r.height - 4)}px`;
  }
}

function list(items, onChoose, attrs) {
  const ul = document.createElement('div');
  ul.className = 'menu';
  for (const item of items) {
    if (item.separator) {
      ul.appendChild(Object.assign(document.createElement('div'), { className: 'sep' }));
      continue;
    }
    const li = document.createElement('div');
    li.className = 'mi';
    if (item.enabled === false) li.classList.add('disabled');
    if (item.checked) li.classList.add('checked');
    li.innerHTML = `<span class="check">${item.checked ? '✓' : ''}</span><span class="text">${escapeHtml(item.text)}</span>`;
    if (item.id !== undefined) li.dataset.item = item.id;
    for (const [k, v] of Object.entries(attrs(item))) li.dataset[k] = v;
    if (item.submenu) {
      li.classList.add('has-sub');
      const sub = list(item.submenu, onChoose, attrs);
      sub.classList.add('sub');
      li.appendChild(sub);
      li.addEventListener('mouseenter', () => {
        for (const s of li.parentElement.querySelectorAll(':scope > .mi.open')) s.classList.remove('open');
        li.classList.add('open');
        keepInside(sub);
      });
      li.addEventListener('click', (e) => {
        e.stopPropagation();
        li.classList.add('open');
      });
    } else {
      li.addEventListener('mouseenter', () => {
        for (const s of li.parentElement.querySelectorAll(':scope > .mi.open')) s.classList.remove('open');
      });
      li.addEventListener('click', (e) => {
        e.stopPropagation();
        if (item.enabled === false) return;
        closeMenus();
        onChoose(item);
      });
    }
    ul.appendChild(li);
  }
  return ul;
}

// The menu bar from the host's menu items, each with the path of menus it sits in; an item
// that opens a submenu holds the items whose path ends with its text.
export function renderMenuBar(bar, menus, onChoose) {
  const roots = new Map();
  for (const m of menus) {
    const path = m.path || [];
    if (!path.length) continue;
    let level = roots.get(path[0]);
    if (!level) roots.set(path[0], (level = []));
    for (const name of path.slice(1)) {
      let sub = level.find((i) => i.submenu && i.text === name);
      if (!sub) level.push((sub = { text: name, name, submenu: [], enabled: true }));
      level = sub.submenu;
    }
    if (m.separator) level.push({ separator: true });
    else if (m.submenu) {
      const known = level.find((i) => i.submenu && i.text === m.text);
      if (known) Object.assign(known, { name: m.name, enabled: m.enabled });
      else level.push({ name: m.name, text: m.text, submenu: [], enabled: m.enabled });
    } else level.push({ id: m.name, name: m.name, text: m.text, enabled: m.enabled, checked: m.checked });
  }
  bar.replaceChildren();
  for (const [name, items] of roots) {
    const top = document.createElement('div');
    top.className = 'top';
    top.textContent = name;
    top.dataset.menu = name;
    top.dataset.menuBar = name;
    const openIt = () => {
      const r = top.getBoundingClientRect();
      // Folders carry their text, items their name.
      showMenu(items, { x: r.left, y: r.bottom }, (item) => onChoose(item.id), (item) => ({
        menu: item.submenu ? item.text : item.name,
      }));
      top.classList.add('open');
    };
    top.addEventListener('click', (e) => {
      e.stopPropagation();
      if (top.classList.contains('open')) closeMenus();
      else openIt();
    });
    top.addEventListener('mouseenter', () => {
      if (open && !top.classList.contains('open')) openIt();
    });
    bar.appendChild(top);
  }
}

document.addEventListener('click', () => closeMenus());
document.addEventListener('keydown', (e) => {
  if (e.key === 'Escape' && open) {
    e.stopPropagation();
    closeMenus();
  }
});

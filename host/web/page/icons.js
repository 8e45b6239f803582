// Icons the nodes name, fetched once each from the host and shared through CSS custom
// properties (`--icon-NAME`), so any number of rows can show one without a request each.
const token = new URLSearchParams(location.hash.slice(1)).get('token') || '';
const sheet = new CSSStyleSheet();
document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
const asked = new Set();

export function iconKey(name) {
  return name.replace(/[^A-Za-z0-9_-]/g, '_');
}

// The CSS value that shows the icon once it has come; nothing until then.
// `fallback`: a CSS image shown meanwhile.
export function iconValue(name, fallback = 'none') {
  if (!name) return fallback;
  request(name);
  return `var(--icon-${iconKey(name)}, ${fallback})`;
}

// Elements with data-icon show their text fallback until the picture has come.
export function request(name) {
  if (!name || asked.has(name)) return;
  asked.add(name);
  fetch(`/api/image?name=${encodeURIComponent(name)}`, { headers: { 'X-Lumarch-Token': token } })
    .then((res) => {
      if (!res.ok) return null;
      return res.blob();
    })
    .then((blob) => {
      if (!blob || !blob.size) return;
      const url = URL.createObjectURL(blob);
      const key = iconKey(name);
      sheet.insertRule(`:root { --icon-${key}: url("${url}"); }`);
      sheet.insertRule(`[data-icon="${key}"] > .fallback { display: none; }`);
    })
    .catch(() => {});
}

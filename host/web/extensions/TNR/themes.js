// The host's colour-theme browser: the themes of the host's last theme download, searched
// by name, and a refresh that downloads them again. The token comes in the address's
// fragment, as the host's page gives it.

const token = new URLSearchParams(location.hash.slice(1)).get('token') || '';
const headers = { 'X-Lumarch-Token': token };
const kPoll = 300;

const searchField = document.getElementById('search');
const refreshButton = document.getElementById('refresh');
const statusLine = document.getElementById('status');
const list = document.getElementById('themes');

async function answer(res) {
  const body = await res.json().catch(() => null);
  if (!res.ok) throw new Error((body && body.error) || `${res.status} ${res.statusText}`);
  return body;
}

function draw(state) {
  list.replaceChildren(
    ...state.themes.map((theme) => {
      const item = document.createElement('li');
      item.className = 'theme';
      const name = document.createElement('span');
      name.className = 'name';
      name.textContent = theme.name;
      const colors = document.createElement('span');
      colors.className = 'colors';
      for (const hex of theme.colors) {
        const well = document.createElement('span');
        well.className = 'color';
        well.style.background = hex;
        well.title = hex;
        colors.appendChild(well);
      }
      item.append(name, colors);
      return item;
    }),
  );
  if (state.pending) statusLine.textContent = 'Downloading…';
  else if (state.themes.length) statusLine.textContent = '';
  else if (searchField.value) statusLine.textContent = 'No Results Found';
  else statusLine.textContent = 'No themes yet: Refresh downloads them.';
}

let asked = 0;
async function load() {
  const mine = ++asked;
  try {
    const query = encodeURIComponent(searchField.value);
    const state = await answer(await fetch(`/api/extensions/TNR/themes?search=${query}`, { headers }));
    if (mine !== asked) return;
    draw(state);
    if (state.pending) setTimeout(load, kPoll);
  } catch (e) {
    statusLine.textContent = `The host refused: ${e.message}`;
  }
}

refreshButton.addEventListener('click', async () => {
  try {
    await answer(await fetch('/api/extensions/TNR/refresh', { method: 'POST', headers }));
  } catch (e) {
    statusLine.textContent = `The host refused: ${e.message}`;
    return;
  }
  load();
});
searchField.addEventListener('input', load);
load();

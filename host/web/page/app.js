// Placeholder until the page lands: shows the host's state as text.
const token = new URLSearchParams(location.hash.slice(1)).get('token') || '';
fetch('/api/state', {headers: {'X-Lumarch-Token': token}})
  .then((r) => r.json())
  .then((state) => { document.getElementById('app').textContent = JSON.stringify(state, null, 2); });

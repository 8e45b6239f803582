// Talks to the host: every request carries the page's token; verbs go out in the order the
// user made them without waiting for one another's answers.

const token = new URLSearchParams(location.hash.slice(1)).get('token') || '';
const headers = { 'X-Lumarch-Token': token };

export class ApiError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

export async function answer(res) {
  let body = null;
  try {
    body = await res.json();
  } catch {
    body = null;
  }
  if (!res.ok) throw new ApiError(res.status, (body && body.error) || `${res.status} ${res.statusText}`);
  return body;
}

export async function getJSON(path, { signal } = {}) {
  return answer(await fetch(path, { headers, signal }));
}

let onFailure = () => {};
// Who hears verbs the host refused (the page shows them in its status line).
export function setFailureHandler(fn) {
  onFailure = fn;
}

// A verb may not answer for long (one that opens a modal dialog answers when it closes), so
// the next one does not wait for it: it only waits long enough to reach the host after it.
const kOrderGap = 60;
let lastSent = Promise.resolve();

export function run(verb, args = {}) {
  const previous = lastSent;
  let release;
  lastSent = new Promise((resolve) => (release = resolve));
  return previous.then(() => {
    const sent = fetch('/api/run', {
      method: 'POST',
      headers: { ...headers, 'Content-Type': 'application/json' },
      body: JSON.stringify({ verb, args }),
    });
    const timer = setTimeout(release, kOrderGap);
    return sent
      .then(answer)
      .then((body) => {
        const out = body && body.output;
        if (out && out.ok === false && out.error) onFailure(`${verb}: ${out.error}`);
        return out;
      })
      .catch((e) => {
        onFailure(`${verb}: ${e.message}`);
        return null;
      })
      .finally(() => {
        clearTimeout(timer);
        release();
      });
  });
}

// A message for the status line.
export function notify(text) {
  onFailure(text);
}

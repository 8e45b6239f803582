// Requests another web page could make through the user's browser are refused and change
// nothing. Plain HTTP, no browser: the browser itself would not let a page forge these.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { startServer, requireBuild } from './harness.js';

requireBuild();

function request(server, { method = 'GET', path = '/api/state', headers = {}, body } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port: server.port, method, path, headers, agent: false }, (res) => {
      let text = '';
      res.on('data', (d) => { text += d; });
      res.on('end', () => {
        let json = null;
        try { json = JSON.parse(text); } catch { /* not JSON */ }
        resolve({ status: res.statusCode, json, text });
      });
    });
    req.on('error', reject);
    req.end(body);
  });
}

test('requests without the token, from another origin or for another host are refused', { timeout: 60_000 }, async () => {
  const server = await startServer();
  try {
    const own = `127.0.0.1:${server.port}`;
    const token = { 'X-Lumarch-Token': server.token };
    // A change the page could ask for: the Swatch Kinds menu's gradients only.
    const change = JSON.stringify({ verb: 'ui.menu', args: { panel: 'CorvaneSwatch_', id: 'SwatchTypesButton', item: 3 } });
    const run = { method: 'POST', path: '/api/run', body: change };
    const json = { 'Content-Type': 'application/json' };

    const before = await request(server, { headers: { ...token, Host: own } });
    assert.equal(before.status, 200, before.text);

    const refused = [
      ['no token', { ...run, headers: { ...json, Host: own } }],
      ['a wrong token', { ...run, headers: { ...json, Host: own, 'X-Lumarch-Token': '0'.repeat(32) } }],
      ['a token one character short', { ...run, headers: { ...json, Host: own, 'X-Lumarch-Token': server.token.slice(1) } }],
      ['another origin', { ...run, headers: { ...json, ...token, Host: own, Origin: 'http://example.invalid' } }],
      ['another port as origin', { ...run, headers: { ...json, ...token, Host: own, Origin: `http://127.0.0.1:${server.port + 1}` } }],
      ['another host name', { ...run, headers: { ...json, ...token, Host: `rebound.invalid:${server.port}` } }],
      ['another host name for the page', { path: '/', headers: { Host: `rebound.invalid:${server.port}` } }],
    ];
    for (const [what, req] of refused) {
      const res = await request(server, req);
      assert.equal(res.status, 403, `${what}: ${res.status} ${res.text}`);
      assert.equal(typeof res.json?.error, 'string', `${what}: a JSON error`);
    }
    assert.equal((await request(server, { path: '/api/files?dir=/etc', headers: { ...token, Host: own } })).status, 403,
      'a folder outside home and the libraries');
    const bad = [
      ['malformed JSON', 400, '{"verb": "ui.menu", '],
      ['a verb of another family', 400, JSON.stringify({ verb: 'doc.save', args: { path: '/tmp/x.lm' } })],
      ['a body over 64 KiB', 413, JSON.stringify({ verb: 'ui.click', args: { panel: 'x'.repeat(70_000) } })],
    ];
    for (const [what, status, body] of bad) {
      const res = await request(server, { ...run, body, headers: { ...json, ...token, Host: own } });
      assert.equal(res.status, status, `${what}: ${res.text}`);
    }

    const after = await request(server, { headers: { ...token, Host: `localhost:${server.port}` } });
    assert.equal(after.status, 200);
    assert.equal(after.json.revision, before.json.revision, 'nothing changed');

    // The same change with the token and the server's own origin runs.
    const ok = await request(server, { ...run, headers: { ...json, ...token, Host: own, Origin: `http://${own}` } });
    assert.equal(ok.status, 200, ok.text);
    assert.equal(ok.json.ok, true);
  } finally {
    const { code, signal } = await server.stop();
    assert.equal(signal, null);
    assert.equal(code, 0, server.stderr());
  }
});

// What the browser does with the server's answers to refused requests: it keeps using the
// same connection, so a refusal must leave that connection usable. (Which requests are
// refused is tested with the server itself.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { startServer, requireBuild } from './harness.js';

requireBuild();

test('a body refused for its size leaves the kept-alive connection usable', {
  timeout: 60_000,
}, async () => {
  const server = await startServer();
  const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
  const request = (method, path, body) => new Promise((resolve, reject) => {
    const headers = { 'X-Lumarch-Token': server.token, 'Content-Type': 'application/json' };
    const req = http.request({ host: '127.0.0.1', port: server.port, agent, method, path, headers }, (res) => {
      res.resume();
      res.on('end', () => resolve(res.statusCode));
    });
    req.on('error', reject);
    req.end(body);
  });
  try {
    const big = JSON.stringify({ verb: 'ui.type', args: { panel: 'CorvaneSwatch_', id: 'FindTextBox', text: 'x'.repeat(70_000) } });
    assert.equal(await request('POST', '/api/run', big), 413);
    assert.equal(await request('GET', '/api/state'), 200);
  } finally {
    agent.destroy();
    const { code } = await server.stop();
    assert.equal(code, 0);
  }
});

// Writes a document of COUNT swatches (10,000 by default) with `lumarch run`:
//   node tests/browser/make-large-document.js OUT.lm [COUNT]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { lumarch } from './harness.js';

export function makeLargeDocument(out, count = 10_000) {
  const dir = mkdtempSync(path.join(tmpdir(), 'lumarch-large-'));
  try {
    const lines = ['doc.new {"model": "rgb", "name": "Ten thousand"}'];
    // Groups of 100 after the first 1,000, so the panel has headers to lay out too.
    for (let i = 0; i < count; i++) {
      const group = i < 1000 ? null : `Group ${Math.floor(i / 100)}`;
      if (group && i % 100 === 0) lines.push(`group.add {"name": "${group}"}`);
      const rgb = [(i % 17) / 16, (i % 29) / 28, (i % 11) / 10].map((v) => Number(v.toFixed(4)));
      const at = group ? `, "group": "${group}"` : '';
      lines.push(`swatch.add {"name": "Swatch ${String(i).padStart(5, '0')}", "color": {"rgb": [${rgb}]}${at}}`);
    }
    lines.push(`doc.save {"path": ${JSON.stringify(path.resolve(out))}}`);
    const script = path.join(dir, 'large.lms');
    writeFileSync(script, `${lines.join('\n')}\n`);
    execFileSync(lumarch, ['run', script], {
      env: { ...process.env, LUMARCH_HOME: dir }, stdio: ['ignore', 'ignore', 'inherit'], timeout: 300_000,
    });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  return out;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [out, count] = process.argv.slice(2);
  if (!out) {
    console.error('usage: node make-large-document.js OUT.lm [COUNT]');
    process.exit(2);
  }
  makeLargeDocument(out, count ? Number(count) : undefined);
  console.log(`wrote ${out}`);
}

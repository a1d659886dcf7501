// The browser package's assets (build/web-cmake/packed-assets, scripts/pack-web-assets.sh)
// against the generated ones they come from: every picture the same pixels, the kitchen
// loop the same music at the same length (so it still loops without a gap), every other
// file the same bytes, nothing missing and nothing left over. Decoded with the codecs'
// own command-line decoders, independent of the game's.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync} from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, describe, test} from "node:test";
import {repo} from "./harness.mjs";
import {decodePng} from "./png.mjs";

const generated = process.env.OVL_NATIVE_ASSETS || path.join(repo, "build/dev/assets");
const packed = process.env.OVL_WEB_PACKED || path.join(repo, "build/web-cmake/packed-assets");
const work = mkdtempSync(path.join(os.tmpdir(), "ovl-pack-"));
after(() => rmSync(work, {recursive: true, force: true}));

function filesUnder(root, rel = "") {
  const out = [];
  for (const entry of readdirSync(path.join(root, rel), {withFileTypes: true})) {
    const child = rel ? `${rel}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...filesUnder(root, child));
    else out.push(child);
  }
  return out.sort();
}

// dwebp's PAM output: a text header, then RGBA rows.
function decodeWebp(file) {
  const pam = path.join(work, "picture.pam");
  execFileSync("dwebp", ["-quiet", "-pam", file, "-o", pam]);
  const bytes = readFileSync(pam);
  const end = bytes.indexOf("ENDHDR\n") + "ENDHDR\n".length;
  const header = bytes.toString("latin1", 0, end);
  const field = (name) => Number(new RegExp(`${name} (\\d+)`).exec(header)[1]);
  assert.equal(field("DEPTH"), 4, `${file}: dwebp gave ${header}`);
  return {width: field("WIDTH"), height: field("HEIGHT"), rgba: bytes.subarray(end)};
}

// A 16-bit mono WAV's samples.
function waveSamples(file) {
  const b = readFileSync(file);
  let at = 12;
  while (at + 8 <= b.length) {
    const id = b.toString("latin1", at, at + 4), size = b.readUInt32LE(at + 4);
    if (id === "fmt ") assert.equal(b.readUInt16LE(at + 8 + 2), 1, `${file} is not mono`);
    if (id === "data") return new Int16Array(b.buffer.slice(b.byteOffset + at + 8, b.byteOffset + at + 8 + size));
    at += 8 + size + (size & 1);
  }
  throw new Error(`${file} has no data chunk`);
}

describe("the browser package", {skip: existsSync(packed) ? false : `no ${packed}: run make web`}, () => {
  const sources = filesUnder(generated).filter((f) => f !== "manifest.json" && !f.startsWith("icons/"));

  test("holds every generated asset under its own path and nothing else", () => {
    assert.deepEqual(filesUnder(packed), sources);
  });

  test("every picture decodes to the generated picture's pixels", () => {
    const pictures = sources.filter((f) => f.endsWith(".png"));
    assert.ok(pictures.length > 300, `only ${pictures.length} pictures`);
    for (const f of pictures) {
      const want = decodePng(readFileSync(path.join(generated, f)));
      const got = decodeWebp(path.join(packed, f));
      assert.equal(`${got.width}x${got.height}`, `${want.width}x${want.height}`, f);
      assert.ok(Buffer.compare(Buffer.from(got.rgba), Buffer.from(want.rgba)) === 0, `${f}: pixels differ`);
    }
  });

  test("the kitchen loop is the same music, sample for sample as long", () => {
    const f = "sound/mainmusic.wav";
    const decoded = path.join(work, "music.wav");
    execFileSync("oggdec", ["-Q", "-o", decoded, path.join(packed, f)]);
    const want = waveSamples(path.join(generated, f)), got = waveSamples(decoded);
    assert.equal(got.length, want.length, "the loop's length changed: it would gap or jump when it repeats");
    let signal = 0, noise = 0;
    for (let i = 0; i < want.length; ++i) {
      signal += want[i] * want[i];
      noise += (want[i] - got[i]) ** 2;
    }
    // A perceptual codec's waveform error: well under the music (a wrong or shifted track
    // would be at 0 dB or worse).
    const snr = 10 * Math.log10(signal / noise);
    assert.ok(snr > 15, `signal to error ${snr.toFixed(1)} dB`);
    assert.ok(statSync(path.join(packed, f)).size * 4 < statSync(path.join(generated, f)).size);
  });

  test("every other file is the generated file byte for byte", () => {
    for (const f of sources.filter((s) => !s.endsWith(".png") && s !== "sound/mainmusic.wav")) {
      assert.ok(readFileSync(path.join(packed, f)).equals(readFileSync(path.join(generated, f))), f);
    }
  });
});

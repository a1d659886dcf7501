// A static file server for the browser game, on 127.0.0.1 only.
// As a program: node serve.mjs FOLDER [PORT] (port 0 picks a free one); it prints the address.
// As a module: startServer(folder, port) resolves to {url, close, bytesSent, reset}.
import {createReadStream, promises as fsp} from "node:fs";
import {createServer} from "node:http";
import path from "node:path";
import {fileURLToPath} from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};

export function startServer(folder, port = 0) {
  const root = path.resolve(folder);
  let bytesSent = 0;
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, "http://127.0.0.1");
      let rel = decodeURIComponent(url.pathname);
      if (rel.endsWith("/")) rel += "index.html";
      // Never a file outside the folder: the path is resolved, then checked.
      const file = path.resolve(root, "." + rel);
      if (file !== root && !file.startsWith(root + path.sep)) {
        res.writeHead(403).end("forbidden");
        return;
      }
      const stat = await fsp.stat(file).catch(() => null);
      if (!stat || !stat.isFile() || (req.method !== "GET" && req.method !== "HEAD")) {
        res.writeHead(stat ? 405 : 404).end(stat ? "method not allowed" : "not found");
        return;
      }
      // The build's gzip encoding of a file, where there is one and the browser takes it.
      const gzipped = /\bgzip\b/.test(req.headers["accept-encoding"] || "")
        ? await fsp.stat(file + ".gz").catch(() => null) : null;
      const sent = gzipped && gzipped.isFile() ? gzipped : stat;
      // Revalidation instead of a second download (the service worker's install asks again
      // for what the page has just loaded).
      const etag = `"${sent.size.toString(16)}-${Math.floor(sent.mtimeMs).toString(16)}${sent === stat ? "" : "-gz"}"`;
      if (req.headers["if-none-match"] === etag) {
        res.writeHead(304, {"ETag": etag, "Vary": "Accept-Encoding"}).end();
        return;
      }
      res.writeHead(200, {
        "ETag": etag,
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Content-Length": sent.size,
        "Cache-Control": "no-cache",
        "Vary": "Accept-Encoding",
        ...(sent === stat ? {} : {"Content-Encoding": "gzip"}),
      });
      if (req.method === "HEAD") {
        res.end();
        return;
      }
      bytesSent += sent.size;
      createReadStream(sent === stat ? file : file + ".gz").pipe(res);
    } catch (e) {
      res.writeHead(400).end("bad request");
    }
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      const {port: actual} = server.address();
      resolve({
        url: `http://127.0.0.1:${actual}/`,
        close: () => new Promise((done) => server.close(done)),
        bytesSent: () => bytesSent,
        reset: () => { bytesSent = 0; },
      });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  startServer(folder, Number(port || 8960)).then(
    (s) => console.log(`Ovenlark is served at ${s.url} (Ctrl+C stops)`),
    (e) => {
      console.error(`cannot serve on 127.0.0.1:${port}: ${e.message}`);
      process.exit(1);
    });
}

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
      res.writeHead(200, {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Content-Length": stat.size,
        "Cache-Control": "no-cache",
      });
      if (req.method === "HEAD") {
        res.end();
        return;
      }
      bytesSent += stat.size;
      createReadStream(file).pipe(res);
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

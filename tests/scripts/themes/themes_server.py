#!/usr/bin/env python3
"""A small themes server for end-to-end tests, on 127.0.0.1 only.

It picks a free port, writes it to --port-file once it listens, and serves:
  /themes/NAME          fixtures/NAME.json as application/json
  /slow/MS/NAME         the same after MS milliseconds
  /status/CODE          that status with a small JSON body
  /status/CODE/NAME     that status with fixtures/NAME.json as application/json
  /untyped/NAME         fixtures/NAME.json with no Content-Type at all
  /html                 a page that is not JSON (text/html)
  /big/BYTES            a JSON-typed body of that many bytes
  /hang                 accepts and never answers
It stops by itself after --lifetime seconds, so a forgotten server cannot linger.
"""
import argparse
import http.server
import os
import socketserver
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "fixtures")
stopping = threading.Event()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, body, kind="application/json"):
        self.send_response(status)
        if kind is not None:
            self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def fixture(self, name):
        if "/" in name or name.startswith("."):
            return None
        path = os.path.join(FIXTURES, name + ".json")
        if not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def do_GET(self):
        parts = [p for p in self.path.split("?")[0].split("/") if p]
        try:
            if len(parts) == 2 and parts[0] == "themes":
                body = self.fixture(parts[1])
                if body is None:
                    return self.answer(404, b'{"error": "no such fixture"}')
                return self.answer(200, body)
            if len(parts) == 3 and parts[0] == "slow":
                stopping.wait(int(parts[1]) / 1000.0)
                body = self.fixture(parts[2])
                return self.answer(200 if body is not None else 404, body or b"{}")
            if len(parts) == 2 and parts[0] == "status":
                return self.answer(int(parts[1]), b'{"error": "as asked"}')
            if len(parts) == 3 and parts[0] == "status":
                body = self.fixture(parts[2])
                return self.answer(int(parts[1]), body or b"{}")
            if len(parts) == 2 and parts[0] == "untyped":
                body = self.fixture(parts[1])
                return self.answer(200 if body is not None else 404, body or b"{}", None)
            if parts == ["html"]:
                return self.answer(200, b"<html><body>Sign in</body></html>", "text/html")
            if len(parts) == 2 and parts[0] == "big":
                return self.answer(200, b" " * int(parts[1]))
            if parts == ["hang"]:
                # Holds the connection until the server stops; the client must give up first.
                stopping.wait()
                return
        except (BrokenPipeError, ConnectionResetError):
            return
        self.answer(404, b'{"error": "unknown path"}')


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--lifetime", type=float, default=300)
    args = parser.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    port = server.server_address[1]
    tmp = args.port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(port))
    os.replace(tmp, args.port_file)

    def expire():
        stopping.wait(args.lifetime)
        stopping.set()
        server.shutdown()

    threading.Thread(target=expire, daemon=True).start()
    try:
        server.serve_forever(poll_interval=0.1)
    finally:
        stopping.set()
        server.server_close()


if __name__ == "__main__":
    main()

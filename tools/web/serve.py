#!/usr/bin/env python3
"""Serves the web build on this machine for a browser to open.

    tools/web/serve.py [--port N] [--host ADDRESS] [SITE]     (SITE: build-web/game/site)

Prints the address on its first line. Port 0 takes any free port; the
default 8080 moves on to the next free one when taken. Files are sent
uncached, so a rebuilt game shows at the next reload. Only this machine
can connect, unless --host names an address of it that a phone can reach.
"""

import argparse
import functools
import http.server
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SITE = os.path.join(HERE, "..", "..", "build-web", "game", "site")
TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".json": "application/json",
    ".svg": "image/svg+xml",
    ".data": "application/octet-stream",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass  # a page load is some twenty requests: only the failures are worth a line

    def log_error(self, format, *args):
        sys.stderr.write("serve: " + (format % args) + "\n")


def open_server(handler, host, port):
    tries = [port] if port == 0 else range(port, port + 20)
    for candidate in tries:
        try:
            return http.server.ThreadingHTTPServer((host, candidate), handler)
        except OSError:
            continue
    sys.exit(f"serve: no free port from {port} to {port + 19}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("site", nargs="?", default=DEFAULT_SITE)
    args = parser.parse_args()
    site = os.path.abspath(args.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"serve: no web build in {site} (tools/web/build.sh makes it)")
    server = open_server(functools.partial(SiteHandler, directory=site), args.host, args.port)
    print(f"http://{args.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()

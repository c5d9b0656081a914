#!/usr/bin/env python3
"""Serves the web build on this machine for a browser to open.

    tools/web/serve.py [--port N] [--host ADDRESS] [SITE]     (SITE: build-web/game/site)

Prints the address on its first line. Port 0 takes any free port; the
default 8080 moves on to the next free one when taken. Files are sent with
"no-cache" (the browser asks each time whether a file changed, and a file
that did not costs a "not modified"), so a rebuilt game shows at the next
visit. A file with a brotli (.br) or gzip (.gz) copy beside it is sent as
that copy, with its Content-Encoding, to a browser that accepts it. Only
this machine can connect, unless --host names an address of it that a phone
can reach.
"""

import argparse
import email.utils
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
    ".png": "image/png",
}
# Preferred first: the smaller.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted(header):
    """The encodings an Accept-Encoding header takes (a q of 0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and q[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        taken.add(name.strip().lower())
    return taken


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) or not os.path.isfile(path):
            return super().send_head()  # the index page of a folder, or a 404
        taken = accepted(self.headers.get("Accept-Encoding"))
        sent, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in taken and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        stat = os.stat(sent)
        modified = email.utils.formatdate(int(stat.st_mtime), usegmt=True)
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                unchanged = email.utils.parsedate_to_datetime(since).timestamp() >= int(stat.st_mtime)
            except (TypeError, ValueError, IndexError, OverflowError):
                unchanged = False
            if unchanged:
                self.send_response(304)
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return None
        try:
            f = open(sent, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
            self.encoding = encoding
        self.end_headers()
        return f

    tally = False  # --tally: a line on stdout for every answer

    def log_message(self, format, *args):
        pass  # a page load is some twenty requests: only the failures are worth a line

    def log_request(self, code="-", size="-"):
        self.answered = code

    def copyfile(self, source, outputfile):
        super().copyfile(source, outputfile)
        self.sent_bytes += os.fstat(source.fileno()).st_size

    def handle_one_request(self):
        self.sent_bytes, self.answered, self.encoding = 0, None, None
        super().handle_one_request()
        if self.tally and self.answered is not None:
            print(f"sent {int(self.answered)} {self.path} {self.sent_bytes} {self.encoding or '-'}", flush=True)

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
    parser.add_argument("--tally", action="store_true",
                        help="print 'sent STATUS PATH BYTES ENCODING' for every answer (the bytes of its body, - for none)")
    parser.add_argument("site", nargs="?", default=DEFAULT_SITE)
    args = parser.parse_args()
    site = os.path.abspath(args.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"serve: no web build in {site} (tools/web/build.sh makes it)")
    SiteHandler.tally = args.tally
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

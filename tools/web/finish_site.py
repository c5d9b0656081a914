#!/usr/bin/env python3
"""Finishes a built web site folder for phones: draws the home-screen icons
from the game's SVG icon, writes the build's version and its list of files
into the service worker, and puts a gzip and a brotli copy beside every file
worth compressing (the server sends whichever the browser takes).

    tools/web/finish_site.py SITE
"""

import gzip
import hashlib
import json
import os
import subprocess
import sys

# name, source SVG, size in pixels
ICONS = [
    ("icon-192.png", "icon.svg", 192),
    ("icon-512.png", "icon.svg", 512),
    ("icon-maskable-512.png", "icon_maskable.svg", 512),
    ("apple-touch-icon.png", "icon_maskable.svg", 180),  # a phone rounds its corners itself
]
COMPRESSED = (".wasm", ".data", ".js", ".html", ".css", ".json", ".svg")
WORKER = "sw.js"
TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", WORKER)


def draw_icons(site):
    for name, source, size in ICONS:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", os.path.join(site, name),
                        os.path.join(site, source)], check=True)


def site_files(site):
    """The files a page may fetch, the worker and the compressed copies aside."""
    names = []
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not os.path.isfile(path) or name == WORKER or name.endswith((".gz", ".br")):
            continue
        names.append(name)
    return names


def write_worker(site, names):
    version = hashlib.sha256()
    sizes = []
    for name in names:
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        version.update(name.encode() + b"\0" + hashlib.sha256(data).digest())
        sizes.append(len(data))
    with open(TEMPLATE, encoding="utf-8") as f:
        text = f.read()
    for placeholder, value in (("'@VERSION@'", json.dumps(version.hexdigest()[:16])),
                               ("/* files */ []", json.dumps(names)), ("/* sizes */ []", json.dumps(sizes))):
        if placeholder not in text:
            sys.exit(f"finish_site: web/{WORKER} has no {placeholder}")
        text = text.replace(placeholder, value)
    with open(os.path.join(site, WORKER), "w", encoding="utf-8") as f:
        f.write(text)


def compress(site, names):
    for name in names + [WORKER]:
        if not name.endswith(COMPRESSED):
            continue
        path = os.path.join(site, name)
        with open(path, "rb") as f:
            data = f.read()
        # mtime 0: the same build gives the same bytes.
        with open(path + ".gz", "wb") as f:
            f.write(gzip.compress(data, compresslevel=9, mtime=0))
        subprocess.run(["brotli", "-f", "-q", "11", "-o", path + ".br", path], check=True)


def main():
    if len(sys.argv) != 2 or not os.path.isfile(os.path.join(sys.argv[1], "index.html")):
        sys.exit(__doc__.strip())
    site = sys.argv[1]
    draw_icons(site)
    names = site_files(site)
    write_worker(site, names)
    compress(site, names)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes each stage's names header from the stage's names module, so that a
name the scene script gives an object and the name the stage's code looks up
are spelled once: tools/scenes/names/<stage>.py becomes
src/stages/<stage>/<stage>_names.h.

A names module holds plain assignments in UPPER_CASE: a text (an object name,
a tag, a prefix of numbered names), a number, or two or three numbers (a
point). Each becomes a constant of namespace <stage>::names, kCamelCase, with
the comment lines written just above it.

    names_header.py            write every header that differs
    names_header.py --check    write nothing; exit 1 naming each stale header
"""
import ast
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
NAMES = os.path.join(HERE, "names")


def constant_name(upper):
    return "k" + "".join(part.capitalize() for part in upper.split("_"))


def number(v):
    # A whole float keeps its ".0": C++ reads "1f" as no number at all.
    return repr(v) + "f" if isinstance(v, float) else str(v)


def cpp_value(name, value):
    if isinstance(value, str):
        return 'inline constexpr const char* %s = "%s";' % (name, value)
    if isinstance(value, bool):
        raise ValueError("%s: a flag is no name" % name)
    if isinstance(value, int):
        return "inline constexpr int %s = %d;" % (name, value)
    if isinstance(value, float):
        return "inline constexpr float %s = %s;" % (name, number(value))
    if isinstance(value, tuple) and len(value) in (2, 3) and all(isinstance(v, (int, float)) for v in value):
        kind = "Vec2" if len(value) == 2 else "Vec3"
        return "inline constexpr platform::%s %s{%s};" % (kind, name, ", ".join(number(float(v)) for v in value))
    raise ValueError("%s: only a text, a number or a point of two or three numbers can be a name" % name)


def header(stage, source):
    lines = source.splitlines()
    tree = ast.parse(source)
    doc = ast.get_docstring(tree) or "The names of the %s stage." % stage
    out = ["#pragma once", "// Written by tools/scenes/names_header.py from tools/scenes/names/%s.py:" % stage,
           "// change that file and run tools/make_scenes.sh, never this one."]
    out += ["//", *["// " + l if l else "//" for l in doc.splitlines()], ""]
    body = []
    uses_points = False
    for node in tree.body:
        if not isinstance(node, ast.Assign) or len(node.targets) != 1 or not isinstance(node.targets[0], ast.Name):
            continue
        target = node.targets[0].id
        if not target.isupper():
            continue
        comments = []
        k = node.lineno - 2
        while k >= 0 and lines[k].lstrip().startswith("#"):
            comments.insert(0, "// " + lines[k].lstrip()[1:].strip())
            k -= 1
        line = cpp_value(constant_name(target), ast.literal_eval(node.value))
        uses_points = uses_points or "platform::Vec" in line
        body += comments + [line]
    if uses_points:
        out.append('#include "platform/math.h"')
        out.append("")
    out += ["namespace %s::names {" % stage, ""] + body + ["", "}  // namespace %s::names" % stage, ""]
    return "\n".join(out)


def main():
    check = sys.argv[1:] == ["--check"]
    stale = []
    for file in sorted(os.listdir(NAMES)):
        if not file.endswith(".py") or file.startswith("_"):
            continue
        stage = file[:-3]
        with open(os.path.join(NAMES, file)) as f:
            text = header(stage, f.read())
        path = os.path.join(ROOT, "src", "stages", stage, stage + "_names.h")
        old = open(path).read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not check:
            with open(path, "w") as f:
                f.write(text)
    if check and stale:
        print("names headers not written from their modules (run tools/make_scenes.sh): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

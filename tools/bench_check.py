#!/usr/bin/env python3
"""Runs the commands of README's "Speed and memory" table again and holds
what they measure against the ranges the table gives.

The table is the one place the figures live: this script reads each row's
command and its "this engine" and "beside it" cells, and RULES below says
which numbers of a command's benchmark output each range of those cells
stands for (the first range of a cell is index 0). Rows whose command has no
rule are listed as not checked, so rows can be added to the table freely.

The commands are run in turns, every command once a round (A, B, C, A, B,
C, ...), so a change in the machine's load falls on all of them alike; the
load average is printed for every round.

    tools/bench_check.py [--runs N] [--only REGEX] [--readme FILE]

Exit status: 0 when every checked figure lies in its range, 1 when one falls
outside it or could not be measured, 2 when the table cannot be read.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SECTION = "## Speed and memory"


# --- what each range stands for -------------------------------------------


@dataclass(frozen=True)
class Time:
    """The real time per iteration of every benchmark whose name starts with `pattern` (a regular expression)."""

    pattern: str
    unit: str  # ns, us, ms or s: the unit the table writes the range in

    def values(self, run):
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
        return [b["real_time"] * scale[b["time_unit"]] / scale[self.unit] for b in matching(run, self.pattern)]


@dataclass(frozen=True)
class Counter:
    """A user counter of every benchmark whose name starts with `pattern`."""

    pattern: str
    key: str

    def values(self, run):
        return [b[self.key] for b in matching(run, self.pattern) if self.key in b]


@dataclass(frozen=True)
class PeerRatio:
    """The peer's time over ours, for every ".../ours/..." benchmark matching `pattern` and its ".../peer/..." twin."""

    pattern: str

    def values(self, run):
        times = {b["name"]: b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]] for b in run}
        return [times[b["name"].replace("/ours/", "/peer/", 1)] / times[b["name"]]
                for b in matching(run, self.pattern)
                if "/ours/" in b["name"] and b["name"].replace("/ours/", "/peer/", 1) in times]


@dataclass(frozen=True)
class Figure:
    column: str  # "this engine" or "beside it"
    index: int  # which range of that cell, the first being 0
    measure: object


def matching(run, pattern):
    return [b for b in run if re.match(pattern, b["name"])]


def side_by_side(name, cases, unit):
    """A row of benchmarks "name/ours/case" and "name/peer/case": ours for each case in "this engine", then
    the peer's time and the ratio for each case in "beside it"."""
    ours = [Figure(ENGINE, i, Time(f"{name}/ours/{case}$", unit)) for i, case in enumerate(cases)]
    peer = [figure for i, case in enumerate(cases)
            for figure in (Figure(BESIDE, 2 * i, Time(f"{name}/peer/{case}$", unit)),
                           Figure(BESIDE, 2 * i + 1, PeerRatio(f"{name}/ours/{case}$")))]
    return ours + peer


ENGINE, BESIDE = "this engine", "beside it"

# The rows' commands, exactly as the table writes them, and the figures each one gives.
RULES = {
    "build/bench/bench_triggers --benchmark_filter=still/.*/500": side_by_side("TriggerStep", [r"still/\w+/500"], "us"),
    "build/bench/bench_triggers --benchmark_filter=still": [
        Figure(ENGINE, 0, Time(r"TriggerStep/ours/still/", "us")),
        Figure(BESIDE, 0, PeerRatio(r"TriggerStep/ours/still/")),
    ],
    "build/bench/bench_triggers --benchmark_filter=moving": [
        Figure(ENGINE, 0, Time(r"TriggerStep/ours/moving/", "us")),
        Figure(BESIDE, 0, PeerRatio(r"TriggerStep/ours/moving/")),
    ],
    "build/bench/bench_triggers --benchmark_filter=Pick": [
        Figure(ENGINE, 0, Time(r"PointerPick/ours/", "us")),
        Figure(BESIDE, 0, Time(r"PointerPick/peer/", "us")),
    ],
    "build/bench/bench_tween_peer": side_by_side("Advance10000Tweens", ["mixed", "move"], "us"),
    "build/bench/bench_frame --benchmark_filter=Find": [
        Figure(ENGINE, 0, Time(r"BM_FindByName(NearTheEnd|Miss)$", "ns")),
        Figure(ENGINE, 1, Time(r"BM_FindWithTagNearTheEnd$", "ns")),
        Figure(ENGINE, 2, Time(r"BM_FindByNameAmongFive$", "ns")),
    ],
    "build/bench/bench_render_list --benchmark_filter=Masked": [
        Figure(ENGINE, 0, Time(r"BM_UpdateAndListOf400MaskedSpritesUnder3000Masks$", "us")),
    ],
    "build/bench/bench_render --benchmark_filter=Crowd": [
        Figure(ENGINE, 0, Counter(r"BM_RunnerDrawsMovingMaskedCrowd", "fps")),
        Figure(ENGINE, 1, Counter(r"BM_RunnerDrawsMovingMaskedCrowd", "draw ms")),
    ],
    "build/bench/bench_render --benchmark_filter=FirstFrame": [
        Figure(ENGINE, 0, Time(r"BM_FirstFrameOfSplash/1280/720/", "ms")),
        Figure(ENGINE, 1, Time(r"BM_FirstFrameOfSplash/2560/1440/", "ms")),
    ],
    "build/bench/bench_svg": side_by_side("BackdropDrawnWhole", ["1200x700", "2400x1400"], "ms"),
}


# --- the table ------------------------------------------------------------


@dataclass
class Row:
    what: str
    command: str
    cells: dict  # column name -> text


class TableError(Exception):
    pass


def read_table(text):
    """The rows of the first table after the "Speed and memory" heading."""
    lines = text.splitlines()
    try:
        start = next(i for i, line in enumerate(lines) if line.strip() == SECTION)
    except StopIteration:
        raise TableError(f'no "{SECTION}" section')
    table = []
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if line.lstrip().startswith("|"):
            table.append(line.strip())
        elif table:
            break
    if len(table) < 2:
        raise TableError("the section has no table")
    split = lambda line: [cell.strip() for cell in line.strip("|").split("|")]
    header = [h.lower() for h in split(table[0])]
    for needed in ("what", "command", ENGINE, BESIDE):
        if needed not in header:
            raise TableError(f'the table has no "{needed}" column')
    rows = []
    for line in table[2:]:
        cells = dict(zip(header, split(line)))
        rows.append(Row(cells.get("what", ""), cells.get("command", "").strip("`"), cells))
    return rows


# "7.7-8.6", "144,100-146,300", "2.3x to 3.8x": low and high as written.
RANGE = re.compile(r"(\d[\d,]*(?:\.\d+)?)x?\s*(?:-|–|\bto\b)\s*(\d[\d,]*(?:\.\d+)?)")


def ranges(cell):
    return [(lo, hi) for lo, hi in RANGE.findall(cell)]


def number(written):
    return float(written.replace(",", ""))


def decimals(written):
    return len(written.split(".")[1]) if "." in written else 0


def verdict(written, values):
    """"in" when every value, rounded as the range is written, lies in it."""
    if not values:
        return "no value"
    lo, hi = written
    places = max(decimals(lo), decimals(hi))
    inside = all(number(lo) <= round(v, places) <= number(hi) for v in values)
    return "in" if inside else "OUTSIDE"


# --- running --------------------------------------------------------------


def run_benchmark(command, out_path):
    """Runs one command of the table; its benchmarks as Google Benchmark's JSON gives them, or None."""
    args = shlex.split(command) + [f"--benchmark_out={out_path}", "--benchmark_out_format=json"]
    done = subprocess.run(args, cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0 or not Path(out_path).exists():
        sys.stderr.write(f"  {command} failed ({done.returncode}): {done.stderr.strip()[-300:]}\n")
        return None
    with open(out_path) as f:
        benchmarks = json.load(f)["benchmarks"]
    return [b for b in benchmarks if b.get("run_type", "iteration") == "iteration" and not b.get("error_occurred")]


def check(rows, rules, runs, runner, out=sys.stdout, load=os.getloadavg):
    """Runs the checked rows' commands `runs` times in turns and prints each figure beside the table's.
    Returns the exit status: 0 when every figure lies in its range."""
    checked = [row for row in rows if row.command in rules]
    for row in rows:
        if row.command not in rules:
            print(f"not checked (no rule for its command): {row.what}", file=out)
    measured = {row.command: [] for row in checked}
    with tempfile.TemporaryDirectory() as scratch:
        for n in range(runs):
            before = load()[0]
            for i, row in enumerate(checked):
                result = runner(row.command, os.path.join(scratch, f"{n}-{i}.json"))
                if result is not None:
                    measured[row.command].append(result)
            print(f"run {n + 1} of {runs}: load average {before:.1f} to {load()[0]:.1f} "
                  f"on {os.cpu_count()} cores", file=out, flush=True)
    status = 0
    print(f"\n{'figure':58} {'README':>18} {'measured':>18}  verdict", file=out)
    for row in checked:
        for figure in rules[row.command]:
            written = ranges(row.cells.get(figure.column, ""))
            name = f"{row.what[:44]} [{figure.column} {figure.index}]"
            values = [v for run in measured[row.command] for v in figure.measure.values(run)]
            shown = f"{min(values):.3g}-{max(values):.3g}" if values else "-"
            if figure.index >= len(written):
                print(f"{name:58} {'-':>18} {shown:>18}  no range", file=out)
                status = 1
                continue
            said = verdict(written[figure.index], values)
            if len(measured[row.command]) < runs:
                said = "no value" if not values else said + f" ({len(measured[row.command])} of {runs} runs)"
            lo, hi = written[figure.index]
            print(f"{name:58} {lo + '-' + hi:>18} {shown:>18}  {said}", file=out)
            if said != "in":
                status = 1
    return status


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5, help="rounds of every command (default 5)")
    parser.add_argument("--only", default="", help="check only the rows whose command matches this expression")
    parser.add_argument("--readme", default=str(ROOT / "README.md"))
    options = parser.parse_args()
    try:
        rows = read_table(Path(options.readme).read_text())
    except (OSError, TableError) as e:
        print(f"bench check: {options.readme}: {e}", file=sys.stderr)
        return 2
    rows = [row for row in rows if re.search(options.only, row.command)]
    return check(rows, RULES, max(1, options.runs), run_benchmark)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# tools/bench_check.py: how it reads README's figures and the verdict it gives
# on what a command measured, on a small table and made-up benchmark output.

import io
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import bench_check as bc  # noqa: E402

TABLE = (Path(__file__).resolve().parents[1] / "fixtures" / "bench" / "speed_table.md").read_text()
STEP, FIND = "build/bench/step --benchmark_filter=still", "build/bench/find"

RULES = {
    STEP: [
        bc.Figure(bc.ENGINE, 0, bc.Time(r"Step/ours/", "us")),
        bc.Figure(bc.BESIDE, 0, bc.Time(r"Step/peer/", "us")),
        bc.Figure(bc.BESIDE, 1, bc.PeerRatio(r"Step/ours/")),
    ],
    FIND: [
        bc.Figure(bc.ENGINE, 0, bc.Time(r"Find/name$", "ns")),
        bc.Figure(bc.ENGINE, 1, bc.Counter(r"Find/tag$", "ns per look")),
    ],
}


def bench(name, time, unit="ns", **counters):
    return dict(name=name, real_time=time, time_unit=unit, run_type="iteration", **counters)


def step_run(ours_us=8.0, peer_us=23.0):
    # Google Benchmark's own unit for these: nanoseconds.
    return [bench("Step/ours/100", ours_us * 1000), bench("Step/peer/100", peer_us * 1000)]


def find_run(name_ns=28.0):
    return [bench("Find/name", name_ns), bench("Find/tag", 99.0, **{"ns per look": 7.6})]


class Runner:
    """Gives each command its next made-up run, and remembers the order they were asked in."""

    def __init__(self, runs):
        self.runs = {command: list(given) for command, given in runs.items()}
        self.asked = []

    def __call__(self, command, out_path):
        self.asked.append(command)
        return self.runs[command].pop(0)


def checked(runs, count=5):
    out = io.StringIO()
    runner = Runner(runs)
    status = bc.check(bc.read_table(TABLE), RULES, count, runner, out, load=lambda: (3.0, 0, 0))
    return status, out.getvalue(), runner.asked


def verdict_line(report, text):
    return next(line for line in report.splitlines() if text in line)


class ReadTable(unittest.TestCase):
    def test_reads_the_rows_of_the_speed_section_only(self):
        rows = bc.read_table(TABLE)
        self.assertEqual([r.what for r in rows], ["a step", "a lookup", "peak memory, someone else's"])
        self.assertEqual(rows[0].command, STEP)
        self.assertEqual(rows[1].cells[bc.ENGINE], "26-31 ns / 7.5-7.8 ns")

    def test_refuses_a_readme_without_the_section_or_its_columns(self):
        with self.assertRaisesRegex(bc.TableError, "no .## Speed and memory. section"):
            bc.read_table("# A game\n\n| what | command |\n|---|---|\n")
        with self.assertRaisesRegex(bc.TableError, 'no "beside it" column'):
            bc.read_table("## Speed and memory\n\n| what | command | this engine |\n|---|---|---|\n| a | `b` | 1-2 |\n")

    def test_finds_the_ranges_of_a_cell_as_written(self):
        cases = {
            "7.7-8.6 us": [("7.7", "8.6")],
            "the peer 22-25 us (2.8-2.9x)": [("22", "25"), ("2.8", "2.9")],
            "tweeny 1.3x to 1.7x slower": [("1.3", "1.7")],
            "144,100-146,300 kbytes": [("144,100", "146,300")],
            "120-125 frames a second (8.0-8.3 ms a frame drawn; 1280 x 720)": [("120", "125"), ("8.0", "8.3")],
            "before 30 us": [],
        }
        for cell, expected in cases.items():
            self.assertEqual(bc.ranges(cell), expected, cell)


class Verdict(unittest.TestCase):
    def test_a_value_is_in_when_it_rounds_into_the_range_as_written(self):
        cases = [
            (("7.7", "8.6"), [7.7, 8.0, 8.6], "in"),
            (("7.7", "8.6"), [8.64], "in"),  # 8.6 as the table writes it
            (("7.7", "8.6"), [8.66], "OUTSIDE"),
            (("7.7", "8.6"), [8.0, 7.64], "OUTSIDE"),  # one run out is enough
            (("144,100", "146,300"), [145000.4], "in"),
            (("144,100", "146,300"), [146300.6], "OUTSIDE"),
            (("7.7", "8.6"), [], "no value"),
        ]
        for written, values, expected in cases:
            self.assertEqual(bc.verdict(written, values), expected, (written, values))


class Check(unittest.TestCase):
    def test_runs_the_commands_in_turns_and_passes_when_every_figure_is_in(self):
        status, report, asked = checked({STEP: [step_run()] * 5, FIND: [find_run()] * 5})
        self.assertEqual(status, 0, report)
        self.assertEqual(asked, [STEP, FIND] * 5)
        self.assertIn("not checked (no rule for its command): peak memory, someone else's", report)
        self.assertRegex(verdict_line(report, "a step [beside it 1]"), r"2\.8-2\.9\s+2\.88-2\.88\s+in$")
        self.assertRegex(verdict_line(report, "a lookup [this engine 1]"), r"7\.5-7\.8\s+7\.6-7\.6\s+in$")
        self.assertIn("load average 3.0 to 3.0", report)

    def test_names_the_figure_that_falls_outside_in_one_run(self):
        slow = [step_run()] * 4 + [step_run(ours_us=9.1, peer_us=25.0)]
        status, report, _ = checked({STEP: slow, FIND: [find_run()] * 5})
        self.assertEqual(status, 1)
        self.assertRegex(verdict_line(report, "a step [this engine 0]"), r"8-9\.1\s+OUTSIDE$")
        self.assertRegex(verdict_line(report, "a step [beside it 1]"), r"OUTSIDE$")  # 25 / 9.1 = 2.75
        self.assertRegex(verdict_line(report, "a step [beside it 0]"), r"\bin$")
        self.assertRegex(verdict_line(report, "a lookup [this engine 0]"), r"\bin$")

    def test_a_command_that_fails_or_a_figure_without_its_range_fails_the_check(self):
        status, report, _ = checked({STEP: [step_run()] * 4 + [None], FIND: [find_run()] * 5})
        self.assertEqual(status, 1)
        self.assertRegex(verdict_line(report, "a step [this engine 0]"), r"in \(4 of 5 runs\)$")
        rules = dict(RULES, **{FIND: RULES[FIND] + [bc.Figure(bc.ENGINE, 2, bc.Time("Find/name$", "ns"))]})
        out = io.StringIO()
        status = bc.check(bc.read_table(TABLE), rules, 1, Runner({STEP: [step_run()], FIND: [find_run()]}), out)
        self.assertEqual(status, 1)
        self.assertRegex(verdict_line(out.getvalue(), "a lookup [this engine 2]"), r"no range$")


class ShippedTable(unittest.TestCase):
    def test_every_rule_finds_its_row_and_each_of_its_ranges_in_the_readme(self):
        readme = (Path(__file__).resolve().parents[2] / "README.md").read_text()
        rows = {row.command: row for row in bc.read_table(readme)}
        for command, figures in bc.RULES.items():
            self.assertIn(command, rows, "a rule for a command the table no longer has")
            for figure in figures:
                cell = rows[command].cells[figure.column]
                self.assertLess(figure.index, len(bc.ranges(cell)), f"{command}: {figure.column}: {cell}")


if __name__ == "__main__":
    unittest.main()

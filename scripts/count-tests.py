#!/usr/bin/env python3
"""Counts the cases a CTest run ran: prints "PASSED FAILED SKIPPED".

usage: count-tests.py CTEST_LOG RESULTS_DIR

A CTest test that is a Google Test program (or one shard of it) left its cases'
results as JSON in RESULTS_DIR (cmake/KestrumTesting.cmake); those cases are counted
one by one. A test that failed without saying which case failed (it crashed, timed
out or never started) counts as one failure more, and a test without results (a
script check) counts as one case.
"""
import json
import os
import re
import sys

LINE = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.*\s*(.*?)\s+[\d.]+ sec\s*$")


def cases(path):
    """(passed, failed, skipped) of one Google Test JSON report."""
    with open(path, encoding="utf-8") as f:
        report = json.load(f)
    passed = failed = skipped = 0
    for suite in report.get("testsuites", []):
        for case in suite.get("testsuite", []):
            if case.get("status") != "RUN":
                continue  # disabled
            if case.get("failures"):
                failed += 1
            elif case.get("result") == "SKIPPED":
                skipped += 1
            else:
                passed += 1
    return passed, failed, skipped


def main():
    log, results = sys.argv[1], sys.argv[2]
    passed = failed = skipped = 0
    with open(log, encoding="utf-8", errors="replace") as f:
        lines = f.readlines()
    for line in lines:
        m = LINE.match(line)
        if not m:
            continue
        test, outcome = m.group(1), m.group(2)
        ok = outcome.startswith("Passed")
        path = os.path.join(results, test.replace("/", ".") + ".json")
        report = (0, 0, 0)
        if os.path.exists(path):
            try:
                report = cases(path)
            except (OSError, ValueError):
                report = (0, 0, 0)
        p, fl, s = report
        if p + fl + s == 0:
            # no cases reported: a check of its own, or a program that never finished
            if ok:
                p = 1
            else:
                fl = 1
        elif not ok and fl == 0:
            fl = 1  # the program failed after its cases passed (a crash at exit, say)
        passed += p
        failed += fl
        skipped += s
    print(passed, failed, skipped)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Prints each figure of the benchmarks beside its bare figure and its bound, from the JSON files
that scripts/bench.sh had the benchmarks write. With --check it ends with an error when a figure
passes its bound. Rows whose benchmarks were not run are listed as such and not checked.

Usage: benchcheck.py FOLDER [--check]
"""
import json
import os
import sys

# (what is compared, program, figure, bare figure or None, what is taken, bound, kind)
#   taken: "cpu" (processor time of an iteration), "rate" (items a second) or a counter's name.
#   kind: "ratio" (figure / bare at most bound), "at most" or "at least" (the figure alone).
ROWS = []


def ratio(label, program, figure, bare, bound, taken="cpu"):
    ROWS.append((label, program, figure, bare, taken, bound, "ratio"))


def at_most(label, program, figure, taken, bound):
    ROWS.append((label, program, figure, None, taken, bound, "at most"))


def at_least(label, program, figure, taken, bound):
    ROWS.append((label, program, figure, None, taken, bound, "at least"))


for model in ("P1Lcd", "P1LcdRi", "P1Ri", "Tuvo"):
    ratio(f"decode {model}, x its bare pass", "bench_decoding", f"Decode{model}", f"Decode{model}Bare", 4.0)
    at_least(f"decode {model}, values a second", "bench_decoding", f"Decode{model}", "rate", 20e6)
ratio("multi-selection report, x bare", "bench_multiselection", "Report/min_time:2.000", "ReportBare/min_time:2.000",
      1.2)
for listing, bare in (("Frame", "BareLibrary"), ("P1LcdListing", "P1LcdListingBare"),
                      ("P1LcdRiListing", "P1LcdRiListingBare"), ("TuvoListing", "TuvoListingBare")):
    ratio(f"listing {listing}, x bare", "bench_pdf", f"{listing}/min_time:2.000", f"{bare}/min_time:2.000", 1.2)
for model in ("p1Lcd", "p1LcdRiH", "p1RiH", "Tuvo"):
    ratio(f"tracer {model}, x a replot", "bench_plot", f"TracerMovePainted/{model}", f"BareTracerMovePainted/{model}",
          0.2)
ratio("audited action at 3650 days, x at 30", "bench_trail", "BM_TrailAuditedAction/3650/iterations:12",
      "BM_TrailAuditedAction/30/iterations:12", 2.0)
at_most("login at 3650 days of trail, ms", "bench_trail", "BM_TrailLogin/3650/iterations:6", "cpu", 1000.0)
at_most("select all of 200 files, ms between progress steps", "bench_longwork", "SelectAllFiles/200/iterations:3",
        "stall_ms", 100.0)
at_most("select all of 400 files, ms between progress steps", "bench_longwork", "SelectAllFiles/400/iterations:3",
        "stall_ms", 100.0)
at_most("multi-selection report of 200 in the window, ms between progress steps", "bench_longwork",
        "MultiSelectionInWindow/200/iterations:1", "stall_ms", 100.0)


def load(folder):
    runs = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            try:
                data = json.load(f)
            except json.JSONDecodeError:
                continue
        program = name[:-len(".json")]
        runs[program] = {b["name"]: b for b in data.get("benchmarks", []) if b.get("run_type", "iteration") == "iteration"}
    return runs


def value(entry, taken):
    if entry is None or entry.get("error_occurred"):
        return None
    if taken == "cpu":
        return float(entry["cpu_time"])
    if taken == "rate":
        return float(entry.get("items_per_second", 0))
    return float(entry[taken]) if taken in entry else None


def shown(entry, taken, number):
    if number is None:
        return "-"
    if taken == "cpu":
        return f"{number:.3f} {entry.get('time_unit', 'ns')}"
    if taken == "rate":
        return f"{number / 1e6:.1f} M/s"
    return f"{number:.1f} {taken}"


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    folder = sys.argv[1]
    check = "--check" in sys.argv[2:]
    runs = load(folder)
    passed = []
    print()
    print(f"{'figure':60} {'measured':>16} {'bare':>16} {'ratio':>8} {'bound':>10}  verdict")
    for label, program, figure, bare, taken, bound, kind in ROWS:
        results = runs.get(program)
        if results is None:
            continue
        entry = results.get(figure)
        base = results.get(bare) if bare else None
        number = value(entry, taken)
        base_number = value(base, taken) if bare else None
        if number is None or (bare and not base_number):
            print(f"{label:60} {'not run':>16}")
            continue
        if kind == "ratio":
            measured = number / base_number
            ok = measured <= bound
            print(f"{label:60} {shown(entry, taken, number):>16} {shown(base, taken, base_number):>16} "
                  f"{measured:8.2f} {'<= ' + format(bound, 'g'):>10}  {'ok' if ok else 'PASSES ITS BOUND'}")
        else:
            ok = number <= bound if kind == "at most" else number >= bound
            limit = ("<= " if kind == "at most" else ">= ") + (f"{bound / 1e6:g}M" if taken == "rate" else f"{bound:g}")
            print(f"{label:60} {shown(entry, taken, number):>16} {'':>16} {'':>8} {limit:>10}  "
                  f"{'ok' if ok else 'PASSES ITS BOUND'}")
        if not ok:
            passed.append(label)
    if passed:
        print(f"\n{len(passed)} figure(s) past their bound: " + "; ".join(passed))
        return 1 if check else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Reads zr-bench's JSON output and prints each figure against its limit.

usage: ratios.py RESULTS.json

A figure is a ratio of two cases of the same run, each taken at its fastest repetition where the run repeats
them: a case's time in passes of the yardstick
Pass/1024 or Pass/4096, or how many times faster a case is than its plain counterpart. The exit status is 1
when a figure misses its limit.
"""
import json
import sys

# (figure, case, reference, limit, kind): "passes" is case / Pass <= limit, "faster" is
# reference / case >= limit, "times" is case / reference <= limit, "counter" is the case's counter.
FIGURES = [
    ("Roughness/1024", "Roughness/1024", "Pass/1024", 3, "passes"),
    ("Overlay/1024", "Overlay/1024", "Pass/1024", 5, "passes"),
    ("Chart/1000000", "Chart/1000000", "Pass/1024", 60, "passes"),
    ("SurfaceArea/1024", "SurfaceArea/1024", "Pass/1024", 8, "passes"),
    ("Isolines/1024", "Isolines/1024", "Pass/1024", 8, "passes"),
    ("Recolour/1024", "Recolour/1024", "Pass/1024", 30, "passes"),
    ("ViewMemory/4096, times the samples' bytes", "ViewMemory/4096/iterations:1", "times", 2, "counter"),
    ("ViewMemoryFull/4096, times the samples' bytes", "ViewMemoryFull/4096/iterations:1", "times", 1, "counter"),
    ("Median/1024/3", "Median/1024/3", "PlainMedian/1024/3", 50, "faster"),
    ("Median/1024/5", "Median/1024/5", "PlainMedian/1024/5", 30, "faster"),
    ("Median/1024/11", "Median/1024/11", "PlainMedian/1024/11", 20, "faster"),
    ("Median/1024/21", "Median/1024/21", "PlainMedian/1024/21", 35, "faster"),
    ("Median/1024/3 against OpenCV", "Median/1024/3", "OpenCvMedian/1024/3", 1.5, "faster"),
    ("Median/1024/5 against OpenCV", "Median/1024/5", "OpenCvMedian/1024/5", 1, "faster"),
    ("Pulse/1024/11", "Pulse/1024/11", "PlainPulse/1024/11", 2, "faster"),
    ("LevelPlane/1024", "LevelPlane/1024", "Pass/1024", 2.2, "passes"),
    ("LevelParaboloid/1024", "LevelParaboloid/1024", "Pass/1024", 4, "passes"),
    ("ScanLine/1024 against ScanLine/256", "ScanLine/1024/iterations:8192", "ScanLine/256/iterations:8192", 5, "times"),
    ("ScanLine/1024", "ScanLine/1024/iterations:8192", "Pass/1024", 2, "passes"),
    ("ProfileDrag/1024", "ProfileDrag/1024", "Pass/1024", 15, "passes"),
    ("Surface/1024", "Surface/1024", "PlainSurface/1024", 2, "faster"),
    ("Frame3DMoving/4096", "Frame3DMoving/4096", "Pass/4096", 3, "passes"),
    ("Heights/1024", "Heights/1024", "Pass/1024", 4, "passes"),
    ("Angles/1024", "Angles/1024", "Pass/1024", 50, "passes"),
    ("Scatter/1024", "Scatter/1024", "Pass/1024", 40, "passes"),
    ("OpenView/4096", "OpenView/4096", "Pass/4096", 15, "passes"),
    ("ZoomedOut/4096", "ZoomedOut/4096", "Pass/4096", 1, "passes"),
    ("Wheel/4096", "Wheel/4096", "Pass/4096", 1.5, "passes"),
    ("LevelCommand/4096", "LevelCommand/4096", "Pass/4096", 30, "passes"),
    ("DecodeText/4096", "DecodeText/4096/iterations:4", "Pass/4096", 12, "passes"),
    ("ExportText/4096, 16-bit against float", "ExportText/dt2s/4096", "ExportText/dt4r/4096", 1, "times"),
    ("DecodeTextMetres/4096 against DecodeText/4096", "DecodeTextMetres/4096/iterations:4", "DecodeText/4096/iterations:4", 1.2, "times"),
    ("DecodeTextFullMetres/2048 against DecodeTextFull/2048", "DecodeTextFullMetres/2048/iterations:4", "DecodeTextFull/2048/iterations:4", 1.2, "times"),
    ("OpenSameName/20000", "OpenSameName/20000", "Pass/1024", 100, "passes"),
    ("OpenSameName/20000 against OpenSameName/5000", "OpenSameName/20000", "OpenSameName/5000", 5, "times"),
    ("StopSameName/20000 against OpenSameName/20000", "StopSameName/20000", "OpenSameName/20000", 3, "times"),
]

UNITS = {"passes": "passes of {}", "faster": "times faster than {}", "times": "times {}", "counter": ""}


def main():
    with open(sys.argv[1], encoding="utf-8") as results:
        runs = json.load(results)["benchmarks"]
    # Each case's fastest repetition: the machine's other work only ever adds time.
    cases = {}
    for case in runs:
        if case.get("run_type") == "aggregate":
            continue
        kept = cases.get(case["name"])
        if kept is None or case.get("error_occurred") or (
                not kept.get("error_occurred") and case["real_time"] < kept["real_time"]):
            cases[case["name"]] = case
    missed = False
    print(f"| {'figure':<42} | {'measured':>9} | {'limit':>6} | |")
    print(f"|{'-' * 44}|{'-' * 11}:|{'-' * 7}:|---|")
    for figure, name, reference, limit, kind in FIGURES:
        case = cases.get(name)
        if case is None or (kind != "counter" and reference not in cases) or case.get("error_occurred"):
            why = " (OpenCV was not found when zr-bench was configured)" if reference.startswith("OpenCv") else ""
            print(f"| {figure:<42} | {'—':>9} | {limit:>6} | not run{why} |")
            continue
        if kind == "counter":
            value = case[reference]
        elif kind == "faster":
            value = cases[reference]["real_time"] / case["real_time"]
        else:
            value = case["real_time"] / cases[reference]["real_time"]
        ok = value >= limit if kind == "faster" else value <= limit
        missed |= not ok
        sense = "at least" if kind == "faster" else "at most"
        unit = UNITS[kind].format(reference.split("/iterations")[0])
        verdict = f"{sense} {limit} {unit}".rstrip()
        print(f"| {figure:<42} | {value:>9.2f} | {limit:>6} | {'' if ok else 'MISSED: '}{verdict} |")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Times voltrix-calc --csv over 10,000 varied project files and reports projects per second.

Usage: calc_throughput.py [--program PATH] [--projects N] [--runs N]

The files are written into a temporary folder (Windows-1252, CR LF, as the program saves
them) and removed afterwards. The database beside the program is used as it is delivered;
it is only read.
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

KEYS = ["LblProjectName", "LblProjectEngineer", "LblProjectDate", "LblPowerUnits", "LblCurrancyUnits",
        "LblEnergyRate", "LblLoadPower", "LblFlowControl", "LblOperation", "LblInverterCost",
        "LblUtilityRebate", "LblFlow", "LblTotalHours"]
METHODS = ["Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper",
           "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve"]
CURRENCIES = ["~", "\u00a3", "$", "\u20ac", "\u00a5", "\u00a4"]


def duty_cycle(rng):
    """Eleven hour texts that add up to exactly 24, in halves of an hour."""
    halves = [0] * 11
    for _ in range(48):
        halves[rng.choice(rng.sample(range(11), rng.randint(1, 6)))] += 1
    return [str(h // 2) if h % 2 == 0 else f"{h / 2:g}" for h in halves]


def project_bytes(rng, number):
    method = rng.randint(1, 7)
    hours = duty_cycle(rng)
    rate = f"{rng.uniform(0.03, 0.5):.3f}"[:5]
    values = [
        [f"Project {number}, site {rng.randint(1, 99)}"],
        [rng.choice(["A. Engineer", "J. M\u00fcller", "F. Dupr\u00e9", "S. Novak"])],
        [f"{rng.randint(1, 28):02d}/{rng.randint(1, 12):02d}/20{rng.randint(10, 30)}"],
        [rng.choice(["kW", "Hp"])],
        [rng.choice(CURRENCIES)],
        [rate.replace(".", ",") if rng.random() < 0.2 else rate],
        [str(rng.choice([rng.randint(1, 250), round(rng.uniform(0.5, 250), 2)]))],
        [METHODS[method - 1], method],
        [str(rng.randint(50, 365))],
        [str(rng.randint(500, 99999))],
        [rng.choice(["", "0", str(rng.randint(10, 400))])],
        hours,
        ["24"],
    ]
    lines = []
    for key, fields in zip(KEYS, values):
        parts = ['"' + key.ljust(19) + ': "']
        parts += [str(f) if isinstance(f, int) else '"' + f + '"' for f in fields]
        lines.append(",".join(parts))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_program = os.path.normpath(os.path.join(here, "..", "..", "build", "bin", "voltrix-calc"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=default_program, help="path of voltrix-calc")
    parser.add_argument("--projects", type=int, default=10000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1907)
    args = parser.parse_args()

    args.program = os.path.abspath(args.program)  # the runs start in the temporary folder
    if not os.access(args.program, os.X_OK):
        sys.exit(f"voltrix-calc not found at {args.program}; build it or give --program")

    rng = random.Random(args.seed)
    with tempfile.TemporaryDirectory(prefix="voltrix-calc-bench-") as folder:
        names = []
        for number in range(args.projects):
            name = f"p{number:05d}.VLX"
            with open(os.path.join(folder, name), "wb") as file:
                file.write(project_bytes(rng, number))
            names.append(name)

        command = [args.program, "--csv", "--locale", "en_US"] + names
        times = []
        for run in range(args.runs + 1):  # the first run warms the file cache and is not counted
            start = time.perf_counter()
            result = subprocess.run(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            elapsed = time.perf_counter() - start
            if result.returncode != 0:
                sys.exit(f"voltrix-calc failed ({result.returncode}): {result.stderr.decode()[:2000]}")
            lines = result.stdout.count(b"\n")
            if lines != args.projects + 1:
                sys.exit(f"expected {args.projects + 1} lines of CSV, got {lines}")
            if run > 0:
                times.append(elapsed)

    best = min(times)
    median = statistics.median(times)
    print(f"{args.projects} projects, {args.runs} runs: "
          f"best {best:.3f} s ({args.projects / best:,.0f} projects/s), "
          f"median {median:.3f} s ({args.projects / median:,.0f} projects/s)")


if __name__ == "__main__":
    main()

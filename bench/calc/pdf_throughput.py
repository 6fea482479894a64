#!/usr/bin/env python3
"""Times voltrix-calc --pdf over 100 and 1,000 varied projects: PDFs per second and peak memory.

Usage: pdf_throughput.py [--program PATH] [--counts 100,1000] [--runs N]

The project files are those of calc_throughput.py (Windows-1252, CR LF, as the program saves
them), written into a temporary folder with the PDFs and removed afterwards. The peak resident
size of each run is read from the kernel's accounting of the finished process; the same peak at
100 and at 1,000 projects shows that memory stays flat over a long run.
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calc_throughput import project_bytes  # noqa: E402


def timed_run(command, folder):
    """Runs the command in the folder; returns wall seconds, CPU seconds, peak resident kilobytes,
    exit status and standard error."""
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    errors = process.stderr.read()
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    cpu = usage.ru_utime + usage.ru_stime
    return elapsed, cpu, usage.ru_maxrss, process.returncode, errors.decode(errors="replace")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_program = os.path.normpath(os.path.join(here, "..", "..", "build", "bin", "voltrix-calc"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=default_program, help="path of voltrix-calc")
    parser.add_argument("--counts", default="100,1000", help="numbers of projects, comma-separated")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1907)
    args = parser.parse_args()

    args.program = os.path.abspath(args.program)
    if not os.access(args.program, os.X_OK):
        sys.exit(f"voltrix-calc not found at {args.program}; build it or give --program")
    counts = [int(count) for count in args.counts.split(",")]

    rng = random.Random(args.seed)
    with tempfile.TemporaryDirectory(prefix="voltrix-pdf-bench-") as folder:
        names = []
        for number in range(max(counts)):
            name = f"p{number:05d}.VLX"
            with open(os.path.join(folder, name), "wb") as file:
                file.write(project_bytes(rng, number))
            names.append(name)

        for count in counts:
            reports = os.path.join(folder, f"reports-{count}")
            command = [args.program, "--csv", "--locale", "en_US", "--pdf", reports] + names[:count]
            times, cpus, peaks = [], [], []
            for run in range(args.runs + 1):  # the first run warms the caches and is not counted
                elapsed, cpu, peak, status, errors = timed_run(command, folder)
                if status != 0:
                    sys.exit(f"voltrix-calc failed ({status}): {errors[:2000]}")
                written = len([name for name in os.listdir(reports) if name.endswith(".pdf")])
                if written != count:
                    sys.exit(f"expected {count} PDFs, found {written}")
                if run > 0:
                    times.append(elapsed)
                    cpus.append(cpu)
                    peaks.append(peak)
            best, median = min(times), statistics.median(times)
            # CPU time says what the program costs when other work shares the machine.
            cpu = min(cpus)
            print(f"{count} projects, {args.runs} runs: best {best:.2f} s ({count / best:,.0f} PDFs/s), "
                  f"median {median:.2f} s ({count / median:,.0f} PDFs/s), "
                  f"CPU {cpu:.2f} s ({1000 * cpu / count:.1f} ms per PDF), "
                  f"peak resident {max(peaks) / 1024:.1f} MB")


if __name__ == "__main__":
    main()

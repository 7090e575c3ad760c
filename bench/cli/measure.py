#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""coinwise-cli's start to finish against the floor of an empty
QCoreApplication, in one run: `convert 100 USD` with the rates in use (the
settings alone), and with --date, which reads a held history of 28 years
(7,304 days, 30 currencies). Rounds alternate between the programs, so that a
drift of the shared machine's speed touches all alike; medians of wall time,
processor time and peak RSS are printed.
Usage: bench/cli/measure.py BUILD_DIR [--rounds N]"""
import argparse
import datetime
import os
import random
import shutil
import statistics
import subprocess
import tempfile
import time

CURRENCIES = ["USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK",
              "CHF", "ISK", "NOK", "TRY", "AUD", "BRL", "CAD", "CNY", "HKD", "IDR",
              "ILS", "INR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"]


def write_history(path):
    """The history store's own form, as the window and coinwise-cli keep it."""
    rng = random.Random(1999)
    level = {code: rng.uniform(0.5, 2000) for code in CURRENCIES}
    day = datetime.date(1999, 1, 4)
    lines = []
    while day <= datetime.date(2026, 12, 31):
        if day.weekday() < 5:
            rates = []
            for code in CURRENCIES:
                level[code] *= rng.uniform(0.995, 1.005)
                rates.append(f"{code} {level[code]:.5g}")
            lines.append(f"{day.isoformat()} {' '.join(rates)}")
        day += datetime.timedelta(days=1)
    with open(path, "w") as out:
        out.write("coinwise rate history 1\n" + "\n".join(lines) + f"\nend {len(lines)}\n")
    return len(lines)


def run_once(command, env):
    """Wall time, processor time (user and system) and peak RSS of one run."""
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{command} failed")
    return wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()

    home = tempfile.mkdtemp(prefix="coinwise-cli-bench-")
    try:
        os.makedirs(os.path.join(home, "cache", "Coinwise"))
        os.makedirs(os.path.join(home, "config"))
        days = write_history(os.path.join(home, "cache", "Coinwise", "rate-history.txt"))
        env = {"PATH": "/usr/bin:/bin", "HOME": home, "LC_ALL": "C.UTF-8",
               "XDG_CONFIG_HOME": os.path.join(home, "config"),
               "XDG_CACHE_HOME": os.path.join(home, "cache")}
        cli = os.path.join(args.build, "src", "coinwise-cli")
        programs = {
            "floor: empty QCoreApplication": [os.path.join(args.build, "bench", "coinwise_corefloor")],
            "convert 100 USD (rates in use)": [cli, "convert", "100", "USD"],
            f"convert 100 USD --date (history of {days} days)":
                [cli, "convert", "100", "USD", "--date", "2026-12-31"],
        }
        for command in programs.values():  # warm the file cache
            run_once(command, env)
        figures = {name: [] for name in programs}
        for _ in range(args.rounds):
            for name, command in programs.items():
                figures[name].append(run_once(command, env))
    finally:
        shutil.rmtree(home)

    floor_wall = statistics.median(f[0] for f in figures["floor: empty QCoreApplication"])
    print(f"coinwise-cli, medians of {args.rounds} rounds")
    print(f"{'':50} {'wall':>9} {'processor':>10} {'peak RSS':>10} {'wall / floor':>13}")
    for name, runs in figures.items():
        wall = statistics.median(r[0] for r in runs)
        cpu = statistics.median(r[1] for r in runs)
        rss = statistics.median(r[2] for r in runs)
        print(f"{name:50} {wall:7.1f} ms {cpu:7.1f} ms {rss:6.1f} MiB {wall / floor_wall:12.2f}x")
    print("The Python library's command line is not measured: it cannot be installed here "
          "(PyPI is out of reach of this machine).")


if __name__ == "__main__":
    main()

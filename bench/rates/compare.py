#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a synthetic rate history in the bank's XML layout (28 years of
working days up to today, 30 currencies), then times, in one run, Coinwise's
reader on it against its floors (expat alone walking the file, and a memchr
scan counting its tags, the least any reader must do), the other parsers
measured to choose expat (pugixml, QXmlStreamReader), Python's
xml.etree.ElementTree reading the file to the same data, and the loading of
the history store that holds those days.
Usage: bench/rates/compare.py BUILD_DIR [ROUNDS]"""
import datetime
import os
import random
import statistics
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

YEARS = 28
CURRENCIES = ["USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK",
              "CHF", "ISK", "NOK", "TRY", "AUD", "BRL", "CAD", "CNY", "HKD", "IDR",
              "ILS", "INR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"]
NS = "{http://www.ecb.int/vocabulary/2002-08-01/eurofxref}"


def write_history(path):
    rng = random.Random(1999)
    level = {code: rng.uniform(0.5, 20000) for code in CURRENCIES}
    first = datetime.date(1999, 1, 4)
    # The reader refuses days after tomorrow.
    last = min(datetime.date(1999 + YEARS - 1, 12, 31), datetime.date.today())
    days = []
    day = first
    while day <= last:
        if day.weekday() < 5:
            days.append(day)
        day += datetime.timedelta(days=1)
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                  '<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01" '
                  'xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">\n'
                  '\t<gesmes:subject>Reference rates</gesmes:subject>\n'
                  '\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n'
                  '\t</gesmes:Sender>\n\t<Cube>\n')
        for day in reversed(days):  # newest first, as the bank writes it
            out.write(f"\t\t<Cube time='{day.isoformat()}'>\n")
            for code in CURRENCIES:
                level[code] *= rng.uniform(0.995, 1.005)
                out.write(f"\t\t\t<Cube currency='{code}' rate='{level[code]:.5g}'/>\n")
            out.write("\t\t</Cube>\n")
        out.write("\t</Cube>\n</gesmes:Envelope>\n")
    return len(days)


def python_read(path):
    """The same data as Coinwise's reader gives: each day's date and its
    (currency, rate text) pairs."""
    days = []
    for cube in ET.parse(path).getroot().iter(NS + "Cube"):
        time_text = cube.get("time")
        if time_text is not None:
            days.append((time_text, [(rate.get("currency"), rate.get("rate")) for rate in cube]))
    return days


def main():
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    folder = os.path.join(build, "bench", "rates")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "hist-synthetic.xml")
    day_count = write_history(path)

    python_days = python_read(path)
    assert len(python_days) == day_count
    python_cpu, python_wall = [], []
    for _ in range(rounds):
        cpu, wall = time.process_time(), time.perf_counter()
        python_read(path)
        python_cpu.append((time.process_time() - cpu) * 1000)
        python_wall.append((time.perf_counter() - wall) * 1000)

    output = subprocess.run([os.path.join(build, "bench", "rates_timing"), path, str(rounds)],
                            check=True, capture_output=True, text=True).stdout
    ours = dict(line.split() for line in output.splitlines())
    assert int(ours["days"]) == day_count, ours
    assert int(ours["rates"]) == sum(len(rates) for _, rates in python_days), ours

    output = subprocess.run([os.path.join(build, "bench", "xml_floor"), path, str(rounds)],
                            check=True, capture_output=True, text=True).stdout
    floors = dict(line.split() for line in output.splitlines())

    def figures(name):
        return float(floors[name + "_cpu_ms"]), float(floors[name + "_wall_ms"])

    size_mb = os.path.getsize(path) / 1e6
    read_cpu, read_wall = float(ours["read_cpu_ms"]), float(ours["read_wall_ms"])
    load_cpu, load_wall = float(ours["load_cpu_ms"]), float(ours["load_wall_ms"])
    expat_cpu, expat_wall = figures("expat")
    pugi_cpu, pugi_wall = figures("pugixml")
    qxml_cpu, qxml_wall = figures("qxml")
    scan_cpu, scan_wall = figures("memchr")
    py_cpu, py_wall = statistics.median(python_cpu), statistics.median(python_wall)
    print(f"Synthetic history: {day_count} days x {len(CURRENCIES)} currencies, {size_mb:.1f} MB of XML")
    print(f"Medians of {rounds} rounds, processor time (wall time in brackets):")
    print(f"  Coinwise reader (expat, checks, ordering):            {read_cpu:7.1f} ms ({read_wall:.1f})")
    print(f"  floor: expat alone walking the file:                 {expat_cpu:7.1f} ms ({expat_wall:.1f})")
    print(f"  pugixml parsing it to a tree and walking that:       {pugi_cpu:7.1f} ms ({pugi_wall:.1f})")
    print(f"  QXmlStreamReader alone walking it:                   {qxml_cpu:7.1f} ms ({qxml_wall:.1f})")
    print(f"  Python xml.etree.ElementTree to the same data:       {py_cpu:7.1f} ms ({py_wall:.1f})")
    print(f"  memchr scan counting its tags:                       {scan_cpu:7.1f} ms ({scan_wall:.1f})")
    print(f"  Coinwise is {py_cpu / read_cpu:.1f}x faster than Python ({py_wall / read_wall:.1f}x)"
          "  target at least 10x")
    print(f"  Coinwise takes {read_cpu / scan_cpu:.1f}x the memchr scan ({read_wall / scan_wall:.1f}x)"
          f", expat alone {expat_cpu / scan_cpu:.1f}x, pugixml {pugi_cpu / scan_cpu:.1f}x  target within 5x")
    print(f"  Loading the history store of those days:            {load_cpu:7.1f} ms ({load_wall:.1f})"
          "  target well under 200 ms")

    # The window meanwhile: the longest it stops answering during an import.
    gaps, totals = [], []
    for _ in range(max(3, rounds // 2)):
        output = subprocess.run([os.path.join(build, "bench", "import_latency"),
                                 os.path.abspath(os.path.join(build, "src")), path],
                                check=True, capture_output=True, text=True).stdout
        figures = dict(line.split() for line in output.splitlines())
        gaps.append(float(figures["longest_gap_ms"]))
        totals.append(float(figures["import_ms"]))
    print(f"  Window's longest pause while importing it (of {len(gaps)} runs): "
          f"median {statistics.median(gaps):.1f} ms, worst {max(gaps):.1f} ms"
          f"  (import until the chooser: {statistics.median(totals):.0f} ms)  target under 50 ms")

    # The same import beside two threads that keep every core busy.
    busy = []
    for _ in range(max(3, rounds // 2)):
        output = subprocess.run([os.path.join(build, "bench", "import_latency"),
                                 os.path.abspath(os.path.join(build, "src")), path, "2"],
                                check=True, capture_output=True, text=True).stdout
        busy.append(float(dict(line.split() for line in output.splitlines())["import_ms"]))
    print(f"  Import until the chooser beside two busy threads (of {len(busy)} runs): "
          f"median {statistics.median(busy):.0f} ms, worst {max(busy):.0f} ms"
          "  target a few seconds")

if __name__ == "__main__":
    main()

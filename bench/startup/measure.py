#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up, memory and idle figures of Coinwise against the floor program,
under a private Xvfb. Rounds alternate between the two programs, so that a
drift of the shared machine's speed touches both alike; medians are printed.

Usage: measure.py BUILD_DIR [--rounds N] [--idle-seconds S]
"""
import argparse
import os
import queue
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SPLASH_DELAY_MS = 3000
# Libraries that start-up should not need: the sound and the network are
# loaded when first used.
WATCHED_LIBRARIES = ("Multimedia", "Network", "pulse", "canberra")


class Watched:
    """A program started under xwatch, with its event lines on a queue."""

    def __init__(self, xwatch, program, env):
        # The programs' complaints (no audio device under Xvfb) are kept
        # apart and shown only when a run goes wrong.
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.proc = subprocess.Popen([xwatch, program], env=env, stdout=subprocess.PIPE,
                                     stderr=self.errors, stdin=subprocess.DEVNULL, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.pid = int(self.next_event(10)[1])

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.split())
        self.lines.put(None)

    def next_event(self, timeout):
        event = self.lines.get(timeout=timeout)
        if event is None:
            self.errors.seek(0)
            raise RuntimeError("xwatch ended early:\n" + self.errors.read())
        return event

    def wait_for(self, predicate, timeout):
        deadline = time.monotonic() + timeout
        while True:
            event = self.next_event(max(0.01, deadline - time.monotonic()))
            if predicate(event):
                return event

    def stop(self):
        """Ends the program and returns its peak RSS in KiB."""
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        event = self.wait_for(lambda e: e[0] == "exit", 20)
        self.proc.wait(10)
        return int(event[5])


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the whole line.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + display


def floor_round(tools, env):
    run = Watched(tools["xwatch"], tools["floor"], env)
    mapped = float(run.wait_for(lambda e: e[0] == "map", 30)[1])
    ended = run.wait_for(lambda e: e[0] == "exit", 30)
    run.proc.wait(10)
    return {"map": mapped, "rss": int(ended[5])}


def coinwise_round(tools, env):
    run = Watched(tools["xwatch"], tools["coinwise"], env)
    first = run.wait_for(lambda e: e[0] == "map", 30)
    splash = first[2]
    main = run.wait_for(lambda e: e[0] == "map" and "popup" not in e, 30)
    unmapped = run.wait_for(lambda e: e[0] == "unmap" and e[2] == splash, 30)
    time.sleep(0.5)
    libraries = watched_libraries(run.pid)
    rss = run.stop()
    return {"map": float(first[1]), "main_map": float(main[1]), "unmap": float(unmapped[1]),
            "rss": rss, "libraries": libraries}


def watched_libraries(pid):
    """The watched libraries the running program has mapped."""
    with open(f"/proc/{pid}/maps") as maps:
        names = {os.path.basename(line.split()[-1]) for line in maps if "/" in line}
    return sorted(n for n in names if any(w in n for w in WATCHED_LIBRARIES))


def idle_cpu(tools, env, seconds):
    run = Watched(tools["xwatch"], tools["coinwise"], env)
    try:
        splash = run.wait_for(lambda e: e[0] == "map", 30)[2]
        main = run.wait_for(lambda e: e[0] == "map" and "popup" not in e, 30)[2]
        run.wait_for(lambda e: e[0] == "unmap" and e[2] == splash, 30)
        time.sleep(2)
        figures = {"idle_main": sample_cpu(run.pid, seconds)}

        # About has no shortcut: open it through the Help menu, as a user would.
        xdotool = ["xdotool"]
        subprocess.run(xdotool + ["windowfocus", "--sync", str(int(main, 16))], env=env, check=True,
                       timeout=10)
        subprocess.run(xdotool + ["key", "alt+h"], env=env, check=True, timeout=10)
        time.sleep(0.5)
        subprocess.run(xdotool + ["key", "a"], env=env, check=True, timeout=10)
        try:
            about = run.wait_for(lambda e: e[0] == "map" and "popup" not in e and e[2] != main, 10)[2]
        except queue.Empty:
            figures["idle_about"] = None
            return figures
        title = subprocess.run(xdotool + ["getwindowname", str(int(about, 16))], env=env,
                               capture_output=True, text=True, timeout=10).stdout.strip()
        if "About" not in title:
            figures["idle_about"] = None
            return figures
        time.sleep(2)
        figures["idle_about"] = sample_cpu(run.pid, seconds)
        return figures
    finally:
        run.stop()


def sample_cpu(pid, seconds):
    start_cpu, start_wall = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100.0 * (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start_wall)


def attempt(run, *args):
    """One measurement, tried again should the shared machine spoil it."""
    for tries_left in (2, 1, 0):
        try:
            return run(*args)
        except (RuntimeError, queue.Empty, subprocess.SubprocessError) as error:
            if not tries_left:
                raise
            print(f"measure.py: {run.__name__} failed, trying again: {error}", file=sys.stderr)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--idle-seconds", type=float, default=20)
    args = parser.parse_args()

    tools = {"xwatch": os.path.join(args.build, "bench", "xwatch"),
             "floor": os.path.join(args.build, "bench", "coinwise_floor"),
             "coinwise": os.path.join(args.build, "src", "coinwise")}
    for path in tools.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"measure.py: {path} is missing; build first")

    xvfb, display = start_xvfb()
    home = tempfile.TemporaryDirectory(prefix="coinwise-bench-")
    runtime = os.path.join(home.name, "runtime")
    os.mkdir(runtime, 0o700)
    # A fresh home: the first-start settings, and the user's own left alone.
    env = dict(os.environ, DISPLAY=display, HOME=home.name, XDG_CONFIG_HOME=os.path.join(home.name, ".config"),
               XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    try:
        floors, coinwises = [], []
        for i in range(args.rounds):
            floors.append(attempt(floor_round, tools, env))
            coinwises.append(attempt(coinwise_round, tools, env))
            print(f"round {i + 1}/{args.rounds}: floor mapped {floors[-1]['map']:.1f} ms, "
                  f"Coinwise splash mapped {coinwises[-1]['map']:.1f} ms, "
                  f"splash unmapped {coinwises[-1]['unmap']:.1f} ms", flush=True)
        idle = attempt(idle_cpu, tools, env, args.idle_seconds)
    finally:
        xvfb.terminate()
        xvfb.wait(10)

    med = lambda rows, key: statistics.median(row[key] for row in rows)
    floor_map, coin_map = med(floors, "map"), med(coinwises, "map")
    floor_rss, coin_rss = med(floors, "rss") / 1024, med(coinwises, "rss") / 1024
    load_roll = statistics.median(c["unmap"] - SPLASH_DELAY_MS for c in coinwises)
    roll = statistics.median(c["unmap"] - c["main_map"] for c in coinwises)

    def verdict(ok):
        return "met" if ok else "MISSED"

    rows = [
        ("Start-up: exec to first window mapped (ms)", f"{coin_map:.1f}", f"{floor_map:.1f}",
         f"{coin_map / floor_map:.2f}x", "<= 1.2x floor", verdict(coin_map <= 1.2 * floor_map)),
        ("Peak RSS (MiB)", f"{coin_rss:.1f}", f"{floor_rss:.1f}", f"+{coin_rss - floor_rss:.1f} MiB",
         "<= floor + 10 MiB", verdict(coin_rss <= floor_rss + 10)),
        ("Load + roll-open: exec to splash unmapped - 3000 (ms)", f"{load_roll:.0f}", "", "",
         "<= 1000 ms", verdict(load_roll <= 1000)),
        ("  of which roll-open: main window mapped to splash unmapped (ms)", f"{roll:.0f}", "", "",
         "", ""),
        (f"Idle CPU, main window flipping ({args.idle_seconds:.0f} s, % of one core)",
         f"{idle['idle_main']:.2f}", "", "", "< 1 %", verdict(idle["idle_main"] < 1)),
    ]
    if idle.get("idle_about") is None:
        rows.append(("Idle CPU, About open too", "not measured: About did not open", "", "", "< 1 %", ""))
    else:
        rows.append((f"Idle CPU, About open too ({args.idle_seconds:.0f} s, % of one core)",
                     f"{idle['idle_about']:.2f}", "", "", "< 1 %", verdict(idle["idle_about"] < 1)))

    mapped = sorted({n for c in coinwises for n in c["libraries"]})
    rows.append((f"Mapped at start, of {', '.join(WATCHED_LIBRARIES)}",
                 ", ".join(mapped) or "none", "", "", "", ""))

    print(f"\nMedians of {args.rounds} alternating rounds under Xvfb:\n")
    print("| Figure | Coinwise | Floor | Ratio | Target | |")
    print("|---|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()

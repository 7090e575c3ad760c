#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots of the built Coinwise in other languages, for release notes:
starts a private Xvfb, runs the program once per language with that
language's LANG and LANGUAGE and a scratch settings folder, and saves the
main window and the About window as PNG files.

    tools/screenshots.py [--build build] [--out build/screenshots] [--display 77]

Needs Xvfb, xdotool and python3-xlib. It starts a display of its own, so it
is not part of CTest."""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import grab  # noqa: E402

LANGUAGES = {"de": "de_DE.UTF-8", "el": "el_GR.UTF-8"}
# The splash shows for three seconds, then the main window rolls open.
OPEN_SECONDS = 6


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True,
                          text=True).stdout.split()


def shoot(program, language, locale, out, env):
    with tempfile.TemporaryDirectory() as config:
        run_env = dict(env, LANG=locale, LANGUAGE=language, XDG_CONFIG_HOME=config)
        run_env.pop("LC_ALL", None)
        run_env.pop("LC_MESSAGES", None)
        app = subprocess.Popen([program], env=run_env)
        try:
            time.sleep(OPEN_SECONDS)
            grab().save_png(os.path.join(out, f"main-{language}.png"))

            # About is the last item of the last menu: open the first menu
            # with a click, then go there with the keyboard, whatever the
            # captions. Up reaches the last item with or without a selection.
            window = xdotool(env, "search", "--onlyvisible", "--name", "Coinwise")[0]
            xdotool(env, "mousemove", "--window", window, "15", "10", "click", "1")
            time.sleep(0.5)
            for key in ["Left", "Up", "Return"]:
                xdotool(env, "key", key)
                time.sleep(0.3)
            time.sleep(1)
            grab().save_png(os.path.join(out, f"about-{language}.png"))
        finally:
            app.kill()
            app.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--out", default=None, help="default: <build>/screenshots")
    parser.add_argument("--display", type=int, default=77)
    args = parser.parse_args()
    out = args.out or os.path.join(args.build, "screenshots")
    os.makedirs(out, exist_ok=True)
    program = os.path.abspath(os.path.join(args.build, "src", "coinwise"))

    display = f":{args.display}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"])
    try:
        time.sleep(1)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        os.environ["DISPLAY"] = display  # for grab()
        for language, locale in LANGUAGES.items():
            shoot(program, language, locale, out, env)
    finally:
        xvfb.terminate()
        xvfb.wait()
    print(f"screenshots in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

# SPDX-License-Identifier: GPL-3.0-or-later
"""Coinwise as a user and a screen reader meet it: its controls found by
accessible name and role, its texts read through AT-SPI, its colours read
from the screen, and real X input sent to it."""

import os
import subprocess
import time
import traceback
import urllib.parse

import xsession as xs
from xsession import Atspi

ROLE = Atspi.Role
# The main window's title; the rates in use may follow it.
MAIN = "Coinwise Freeware Version"
# The prompt label says what it shows: the currency of the last conversion,
# or that the amount was no number.
PROMPT_DESCRIPTIONS = ("The currency of the last conversion", "The amount typed was not a number")
# Containers: a screen reader passes over them to the controls they hold.
CONTAINERS = (ROLE.FILLER, ROLE.PANEL)


def same(actual, expected, what):
    if actual != expected:
        raise AssertionError(f"{what}: expected {expected!r}, got {actual!r}")


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def is_red(p):
    return p[0] >= 200 and p[1] <= 60 and p[2] <= 60


def is_blue(p):
    return p[2] >= 200 and p[0] <= 60 and p[1] <= 60


def share(node, test):
    """The share of the node's pixels on screen that pass test."""
    pixels = list(xs.grab(xs.extents(node)).pixels())
    return sum(1 for p in pixels if test(p)) / max(len(pixels), 1)


class Coinwise:
    """The running program, as a user and a screen reader meet it."""

    def __init__(self, session, program, shots, run=1):
        self.session = session
        self.program = program
        self.shots = shots
        self.settings_file = os.path.join(session.config, "Coinwise.conf")
        self.proc = session.launch(program, name=f"coinwise-run{run}")

    def app(self):
        def alive_app():
            check(self.proc.poll() is None, f"Coinwise ended with code {self.proc.returncode}")
            return xs.application()
        return xs.wait_for("Coinwise on the accessibility bus", alive_app)

    def main(self):
        return xs.wait_for("main window", lambda: xs.window(self.app(), ROLE.FRAME, MAIN, prefix=True))

    def splash(self):
        """The splash window while it is on screen."""
        return next((w for w in xs.windows(self.app())
                     if w.get_role() == ROLE.FILLER and not w.get_name()
                     and xs.has_state(w, "showing")
                     and xs.find(w, ROLE.LABEL, "Freeware Version 2.0")), None)

    def ready(self):
        """The main window, once it has rolled open and the splash has gone."""
        main = self.main()
        xs.wait_for("splash to close", lambda: self.splash() is None)
        return main

    def control(self, role, name):
        return xs.wait_for(f"control {name!r}", lambda: xs.find(self.main(), role, name))

    def text(self, name):
        return xs.text_of(self.control(ROLE.TEXT, name))

    def button(self, name):
        return self.control(ROLE.PUSH_BUTTON, name)

    def prompt(self):
        return xs.wait_for("prompt label", lambda: next(
            (n for n in xs.find_all(self.main(), ROLE.LABEL)
             if n.get_description() in PROMPT_DESCRIPTIONS), None))

    def menu_item(self, name):
        return self.control(ROLE.MENU_ITEM, name)

    def item_has(self, name, state):
        return xs.has_state(self.menu_item(name), state)

    def showing(self, role, name):
        node = xs.find(self.main(), role, name)
        return node is not None and xs.has_state(node, "showing")

    def focused(self, window=None):
        """The name of the control with the focus in the window (the main one by
        default): the innermost, so a cell rather than its table, but a text
        box rather than its viewport."""
        names = [n.get_name() for n in xs.walk(window or self.main())
                 if xs.has_state(n, "focused") and n.get_role() not in CONTAINERS]
        return names[-1] if names else None

    def tab_to(self, window, name, key="Tab"):
        xs.keys(key)
        try:
            xs.wait_for(f"focus on {name!r}", lambda: self.focused(window) == name, 5)
        except xs.Timeout:
            same(self.focused(window), name, f"the control {key} reaches")

    def wait_text(self, name, expected):
        """Waits until the text box shows the expected text."""
        try:
            xs.wait_for(f"{expected!r} in {name!r}", lambda: self.text(name) == expected, 10)
        except xs.Timeout:
            same(self.text(name), expected, name)

    def focus_main(self):
        xs.focus(MAIN, prefix=True)
        xs.wait_for("main window active", lambda: xs.has_state(self.main(), "active"))

    def enter_amount(self, text):
        self.focus_main()
        xs.click(self.control(ROLE.TEXT, "Amount"))
        xs.keys("ctrl+a")
        xs.type_text(text)
        self.wait_text("Amount", text)

    def retype(self, name, text):
        self.focus_main()
        xs.click(self.control(ROLE.TEXT, name))
        xs.keys("ctrl+a")
        xs.type_text(text)
        self.wait_text(name, text)

    def message(self, title="Coinwise"):
        """The message box or prompt on show, its role and its texts, once it has the focus."""
        box = xs.wait_for(f"message box {title!r}",
                          lambda: xs.window(self.app(), ROLE.ALERT, title)
                          or xs.window(self.app(), ROLE.DIALOG, title))
        xs.wait_for(f"{title!r} active", lambda: xs.has_state(box, "active"))
        texts = [n.get_name() for n in xs.find_all(box, ROLE.LABEL) if n.get_name()]
        return box, box.get_role(), texts

    def gone(self, role, name):
        xs.wait_for(f"{name!r} closed", lambda: xs.window(self.app(), role, name) is None)

    def use_menu(self, menu, item):
        self.focus_main()
        xs.click(self.menu_item(menu))
        entry = xs.wait_for(f"menu item {item!r} on show", lambda: next(
            (n for n in xs.find_all(self.app(), ROLE.MENU_ITEM)
             if n.get_name() == item and xs.has_state(n, "showing")), None))
        xs.click(entry)

    def open_help(self):
        """F1; the help viewer and the text it shows."""
        self.focus_main()
        xs.keys("F1")
        viewer = xs.wait_for("help viewer",
                             lambda: xs.window(self.app(), ROLE.DIALOG, "Coinwise Help"))
        page = xs.wait_for("help text", lambda: next(
            (xs.text_of(n) for n in xs.walk(viewer)
             if n.get_name() == "Help text" and xs.text_of(n)), None))
        return viewer, page

    def rates_in_use(self, viewer):
        """The line above the help that names the rates in use."""
        return xs.wait_for("rates line", lambda: next(
            (n.get_name() for n in xs.find_all(viewer, ROLE.LABEL)
             if n.get_name().startswith("Rates in use:")), None))

    def close_help(self):
        """Esc, as a keyboard user closes it."""
        xs.focus("Coinwise Help")
        xs.keys("Escape")
        self.gone(ROLE.DIALOG, "Coinwise Help")

    def shot(self, name, node):
        xs.grab(xs.extents(node)).save_png(os.path.join(self.shots, name + ".png"))

    def wait_exit(self, timeout=20):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise xs.Timeout(f"Coinwise still running {timeout} s after Exit") from None


def unnamed(root):
    """The controls on show below root that a screen reader would read without a
    name; an empty label is no control."""
    def empty_label(node):
        try:
            return node.get_role() == ROLE.LABEL and not xs.text_of(node)
        except xs.GLib.Error:
            return True  # no text at all
    return [f"{n.get_role_name()} in {n.get_parent().get_name()!r}" for n in xs.walk(root)
            if n is not root and n.get_role() not in CONTAINERS and xs.has_state(n, "showing")
            and not n.get_name() and not empty_label(n)]


def read_settings(path):
    """Qt's native settings file as {section: {key: value}}."""
    sections, current = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                current = sections.setdefault(line[1:-1], {})
            elif "=" in line and current is not None:
                key, value = line.split("=", 1)
                if len(value) >= 2 and value[0] == value[-1] == '"':
                    value = value[1:-1]
                current[urllib.parse.unquote(key)] = value
    return sections


def run_steps(c, steps, out):
    for step in steps:
        print(f"--- {step.__name__}", flush=True)
        started = time.monotonic()
        try:
            step(c)
            print(f"    {time.monotonic() - started:.1f} s", flush=True)
        except Exception:
            traceback.print_exc()
            xs.grab().save_png(os.path.join(out, "failure.png"))
            print(f"FAILED in {step.__name__}; the screen is in {out}/failure.png, "
                  f"the logs in {out}/logs", flush=True)
            return False
    return True

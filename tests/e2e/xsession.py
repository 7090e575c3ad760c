# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop session in which a test drives Coinwise as a user does
and reads it as a screen reader does.

The session is its own Xvfb, a D-Bus session bus with the AT-SPI bus and
registry, and optionally a PulseAudio server with a null sink. Every process
is started in a process group of its own and stopped by that id; every wait
has a time bound.
"""

import os
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import threading
import time
import zlib

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
from Xlib import X, display as xdisplay, protocol  # noqa: E402

TIMEOUT = 20.0
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={runtime}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Timeout(AssertionError):
    pass


def wait_for(what, predicate, timeout=TIMEOUT, interval=0.05):
    """Polls until predicate() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except GLib.Error:
            # The object was destroyed or is not there yet.
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"no {what} within {timeout:.0f} s")
        time.sleep(interval)


def _read_line(fd, timeout, what):
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Timeout(f"no {what} within {timeout:.0f} s")
        chunk = os.read(fd, 256)
        if not chunk:
            raise AssertionError(f"{what}: the process ended before giving it")
        data += chunk
    return data.decode().splitlines()[0].strip()


class Session:
    """Xvfb, D-Bus with AT-SPI and (with audio=True) PulseAudio with a null sink.
    One a process: libatspi stays with the first accessibility bus it meets."""

    def __init__(self, log_dir, audio=True):
        self.log_dir = log_dir
        self.audio = audio
        self._procs = []
        # Short paths: Unix socket names are limited to about 100 bytes.
        self.scratch = tempfile.mkdtemp(prefix="coinwise-e2e-")
        self.home = os.path.join(self.scratch, "home")
        self.config = os.path.join(self.scratch, "config")
        self.runtime = os.path.join(self.scratch, "runtime")
        self.env = {}
        self._sink_inputs = 0
        self._sink_lock = threading.Lock()

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    # Processes

    def spawn(self, name, argv, env=None, **kwargs):
        with open(os.path.join(self.log_dir, name + ".log"), "wb") as log:
            kwargs.setdefault("stdout", log)
            kwargs.setdefault("stderr", log)
            proc = subprocess.Popen(argv, env=env or self.child_env(), stdin=subprocess.DEVNULL,
                                    start_new_session=True, **kwargs)
        proc.name = name
        self._procs.append(proc)
        return proc

    def end(self, proc, timeout=10):
        """Stops a process that spawn() started, with the helpers it started in
        its process group (the AT-SPI launcher's bus and registry)."""
        # Only while the leader lives is its group id surely still ours.
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(timeout)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait(timeout)
        if proc.stdout and not proc.stdout.closed:
            proc.stdout.close()
        if proc in self._procs:
            self._procs.remove(proc)

    def start(self):
        os.makedirs(self.log_dir, exist_ok=True)
        for folder in (self.home, self.config, self.runtime):
            os.makedirs(folder, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": self.runtime,
            "LC_ALL": "C.UTF-8",
            # Without a server address libpulse could start a daemon of its own.
            "PULSE_SERVER": "unix:" + os.path.join(self.runtime, "no-audio"),
        }
        self._start_xvfb()
        self._start_dbus()
        self._start_atspi()
        if self.audio:
            self._start_pulseaudio()
        # This process reads the screen and the accessibility tree too.
        os.environ.update(DISPLAY=self.env["DISPLAY"],
                          DBUS_SESSION_BUS_ADDRESS=self.env["DBUS_SESSION_BUS_ADDRESS"])
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        Atspi.get_desktop(0).set_cache_mask(Atspi.Cache.NONE)

    def stop(self):
        for proc in reversed(list(self._procs)):
            self.end(proc)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def child_env(self, **extra):
        env = dict(self.env)
        env.update(extra)
        return env

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        try:
            self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                                "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
            os.close(write_end)
            self.env["DISPLAY"] = ":" + _read_line(read_end, TIMEOUT, "display number from Xvfb")
        finally:
            os.close(read_end)

    def _start_dbus(self):
        config = os.path.join(self.scratch, "session-bus.conf")
        with open(config, "w") as f:
            f.write(SESSION_BUS_CONFIG.format(runtime=self.runtime))
        bus = self.spawn("dbus", ["dbus-daemon", "--config-file=" + config, "--nofork",
                                  "--print-address=1"], stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(bus.stdout.fileno(), TIMEOUT,
                                                          "address of the session bus")

    def _start_atspi(self):
        self.spawn("at-spi", [AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        bus = Gio.DBusConnection.new_for_address_sync(self.env["DBUS_SESSION_BUS_ADDRESS"],
                                                      flags, None, None)
        wait_for("accessibility bus", lambda: bus.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 2000, None))
        bus.close_sync(None)

    def _start_pulseaudio(self):
        self.env["PULSE_SERVER"] = "unix:" + os.path.join(self.runtime, "pulse", "native")
        self.spawn("pulseaudio", ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1",
                                  "--disallow-exit", "--use-pid-file=no", "-n",
                                  "--log-target=stderr",
                                  "-L", "module-native-protocol-unix",
                                  "-L", "module-null-sink sink_name=e2e_null"])
        wait_for("PulseAudio server", lambda: subprocess.run(
            ["pactl", "info"], env=self.child_env(), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, timeout=5).returncode == 0)
        # Counts the playback streams that clients open on the server.
        monitor = self.spawn("pactl-subscribe", ["pactl", "subscribe"], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
        threading.Thread(target=self._count_sink_inputs, args=(monitor.stdout,),
                         daemon=True).start()

    def stop_audio(self):
        for proc in list(self._procs):
            if proc.name in ("pactl-subscribe", "pulseaudio"):
                self.end(proc)
        self.audio = False
        self.env["PULSE_SERVER"] = "unix:" + os.path.join(self.runtime, "no-audio")

    def _count_sink_inputs(self, stream):
        for line in stream:
            if b"'new' on sink-input" in line:
                with self._sink_lock:
                    self._sink_inputs += 1

    def playback_streams_opened(self):
        with self._sink_lock:
            return self._sink_inputs

    # The program

    def launch(self, program, name="coinwise"):
        env = self.child_env(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                             QT_ACCESSIBILITY="1")
        return self.spawn(name, [program], env=env)


# Reading the program as a screen reader does

def application(name="Coinwise"):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    """The first accessible below root with this role and (if given) name."""
    if root is None:
        return None
    for node in walk(root):
        if node.get_role() == role and (name is None or node.get_name() == name):
            return node
    return None


def find_all(root, role):
    return [node for node in walk(root) if node.get_role() == role]


def windows(app):
    # A window that closes meanwhile leaves a gap.
    found = (app.get_child_at_index(i) for i in range(app.get_child_count()))
    return [w for w in found if w is not None]


def window(app, role, name, prefix=False):
    """A top-level window of the application that is on screen, named name
    or, with prefix, a name that begins with it."""
    for node in windows(app):
        title = node.get_name()
        named = title.startswith(name) if prefix else title == name
        if node.get_role() == role and named and has_state(node, "showing"):
            return node
    return None


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1)


def has_state(node, state):
    return node.get_state_set().contains(getattr(Atspi.StateType, state.upper()))


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


# Real X input

def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=TIMEOUT)


def click(node, button=1):
    x, y, width, height = extents(node)
    xdotool("mousemove", x + width // 2, y + height // 2, "click", button)


def keys(*names):
    xdotool("key", "--delay", 30, *names)


def type_text(text):
    xdotool("type", "--delay", 30, text)


def x_window(title, prefix=False):
    """The X window id of the visible top-level window with this title, or
    with prefix, a title that begins with it."""
    def search():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                "^" + re.escape(title) + ("" if prefix else "$")],
                               capture_output=True, text=True, timeout=TIMEOUT)
        ids = found.stdout.split()
        return int(ids[-1]) if ids else None
    return wait_for(f"X window '{title}'", search)


def focus(title, prefix=False):
    # There is no window manager to give a window the focus when it is
    # clicked or when a dialog above it closes: do what one would do.
    xdotool("windowfocus", "--sync", x_window(title, prefix))


def request_close(title, prefix=False):
    """What a window manager sends when the user clicks the close box."""
    wid = x_window(title, prefix)
    dpy = xdisplay.Display()
    try:
        win = dpy.create_resource_object("window", wid)
        event = protocol.event.ClientMessage(
            window=win, client_type=dpy.intern_atom("WM_PROTOCOLS"),
            data=(32, [dpy.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        win.send_event(event, event_mask=X.NoEventMask)
        # A round trip: with a mere flush the request was now and then lost
        # when the connection closed.
        dpy.sync()
    finally:
        dpy.close()


# The screen

class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixels(self):
        rgb = self.rgb
        return (tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3))

    def save_png(self, path):
        stride = self.width * 3
        rows = b"".join(b"\0" + self.rgb[y * stride:(y + 1) * stride] for y in range(self.height))

        def chunk(tag, data):
            return (struct.pack(">I", len(data)) + tag + data
                    + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def grab(box=None):
    """The screen, or the part of it in box = (x, y, width, height)."""
    dpy = xdisplay.Display()
    try:
        root = dpy.screen().root
        geometry = root.get_geometry()
        x, y, width, height = box or (0, 0, geometry.width, geometry.height)
        x, y = max(x, 0), max(y, 0)
        width = min(width, geometry.width - x)
        height = min(height, geometry.height - y)
        raw = root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
    finally:
        dpy.close()
    # 24-bit depth comes as 32-bit pixels, blue first.
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
    return Image(width, height, bytes(rgb))

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package and the install layout: builds the .deb with CPack,
checks its control data and files, the manual page and the copyright file,
installs the build into a scratch prefix, then starts the unpacked programs to
see that they find their own files, and that the window loads the click
sound's player only when a click needs it."""

import argparse
import filecmp
import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import xsession as xs  # noqa: E402
from coinwise_app import Coinwise, check, run_steps, same  # noqa: E402

ICON_SIZES = [16, 48, 64, 128, 256]
QT_RUNTIME = ["libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6multimedia6",
              "qt6-qpa-plugins"]


def expected_layout(app_id):
    """Every file of an install, relative to the prefix."""
    files = {"bin/coinwise", "lib/coinwise/coinwise", "lib/coinwise/sound.wav",
             "bin/coinwise-cli", "lib/coinwise/coinwise-cli",
             "share/man/man1/coinwise-cli.1.gz", "share/bash-completion/completions/coinwise-cli",
             "lib/coinwise/Coinwise.hlp", "lib/coinwise/Coinwise_de.hlp",
             "lib/coinwise/Coinwise_fr.hlp", "lib/coinwise/coinwise_ratesreader.so",
             "lib/coinwise/coinwise_clickplayer.so",
             "share/man/man1/coinwise.1.gz", "share/doc/coinwise/copyright",
             f"share/applications/{app_id}.desktop",
             f"share/metainfo/{app_id}.metainfo.xml"}
    files.update(f"share/icons/hicolor/{n}x{n}/apps/{app_id}.png" for n in ICON_SIZES)
    return files


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        found.update(os.path.relpath(os.path.join(folder, n), root) for n in names)
    return found


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    check(header.startswith(b"\x89PNG"), f"{path} is a PNG")
    return struct.unpack(">II", header[16:24])


def check_layout(prefix, args, what):
    same(files_under(prefix), expected_layout(args.app_id), f"files of {what}")
    for program in ["coinwise", "coinwise-cli"]:
        same(os.readlink(os.path.join(prefix, "bin", program)), f"../lib/coinwise/{program}",
             f"{what}: bin/{program}")
    with gzip.open(os.path.join(prefix, "share/man/man1/coinwise-cli.1.gz"), "rt") as manual:
        check(manual.read().startswith(".TH COINWISE-CLI 1"), f"{what}: the manual page")
    check(os.access(os.path.join(prefix, "lib/coinwise/coinwise"), os.X_OK),
          f"{what}: the program is executable")
    for installed, source in [("lib/coinwise/sound.wav", "resources/sound.wav"),
                              ("lib/coinwise/Coinwise.hlp", "resources/help/Coinwise.hlp")]:
        check(filecmp.cmp(os.path.join(prefix, installed), os.path.join(args.source, source),
                          shallow=False), f"{what}: {installed} is {source}")
    for n in ICON_SIZES:
        icon = os.path.join(prefix, f"share/icons/hicolor/{n}x{n}/apps/{args.app_id}.png")
        same(png_size(icon), (n, n), f"{what}: size of the {n}x{n} icon")
    # Qt Multimedia comes in with the click sound's player and Qt Network with
    # the reader plugin, never with the programs.
    for program in ("coinwise", "coinwise-cli"):
        same([n for n in needed(os.path.join(prefix, "lib/coinwise", program))
              if "Multimedia" in n or "Network" in n], [],
             f"{what}: Qt Multimedia or Network among {program}'s libraries")
    check(any("Multimedia" in n for n in needed(os.path.join(prefix, "lib/coinwise/coinwise_clickplayer.so"))),
          f"{what}: the click sound's player links Qt Multimedia")


def needed(elf):
    """The shared libraries an ELF file names as needed."""
    dynamic = subprocess.run(["readelf", "-d", elf], check=True, timeout=60, capture_output=True,
                             text=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", dynamic)


def check_manual_page(prefix):
    """man renders the page without a warning, and it is the program's."""
    page = os.path.join(prefix, "share/man/man1/coinwise.1.gz")
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    shown = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", page], env=env, check=True,
                           timeout=60, capture_output=True, text=True)
    same(shown.stderr, "", "warnings of man")
    check("coinwise - convert an amount into 24 currencies at once" in shown.stdout,
          f"the manual page's name line: {shown.stdout[:300]!r}")
    with gzip.open(page) as f:
        check(f.read(), "the manual page is gzip-compressed")


def check_copyright(prefix, source):
    """Debian's machine-readable form: a header naming the format, then Files
    paragraphs whose patterns match files of the source and whose licences
    are each given in full once."""
    with open(os.path.join(prefix, "share/doc/coinwise/copyright"), encoding="utf-8") as f:
        paragraphs = [paragraph_fields(p) for p in f.read().split("\n\n") if p.strip()]
    header, rest = paragraphs[0], paragraphs[1:]
    same(header.get("Format"), "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
         "copyright: Format")
    check("Upstream-Name" in header, "copyright: Upstream-Name")
    files = [p for p in rest if "Files" in p]
    texts = {p["License"].split("\n")[0]: p["License"] for p in rest if "Files" not in p}
    check(files and files[0]["Files"] == "*", "copyright: the first Files paragraph is *")
    for p in files:
        check("Copyright" in p, f"copyright: Copyright of {p['Files']}")
        name, _, text = p["License"].partition("\n")
        check(text or name in texts, f"copyright: the text of the licence {name}")
        for pattern in p["Files"].split():
            check(glob.glob(os.path.join(source, pattern)), f"copyright: {pattern} matches no file")
    licences = {p["License"].split("\n")[0] for p in files}
    same(licences, {"GPL-3+", "public-domain"}, "copyright: licences")


def paragraph_fields(text):
    fields, name = {}, None
    for line in text.splitlines():
        if line[:1] in (" ", "\t") and name:
            fields[name] += "\n" + line.strip()
        else:
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    return fields


def build_package(args):
    out = os.path.join(args.scratch, "cpack")
    subprocess.run([args.cpack, "-G", "DEB", "--config",
                    os.path.join(args.build, "CPackConfig.cmake"), "-B", out],
                   check=True, timeout=600, stdout=subprocess.DEVNULL)
    packages = glob.glob(os.path.join(out, "*.deb"))
    same(len(packages), 1, "packages built")
    return packages[0]


def check_control(deb, args):
    def field(name):
        return subprocess.run(["dpkg-deb", "-f", deb, name], check=True, timeout=60,
                              capture_output=True, text=True).stdout.strip()

    same(field("Package"), "coinwise", "package name")
    same(field("Version"), args.version, "package version")
    depends = {alternative.split()[0] for entry in field("Depends").split(",")
               for alternative in entry.split("|")}
    # libarchive13: the rate-file reader plugin's, found by shlibdeps too.
    for package in QT_RUNTIME + ["libarchive13"]:
        check(package in depends, f"Depends names {package}: {sorted(depends)}")


def mapped(pid, name):
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        return name in maps.read()


def unpacked_program_finds_its_files(c):
    """Run through its link in bin/, the program finds the files beside itself,
    and loads the click sound's player from there at the first click."""
    c.ready()
    prefix = os.path.dirname(os.path.dirname(c.program))
    same(os.path.realpath(f"/proc/{c.proc.pid}/exe"),
         os.path.realpath(os.path.join(prefix, "lib/coinwise/coinwise")), "the running program")
    _, page = c.open_help()
    check(page.startswith("Coinwise Help\nCoinwise converts"), f"help page: {page[:120]!r}")
    c.close_help()
    for library in ("coinwise_clickplayer", "libQt6Multimedia", "libQt6Network"):
        check(not mapped(c.proc.pid, library), f"{library} mapped before the first click")
    streams = c.session.playback_streams_opened()
    c.focus_main()
    xs.click(c.button("Euro"))
    xs.wait_for("a playback stream for the click sound",
                lambda: c.session.playback_streams_opened() > streams, 10)
    check(mapped(c.proc.pid, os.path.realpath(os.path.join(prefix, "lib/coinwise/coinwise_clickplayer.so"))),
          "the click sound's player comes from the program's folder")
    c.use_menu("File", "Exit")
    same(c.wait_exit(), 0, "exit code")


def unpacked_cli_finds_its_files(root, args):
    """Through its link in bin/, coinwise-cli loads the reader plugin beside
    itself, fills a history and converts from it."""
    home = os.path.join(args.scratch, "cli-home")
    env = {"PATH": "/usr/bin:/bin", "HOME": home, "LC_ALL": "C.UTF-8",
           "XDG_CONFIG_HOME": os.path.join(home, "config"),
           "XDG_CACHE_HOME": os.path.join(home, "cache")}
    program = os.path.join(root, "usr/bin/coinwise-cli")

    def run(*arguments):
        return subprocess.run([program, *arguments], env=env, capture_output=True, text=True,
                              timeout=60, stdin=subprocess.DEVNULL)

    imported = run("import", os.path.join(args.source, "tests/rates/fixtures/hist.xml"))
    same(imported.returncode, 0, f"coinwise-cli import: {imported.stderr}")
    converted = run("convert", "100", "USD", "--date", "2002-01-02", "--to", "EUR")
    same(converted.stdout.split(), ["Euro", "110.64", "EUR"], "coinwise-cli convert")
    same(len(run("convert", "100", "DEM").stdout.splitlines()), 24, "lines of coinwise-cli convert")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the build tree")
    parser.add_argument("--source", required=True, help="the source tree")
    parser.add_argument("--scratch", required=True, help="a folder for the package and logs")
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()
    shutil.rmtree(args.scratch, ignore_errors=True)
    os.makedirs(args.scratch)

    prefix = os.path.join(args.scratch, "prefix")
    subprocess.run([args.cmake, "--install", args.build, "--prefix", prefix], check=True,
                   timeout=600, stdout=subprocess.DEVNULL)
    check_layout(prefix, args, "cmake --install")
    check_manual_page(prefix)
    check_copyright(prefix, args.source)

    deb = build_package(args)
    check_control(deb, args)
    root = os.path.join(args.scratch, "unpacked")
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True, timeout=60)
    check_layout(os.path.join(root, "usr"), args, "the package")
    unpacked_cli_finds_its_files(root, args)

    with xs.Session(os.path.join(args.scratch, "logs"), audio=True) as session:
        program = os.path.join(root, "usr/bin/coinwise")
        if not run_steps(Coinwise(session, program, args.scratch),
                         [unpacked_program_finds_its_files], args.scratch):
            return 1
    print(f"{os.path.basename(deb)} passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

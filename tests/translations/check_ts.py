#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translation catalogues against the sources: runs lupdate over
copies of them, as `cmake --build build --target update_translations` would,
and fails on any text that is new (unfinished), gone from the sources
(vanished or obsolete), or whose translation drops a placeholder or does not
keep one accelerator."""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d+")


def accelerators(text):
    """The number of single '&' marks ("&&" is a literal ampersand)."""
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(ts_file, language):
    problems = []
    root = ET.parse(ts_file).getroot()
    if root.get("language") != language:
        problems.append(f"declares language {root.get('language')!r}")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name}: {source!r}"
            kind = translation.get("type")
            if kind:
                problems.append(f"{kind}: {where}")
                continue
            # A text with %n has one translation per plural form of the language.
            forms = translation.findall("numerusform")
            texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
            for text in texts:
                if not text:
                    problems.append(f"empty translation: {where}")
                if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                    problems.append(f"placeholders differ: {where} -> {text!r}")
                if accelerators(source) and accelerators(text) != 1:
                    problems.append(f"not one accelerator: {where} -> {text!r}")
            if (name, source) == ("coinwise::Translations", "en") and texts[0] != language:
                problems.append(f"language code {texts[0]!r} in the file for {language!r}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--source-root", required=True, help="the folder of the sources")
    parser.add_argument("--translations", required=True, help="the folder of the .ts files")
    parser.add_argument("sources", help="the sources lupdate reads, ;-separated")
    args = parser.parse_args()

    sources = [os.path.join(args.source_root, s) for s in args.sources.split(";")
               if s.endswith((".cpp", ".h"))]
    ts_files = sorted(glob.glob(os.path.join(args.translations, "coinwise_*.ts")))
    if not ts_files:
        print(f"no catalogues in {args.translations}")
        return 1

    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        copies = [shutil.copy(ts, scratch) for ts in ts_files]
        subprocess.run([args.lupdate, "-silent", "-locations", "none",
                        "-I", args.source_root, *sources, "-ts", *copies], check=True)
        for copy in copies:
            language = os.path.basename(copy)[len("coinwise_"):-len(".ts")]
            problems = problems_of(copy, language)
            for problem in problems:
                print(f"{os.path.basename(copy)}: {problem}")
            failed = failed or bool(problems)
    if failed:
        print("Run `cmake --build build --target update_translations`, then translate.")
        return 1
    print(f"{len(ts_files)} catalogues complete and current")
    return 0


if __name__ == "__main__":
    sys.exit(main())

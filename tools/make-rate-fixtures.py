#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zips the daily CSV fixture as the bank serves it, for the tests that must
not link libarchive themselves (the plugin test), and the seed zips of the
zip fuzz target. Run again after changing the CSV fixtures:
    python3 tools/make-rate-fixtures.py
"""
import pathlib
import zipfile

fixtures = pathlib.Path(__file__).resolve().parent.parent / "tests" / "rates" / "fixtures"
# A fixed date keeps the zip byte for byte the same from run to run.
entry = zipfile.ZipInfo("eurofxref.csv", date_time=(2026, 12, 11, 16, 0, 0))
entry.compress_type = zipfile.ZIP_DEFLATED
with zipfile.ZipFile(fixtures / "eurofxref.zip", "w") as archive:
    archive.writestr(entry, (fixtures / "daily.csv").read_bytes())

# Seeds of the zip fuzz target: the daily zip, a history zip with BOM and CRLF,
# and the refused shapes.
corpus = fixtures.parent.parent.parent / "fuzz" / "corpus" / "fuzz_rates_zip"
corpus.mkdir(parents=True, exist_ok=True)
history = (fixtures / "hist.csv").read_bytes()
seeds = {
    "daily": [("eurofxref.csv", (fixtures / "daily.csv").read_bytes())],
    "history-bom-crlf": [("eurofxref-hist.csv", b"\xef\xbb\xbf" + history.replace(b"\n", b"\r\n"))],
    "folder-and-note": [("data/", b""), ("data/readme.txt", b"about"), ("data/eurofxref.csv", history)],
    "two-csv": [("a.csv", history), ("b.csv", history)],
    "parent-path": [("../eurofxref.csv", history)],
    "no-csv": [("readme.txt", b"hello")],
    "stored-not-deflated": [("eurofxref.csv", history)],
}
for name, entries in seeds.items():
    with zipfile.ZipFile(corpus / name, "w") as archive:
        for path, content in entries:
            info = zipfile.ZipInfo(path, date_time=(2026, 12, 11, 16, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if name.startswith("stored") else zipfile.ZIP_DEFLATED
            archive.writestr(info, content)

#!/usr/bin/env python3
"""Zips the daily CSV fixture as the bank serves it, for the tests that must
not link libarchive themselves (the plugin test). Run from the repository root:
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

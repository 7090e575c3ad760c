#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""coinwise-cli as a user runs it: its output, its errors and its exit status,
each run with a settings folder and a cache folder of its own (a history
fixture in the form the history store writes), in several locales. Rate
downloads come from a server on 127.0.0.1."""

import argparse
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

ARGS = None

HISTORY = """coinwise rate history 1
1999-01-04 USD 1.1789 JPY 133.73 GRD 327.15
2021-03-05 USD 1.25 JPY 130 RUB 90
2021-03-08 USD 1.2 JPY 129
2021-04-01 USD 1.1 JPY 125
end 4
"""

# Dollar base and whole numbers, as the window leaves them.
SETTINGS = """[DP]
DP="###,##0"

[Startup]
USDollarBase=True
"""


class Run:
    def __init__(self, completed):
        self.code = completed.returncode
        self.out = completed.stdout
        self.err = completed.stderr

    @property
    def lines(self):
        return self.out.splitlines()


class CliTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="coinwise-cli-")
        self.config = os.path.join(self.home, "config")
        self.cache = os.path.join(self.home, "cache")
        os.makedirs(os.path.join(self.cache, "Coinwise"))
        os.makedirs(self.config)
        with open(os.path.join(self.cache, "Coinwise", "rate-history.txt"), "w") as f:
            f.write(HISTORY)

    def tearDown(self):
        shutil.rmtree(self.home)

    def env(self, locale="C.UTF-8", **more):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
               "XDG_CONFIG_HOME": self.config, "XDG_CACHE_HOME": self.cache,
               "LC_ALL": locale, "LANG": locale}
        env.update(more)
        return env

    def run_cli(self, *args, locale="C.UTF-8", **more):
        return Run(subprocess.run([ARGS.cli, *args], env=self.env(locale, **more), text=True,
                                  capture_output=True, timeout=60, stdin=subprocess.DEVNULL))

    def write(self, name, content, mode="w"):
        path = os.path.join(self.home, name)
        with open(path, mode) as f:
            f.write(content)
        return path

    def settings_file(self):
        return os.path.join(self.config, "Coinwise.conf")

    # convert

    def test_convert_prints_every_button(self):
        run = self.run_cli("convert", "100", "DEM")
        self.assertEqual(run.code, 0, run.err)
        self.assertEqual(len(run.lines), 24)
        self.assertEqual(run.lines[0].split(), ["Austrian", "Schilling", "703.55", "ATS"])
        self.assertEqual(run.lines[9].split(), ["German", "Mark", "100.00", "DEM"])
        self.assertEqual(run.lines[23].split(), ["Euro", "51.13", "EUR"])
        self.assertEqual(run.err, "")

    def test_convert_follows_the_window_settings(self):
        self.write("config/Coinwise.conf", SETTINGS)
        run = self.run_cli("convert", "100", "usd", "--to", "EUR,JPY")
        self.assertEqual(run.code, 0, run.err)
        # The dollar table and whole numbers, as the window shows them.
        self.assertEqual([line.split() for line in run.lines],
                         [["Euro", "92", "EUR"], ["Japanese", "Yen", "12,088", "JPY"]])

    def test_convert_in_the_users_locale(self):
        run = self.run_cli("convert", "1.234,50", "EUR", "--to", "USD", "--date", "05.03.2021",
                           locale="de_DE.UTF-8")
        self.assertEqual(run.code, 0, run.err)
        self.assertEqual(run.lines[0].split()[-2:], ["1.543,13", "USD"])

    def test_machine_formats_have_a_decimal_point(self):
        run = self.run_cli("convert", "1.234,50", "EUR", "--to", "USD,JPY", "--date", "2021-03-06",
                           "--format", "json", locale="de_DE.UTF-8")
        self.assertEqual(run.code, 0, run.err)
        data = json.loads(run.out)
        self.assertEqual(data["amount"], 1234.5)
        self.assertEqual(data["date"], "2021-03-05")
        self.assertEqual([(r["currency"], r["amount"]) for r in data["results"]],
                         [("USD", 1543.13), ("JPY", 160485.0)])
        self.assertIn("2021", run.err)  # the week-end is told, on standard error

        run = self.run_cli("convert", "10", "USD", "--to", "EUR", "--date", "2021-03-05",
                           "--format", "csv", locale="de_DE.UTF-8")
        self.assertEqual(run.out, "currency,name,amount\nEUR,Euro,8.00\n")

    def test_convert_refuses_bad_input(self):
        cases = [
            (["convert", "1.234,50", "USD"], 1, "1.234,50"),
            (["convert", "100", "Dollars"], 1, "Dollars"),
            (["convert", "100", "XYZ", "--date", "2021-03-05"], 1, "XYZ"),
            (["convert", "100", "USD", "--date", "1998-12-31"], 1, "1999"),
            (["convert", "100", "USD", "--date", "2021-02-30"], 1, "2021-02-30"),
            (["convert", "100", "USD", "--date", "03/04/2021"], 1, "2021-04-03 or 2021-03-04"),
            (["convert", "100", "RUB", "--date", "2021-03-08"], 2, "RUB"),
            (["convert", "100", "USD", "--date", "2005-06-01"], 2, "update --history"),
            (["convert", "100"], 1, "--help"),
            (["convert", "100", "USD", "--format", "xml"], 1, "xml"),
            (["exchange"], 1, "exchange"),
            ([], 1, "convert"),
        ]
        for args, code, told in cases:
            with self.subTest(args=args):
                run = self.run_cli(*args)
                self.assertEqual(run.code, code, run.err)
                self.assertEqual(run.out, "")
                self.assertIn(told, run.err)

    def test_errors_in_the_users_language(self):
        run = self.run_cli("convert", "100", "Dollars", locale="de_DE.UTF-8")
        self.assertEqual(run.code, 1)
        self.assertIn("Dollars", run.err)
        self.assertNotIn("neither", run.err)

    def test_help(self):
        run = self.run_cli("--help")
        self.assertEqual(run.code, 0)
        for word in ["convert-list", "--date", "--to", "--format", "--apply"]:
            self.assertIn(word, run.out)

    # rates

    def test_rates_in_use_and_of_a_day(self):
        run = self.run_cli("rates")
        self.assertEqual(run.code, 0, run.err)
        self.assertEqual(len(run.lines), 25)
        self.assertIn("Euro", run.lines[0])
        self.assertEqual(run.lines[23].split(), ["US", "Dollar", "1.082500", "USD"])

        run = self.run_cli("rates", "--date", "2021-03-07", "--format", "csv")
        self.assertEqual(run.code, 0, run.err)
        self.assertIn("USD,US Dollar,1.25", run.lines)
        self.assertIn("DEM,German Mark,1.95583", run.lines)
        self.assertIn("RUB,Russian Ruble,90", run.lines)

        run = self.run_cli("rates", "--date", "2005-01-03")
        self.assertEqual(run.code, 2)

    # convert-list

    def test_convert_list(self):
        path = self.write("card.csv", "Date;Amount;Currency\r\n"
                                      "2021-03-06;\"1,234.50\";usd\r\n"
                                      "2021-04-02;13000;Japanese Yen\r\n")
        run = self.run_cli("convert-list", path, "--to", "EUR,USD", "--format", "csv")
        self.assertEqual(run.code, 0, run.err)
        self.assertEqual(run.lines, [
            "Row,Date,Amount,Currency,Rates of,Rate EUR,EUR,Rate USD,USD,Note",
            "2,2021-03-06,1234.5,USD,2021-03-05,0.8,987.60,1,1234.50,"
            "A weekend: the rates of the last working day before it.",
            "3,2021-04-02,13000,JPY,2021-04-01,0.008,104.00,0.0088,114.40,"
            "A holiday without rates: the rates of the last working day before it.",
            "Total,,,,,,1091.60,,1348.90,Rows converted: 2 of 2.",
        ])

    def test_convert_list_marks_rows_it_cannot_convert(self):
        path = self.write("mixed.csv", "2021-03-05,\"1.234,50\",USD\n"
                                       "2021-03-05,12,XYZ\n"
                                       "2021-03-05,10,USD\n")
        run = self.run_cli("convert-list", path)
        self.assertEqual(run.code, 1)
        self.assertEqual(run.err.splitlines(), [
            "Row 1: \u201c1.234,50\u201d is not an amount as your locale writes numbers, "
            "such as 1,234.50.",
            "Row 2: The European Central Bank has never published a rate for XYZ.",
        ])
        self.assertEqual(run.lines[-1].split()[:2], ["Total", "8.00"])
        self.assertEqual(len(run.lines), 5)  # headings, three rows, totals

        path = self.write("old.csv", "2005-06-01,10,USD\n2021-03-05,10,USD\n")
        self.assertEqual(self.run_cli("convert-list", path).code, 2)

    def test_convert_list_refuses_what_is_no_list(self):
        cases = [
            ("empty.csv", b"", "no rows"),
            ("picture.csv", b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", "not a text file"),
            ("quote.csv", b"a,\"b\nc,d\n", "line 1"),
        ]
        for name, content, told in cases:
            with self.subTest(name=name):
                run = self.run_cli("convert-list", self.write(name, content, "wb"))
                self.assertEqual(run.code, 1)
                self.assertIn(told, run.err)
        run = self.run_cli("convert-list", os.path.join(self.home, "missing.csv"))
        self.assertEqual(run.code, 1)
        self.assertIn("missing.csv", run.err)

    # update and import

    def test_import_fills_the_history_and_changes_no_settings(self):
        run = self.run_cli("import", os.path.join(ARGS.rate_fixtures, "hist.xml"))
        self.assertEqual(run.code, 0, run.err)
        self.assertIn("hist.xml", run.out)
        with open(os.path.join(self.cache, "Coinwise", "rate-history.txt")) as f:
            history = f.read()
        self.assertIn("2000-12-29 ", history)
        self.assertIn("2021-04-01 ", history)
        self.assertFalse(os.path.exists(self.settings_file()))

        run = self.run_cli("import", os.path.join(ARGS.rate_fixtures, "hist.xml"), "--apply")
        self.assertEqual(run.code, 0, run.err)
        with open(self.settings_file()) as f:
            settings = f.read()
        self.assertIn("Date=2021-04-01", settings)
        run = self.run_cli("rates")
        self.assertIn("1.1", run.lines[23].split())

        run = self.run_cli("import", self.write("bad.xml", "<nothing/>"))
        self.assertEqual(run.code, 1)
        self.assertIn("bad.xml", run.err)

    def test_update_from_a_local_server(self):
        served = tempfile.mkdtemp(prefix="coinwise-served-")
        self.addCleanup(shutil.rmtree, served)
        shutil.copy(os.path.join(ARGS.window_fixtures, "daily-all.xml"),
                    os.path.join(served, "eurofxref-daily.xml"))

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=served, **kwargs)

            def log_message(self, *args):
                pass

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.shutdown)
        url = f"http://127.0.0.1:{server.server_address[1]}/"

        run = self.run_cli("update", COINWISE_RATES_URL=url)
        self.assertEqual(run.code, 0, run.err)
        run = self.run_cli("convert", "100", "EUR", "--to", "USD", "--date", "2026-12-11")
        self.assertEqual(run.lines, ["US Dollar  107.05  USD"])
        self.assertFalse(os.path.exists(self.settings_file()))

        os.remove(os.path.join(served, "eurofxref-daily.xml"))
        run = self.run_cli("update", COINWISE_RATES_URL=url)
        self.assertEqual(run.code, 2)
        self.assertNotEqual(run.err, "")

    # libraries

    def test_maps_no_widget_or_sound_library(self):
        """The program waits on a pipe for its list, while its memory map is read."""
        pipe = os.path.join(self.home, "list.csv")
        os.mkfifo(pipe)
        proc = subprocess.Popen([ARGS.cli, "convert-list", pipe], env=self.env(), text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            maps = ""
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and "libQt6Core" not in maps:
                time.sleep(0.05)
                with open(f"/proc/{proc.pid}/maps") as f:
                    maps = f.read()
            with open(pipe, "w") as f:
                f.write("2021-03-05,10,USD\n")
            out, err = proc.communicate(timeout=30)
        finally:
            proc.kill()
        self.assertEqual(proc.returncode, 0, err)
        self.assertIn("libQt6Core", maps)
        # Qt Network comes with the reader plugin, only for `update`.
        for library in ["libQt6Gui", "libQt6Widgets", "libQt6Multimedia", "libpulse",
                        "libasound", "coinwise_ratesreader", "libarchive", "libQt6Network"]:
            self.assertNotIn(library, maps)


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--rate-fixtures", required=True)
    parser.add_argument("--window-fixtures", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshots of Tools > Rate History in docs/: the made-up history of
# the tests, in English (per euro, everything held) and in German (three
# currencies on a logarithmic scale, ten years), each in a private Xvfb.
# Run from the top of the source tree after `make build`.
set -e
build=${1:-build}
cmake --build "$build" --target history_screenshot
shoot() {
    LANGUAGE=$1 LANG=$2 LC_ALL= xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/tests/windows/history/history_screenshot" "docs/history-$1.png" "$3"
}
shoot en en_US.UTF-8 0
shoot de de_DE.UTF-8 1

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target for a set time, JOBS at once, from the committed
# seed corpus. New inputs go to the build folder, never into fuzz/corpus.
# A target that fails shows the end of its log and the input to replay:
#     BUILD_DIR/<target> BUILD_DIR/artifacts/<target>-crash-...
# Usage: fuzz/run.sh BUILD_DIR SECONDS JOBS
set -eu
here=$(cd "$(dirname "$0")" && pwd)

if [ "$1" = "--one" ]; then
    build=$2 seconds=$3 target=$4
    mkdir -p "$build/corpus/$target"
    case "$target" in
        fuzz_rates_* | fuzz_history) dict="$here/rates.dict" ;;
        fuzz_list) dict="$here/list.dict" ;;
        *) dict="$here/numbers.dict" ;;
    esac
    if "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -dict="$dict" -artifact_prefix="$build/artifacts/$target-" \
        -print_final_stats=1 "$build/corpus/$target" "$here/corpus/$target" \
        >"$build/logs/$target.log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$target.log")
        echo "fuzz: $target passed, $runs inputs in ${seconds} s"
    else
        echo "fuzz: $target FAILED; the end of $build/logs/$target.log:"
        tail -n 40 "$build/logs/$target.log"
        exit 1
    fi
    exit 0
fi

build=$1 seconds=$2 jobs=$3
rm -rf "$build/artifacts" "$build/logs"
mkdir -p "$build/artifacts" "$build/logs"
printf '%s\n' fuzz_to_number fuzz_to_text fuzz_format fuzz_separators fuzz_conversion \
    fuzz_list fuzz_rates_xml fuzz_rates_csv fuzz_rates_zip fuzz_history |
    xargs -P "$jobs" -I '{}' "$here/run.sh" --one "$build" "$seconds" '{}'

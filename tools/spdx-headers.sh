#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line first (after a shebang) in every source file of
# ours that lacks it: C++, CMake, Python, shell and the Makefile, as git lists
# them (tracked, or new and not ignored). Running it again changes nothing.
#     tools/spdx-headers.sh           add the line where it is missing
#     tools/spdx-headers.sh --check   only list the files without it; fails if any
set -eu

cd "$(dirname "$0")/.."
LINE_TEXT="SPDX-License-Identifier: GPL-3.0-or-later"

check=no
case "${1-}" in
    --check) check=yes ;;
    "") ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

# The comment that starts the line in the file, or nothing for a file that
# is not source code (data, pictures, translations, documentation).
comment_of() {
    case "$1" in
        *.cpp | *.h | *.h.in) echo "//" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.py | *.sh | Makefile) echo "#" ;;
        fuzz/corpus/* | resources/* | translations/* | tests/*/fixtures/*) ;;
        *) if [ "$(head -c 2 "$1")" = "#!" ]; then echo "#"; fi ;;
    esac
}

# Whether the file's first line, or its second after a shebang, is the line.
has_line() {
    awk -v want="$2 $LINE_TEXT" '
        NR == 1 && /^#!/ { next }
        { found = ($0 == want); exit }
        END { exit !found }' "$1"
}

missing=0
files=$(mktemp)
trap 'rm -f "$files"' EXIT
git ls-files --cached --others --exclude-standard >"$files"
while IFS= read -r file; do
    [ -f "$file" ] && [ ! -L "$file" ] || continue
    comment=$(comment_of "$file")
    [ -n "$comment" ] || continue
    has_line "$file" "$comment" && continue
    if [ "$check" = yes ]; then
        echo "no SPDX line: $file"
        missing=$((missing + 1))
        continue
    fi
    # Keeps the file's mode: the new text is written into the same file.
    awk -v line="$comment $LINE_TEXT" '
        NR == 1 && /^#!/ { print; print line; next }
        NR == 1 { print line }
        { print }
        END { if (NR == 0) print line }' "$file" >"$file.spdx-tmp"
    cat "$file.spdx-tmp" >"$file"
    rm -f "$file.spdx-tmp"
    echo "added: $file"
done <"$files"

if [ "$missing" -gt 0 ]; then
    echo "$missing source files lack '$LINE_TEXT'; run tools/spdx-headers.sh" >&2
    exit 1
fi

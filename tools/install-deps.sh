#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Coinwise need.
# Only missing packages are fetched, so a second run is quick.
set -eu

PACKAGES="
cmake
ninja-build
g++
make
pkgconf
qt6-base-dev
qt6-qpa-plugins
qt6-multimedia-dev
libarchive-dev
libicu-dev
libexpat1-dev
qt6-tools-dev
qt6-l10n-tools
qt6-translations-l10n
libbenchmark-dev
libpugixml-dev
xvfb
xauth
fonts-dejavu-core
fonts-liberation2
python3
python3-gi
gir1.2-atspi-2.0
python3-xlib
at-spi2-core
dbus
xdotool
pulseaudio
pulseaudio-utils
desktop-file-utils
appstream
dpkg-dev
man-db
clang
libxcb1-dev
"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=""

# Installs those of the given packages that are not installed yet.
install_missing() {
    missing=""
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        case "$status" in
            "install ok installed") ;;
            *) missing="$missing $pkg" ;;
        esac
    done
    [ -z "$missing" ] && return 0

    echo "Installing:$missing"
    if [ -z "$updated" ]; then
        $SUDO apt-get update -qq
        updated=yes
    fi
    # shellcheck disable=SC2086
    $SUDO apt-get install -y -qq --no-install-recommends $missing </dev/null
}

# shellcheck disable=SC2086
install_missing $PACKAGES

# The fuzzers need the sanitizer runtime of the distribution's own clang,
# whose package name carries clang's major version.
install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"

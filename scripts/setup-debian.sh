#!/usr/bin/env bash
# Set-up on Debian 12: installs the Debian packages that are missing (with sudo when not root),
# configures and builds, then starts the full edition or runs every test.
#
#   scripts/setup-debian.sh build   install what is missing, build into ./build
#   scripts/setup-debian.sh run     ... and start tavrel
#   scripts/setup-debian.sh test    ... and run every test through CTest
#
# BUILD_DIR chooses another build directory.
set -euo pipefail

command=${1:-build}
case $command in
build | run | test) ;;
*) echo "usage: $0 [build|run|test]" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

packages=(
    # build
    cmake ninja-build g++ qt6-base-dev libgl1-mesa-dev libxcb1-dev
    # run: the xcb platform's cursor library and the Japanese Gothic fonts the window asks for
    # (Mona has the design fonts' character widths; Noto Sans CJK brings a real bold)
    libxcb-cursor0 fonts-mona fonts-ipafont-gothic fonts-noto-cjk
    # end-to-end tests: a private X server, window managers, input, clipboard, screenshots
    xvfb xauth openbox icewm xdotool xclip imagemagick x11-utils desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build"

case $command in
run) exec "$build/full/tavrel" ;;
test) ctest --test-dir "$build" --output-on-failure -j "$(nproc)" ;;
esac

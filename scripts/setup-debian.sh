#!/usr/bin/env bash
# Set-up on Debian 12: installs the Debian packages that are missing (with sudo when not root),
# configures and builds, then starts the full edition or runs every test.
#
#   scripts/setup-debian.sh build   install what is missing, build into ./build
#   scripts/setup-debian.sh run     ... and start tavrel
#   scripts/setup-debian.sh test    ... and run every test through CTest: first the unit and
#                                   window tiers of a second build under AddressSanitizer and
#                                   UndefinedBehaviorSanitizer (./build-sanitize), then all tiers
#
# BUILD_DIR and SANITIZE_BUILD_DIR choose other build directories.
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
test)
    sanitize_build=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
    cmake -S "$root" -B "$sanitize_build" -G Ninja -DTAVREL_SANITIZE=ON
    cmake --build "$sanitize_build"
    # Any report fails its test: ASan and UBSan stop the program, LeakSanitizer sets the
    # exit status. A stack frame used after its function returned is caught too.
    ASAN_OPTIONS=detect_stack_use_after_return=1:detect_leaks=1:strict_init_order=1:check_initialization_order=1 \
        LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir "$sanitize_build" -L '^(unit|window)$' --output-on-failure -j "$(nproc)"
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    ;;
esac

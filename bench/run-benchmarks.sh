#!/bin/sh
# Runs every built benchmark (BUILD_DIR/bench/bench_*) twice: on the offscreen platform
# and on a private Xvfb server with the xcb platform. Builds nothing.
#
#   bench/run-benchmarks.sh [BUILD_DIR] [-- ARGS passed to each benchmark]
#
# BUILD_DIR defaults to ./build; configure it with -DCMAKE_BUILD_TYPE=Release or
# RelWithDebInfo and build it first.
set -eu

build=build
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    build=$1
    shift
fi
[ $# -gt 0 ] && [ "$1" = "--" ] && shift

benches=
for b in "$build"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] && benches="$benches $b"
done
if [ -z "$benches" ]; then
    echo "run-benchmarks: no benchmarks in $build/bench; build them first" >&2
    exit 1
fi

echo "== offscreen"
for b in $benches; do
    QT_QPA_PLATFORM=offscreen "$b" "$@"
done

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "run-benchmarks: Xvfb not found; xcb runs skipped" >&2
    exit 1
fi

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display and writes its number to the fifo once it accepts clients.
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/displayfd" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
if ! read -r display <"$tmp/displayfd" || [ -z "$display" ]; then
    echo "run-benchmarks: Xvfb did not start:" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi

echo "== xcb (Xvfb :$display)"
for b in $benches; do
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$b" "$@"
done

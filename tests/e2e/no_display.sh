#!/usr/bin/env bash
# Started where no display can be opened, each program says so plainly and exits with status 1,
# not with Qt's abort (status 134, a core dump, and advice to reinstall).
# Usage: no_display.sh TAVREL_BINARY TAVRELET_BINARY
source "$(dirname "$0")/lib.sh"

# A display number that no server answers; the private servers of other tests count up from 0.
unused=4000
while [[ -e /tmp/.X11-unix/X$unused || -e /tmp/.X$unused-lock ]]; do unused=$((unused + 1)); done

for binary in "$@"; do
    name=$(basename "$binary")
    for case in "unset" ":$unused"; do
        if [[ $case == unset ]]; then
            err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$binary" 2>&1 >/dev/null)
            status=$?
            want="$name: no display could be opened: DISPLAY is not set."
        else
            err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY="$case" "$binary" 2>&1 >/dev/null)
            status=$?
            want="$name: no display could be opened at \"$case\"."
        fi
        e2e_check "$name with DISPLAY $case exits with status 1" 1 "$status"
        e2e_check "$name with DISPLAY $case says why, in one line" "$want" "$err"
    done
done
e2e_finish

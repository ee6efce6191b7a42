#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: both programs, a desktop entry for each and the icon
# where a desktop looks for them; the installed compact program opens its window.
source "$(dirname "$0")/../lib.sh"
build=${1:?usage: install.sh BUILD_DIRECTORY}
cmake=${CMAKE_COMMAND:-cmake}
e2e_require identify

prefix=$E2E_TMP/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1; then
    cat "$E2E_TMP/install.log" >&2
    e2e_fail "cmake --install"
    e2e_finish
fi

for program in tavrel tavrelet; do
    e2e_check "bin/$program is installed" yes "$([[ -x $prefix/bin/$program ]] && echo yes || echo no)"
    entry=$prefix/share/applications/$program.desktop
    e2e_check "$program.desktop is installed" yes "$([[ -f $entry ]] && echo yes || echo no)"
    [[ -f $entry ]] || continue
    if command -v desktop-file-validate >/dev/null 2>&1; then
        e2e_check "$program.desktop is valid" "" "$(desktop-file-validate "$entry" 2>&1)"
    fi
    e2e_check "$program.desktop starts $program" "$program" "$(sed -n 's/^Exec=//p' "$entry")"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for size in 32 64; do
        png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
        e2e_check "$program's icon at ${size}x${size}" "$size $size" \
            "$(identify -format '%w %h' "$png" 2>/dev/null || echo missing)"
    done
done

e2e_start_x
e2e_start_app "$prefix/bin/tavrelet"
if e2e_wait_window "Tavrel by Quibna"; then
    e2e_check "the installed tavrelet opens its window" "562 249" "$(e2e_client_size)"
else
    e2e_fail "the installed tavrelet opens its window"
fi

e2e_finish

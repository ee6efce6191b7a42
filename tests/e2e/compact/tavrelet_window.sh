#!/usr/bin/env bash
# The compact window's frame under a window manager: fixed size, no minimise or maximise
# control, no task-bar button; Esc does nothing; the "Gradation" button sets the heights.
source "$(dirname "$0")/../lib.sh"
: "${TAVRELET:?path of the tavrelet binary}"

e2e_start_x --wm
e2e_start_app "$TAVRELET"
e2e_wait_window "Tavrel by Quibna" || exit 1

e2e_check "client area 8430 x 3735 twips" "562 249" "$(e2e_client_size)"

# What the window asks of any window manager.
hints=$(xprop -id "$E2E_WIN" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
read -r mflags mfunctions mdecorations _ <<<"$hints"
# Functions (flag 1): no "all" (1), no minimise (8), no maximise (16).
e2e_check "Motif functions without minimise or maximise" "1 0" \
    "$((mflags & 1)) $((mfunctions & (1 | 8 | 16)))"
# Decorations (flag 2): no "all" (1), no minimise box (32), no maximise box (64).
e2e_check "Motif decorations without minimise or maximise box" "2 0" \
    "$((mflags & 2)) $((mdecorations & (1 | 32 | 64)))"
sizes=$(xprop -id "$E2E_WIN" WM_NORMAL_HINTS)
min=$(sed -n 's/.*minimum size: //p' <<<"$sizes")
max=$(sed -n 's/.*maximum size: //p' <<<"$sizes")
e2e_check "fixed size (minimum = maximum)" "562 by 249 562 by 249" "$min $max"
state=$(xprop -id "$E2E_WIN" _NET_WM_STATE)
e2e_check "no task-bar button" yes "$(grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" && echo yes || echo "no: $state")"

# What the window manager then allows. Openbox offers no maximising for a fixed size (it
# ignores the Motif minimise hint); a manager that honours the hints offers neither.
allowed() { xprop -id "$E2E_WIN" _NET_WM_ALLOWED_ACTIONS; }
has_action() { grep -q "_NET_WM_ACTION_$1\\b" <<<"$(allowed)"; }
e2e_check "openbox: no maximise action" no "$(has_action MAXIMIZE_HORZ || has_action MAXIMIZE_VERT && echo yes || echo no)"
if command -v icewm >/dev/null 2>&1; then
    icewm --replace >"$E2E_TMP/icewm.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_poll 10 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
        xprop -id $E2E_WIN _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE &&
        ! xprop -id $E2E_WIN _NET_WM_ALLOWED_ACTIONS | grep -q _OB_" ||
        e2e_log "icewm did not take over"
    e2e_check "icewm: no minimise action" no "$(has_action MINIMIZE && echo yes || echo no)"
    e2e_check "icewm: no maximise action" no "$(has_action MAXIMIZE_HORZ || has_action MAXIMIZE_VERT && echo yes || echo no)"
    e2e_check "icewm: no task-bar button" yes "$(xprop -id "$E2E_WIN" _NET_WM_STATE | grep -q SKIP_TASKBAR && echo yes || echo no)"
    sleep 0.3
    e2e_client_origin
else
    e2e_log "icewm not installed: the honoured-hints checks are left out"
fi

e2e_activate 150 28
# No key preview: Esc neither iconifies nor closes the window.
e2e_key Escape
sleep 0.5
e2e_check "Esc leaves the window as it is" Normal "$(e2e_wm_state)"

# "Gradation" lies right of the client area: Shift+Tab from the plane reaches it.
opening=$(e2e_outer_height)
heights=()
for n in 1 2 3; do
    ((n == 1)) && e2e_key shift+Tab
    e2e_key space
    sleep 0.5
    heights+=("$(e2e_outer_height)")
done
# 8850 and 5850 twips at 15 twips a pixel.
e2e_check "three presses: outer heights" "590 390 590" "${heights[*]}"
e2e_check "both heights exceed the opening one" 1 "$((opening < 390))"
e2e_check "the application still runs" yes "$(e2e_app_running && echo yes || echo no)"

e2e_finish

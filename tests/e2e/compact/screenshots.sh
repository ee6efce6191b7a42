#!/usr/bin/env bash
# A picture of each program's window, framed by a window manager, after a pick and a palette
# click: tavrel.png and tavrelet.png in the directory given (the README's pictures).
# With QT_SCALE_FACTOR exported the pictures show that scale (give E2E_SCREEN room for it).
E2E_SCALE=${E2E_SCALE:-${QT_SCALE_FACTOR:-1}}
source "$(dirname "$0")/../lib.sh"
: "${TAVREL:?path of the tavrel binary}" "${TAVRELET:?path of the tavrelet binary}"
e2e_require identify
out=${1:?usage: screenshots.sh OUTPUT_DIRECTORY}
mkdir -p "$out"

# shoot NAME CLIENT_WIDTH CLIENT_HEIGHT: the framed window into $out/NAME.png.
shoot() {
    sleep 0.5
    import -frame -window "$E2E_WIN" "$out/$1.png"
    local size
    size=$(identify -format '%w %h' "$out/$1.png")
    read -r w h <<<"$size"
    e2e_check "$1.png holds the framed window" yes \
        "$( ((w >= $2 && h > $3)) && echo yes || echo "no: $size")"
}

e2e_start_x --wm
# A window manager that honours the windows' frame hints draws the frames as a desktop would;
# openbox, the fallback, draws minimise and maximise boxes on every window.
if command -v icewm >/dev/null 2>&1; then
    _openbox=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')
    icewm --replace >"$E2E_TMP/icewm.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_poll 10 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
        [[ \$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print \$NF}') != $_openbox ]]" ||
        e2e_log "icewm did not take over"
fi

# The full edition: pick orange from the plane, make it the start colour.
e2e_start_app "$TAVREL"
e2e_wait_window "Tavrel by Quibna" || exit 1
e2e_activate
e2e_move $((8 + 200)).5 80.5
e2e_check_clipboard "tavrel: picked" "FFC850"
e2e_click $(e2e_centre $((7200 + 120)) $((1560 + 160)) 195 255)
e2e_move $(e2e_centre 240 4140 1695 255) # "Base Pattern": the pointer rests off the plane
shoot tavrel 710 509
kill "$E2E_APP_PID"; wait "$E2E_APP_PID" 2>/dev/null
E2E_APP_PID=""

# The compact edition: orange as the start colour, its negative after a pick of pink as the end.
e2e_start_app "$TAVRELET"
e2e_wait_window "Tavrel by Quibna" || exit 1
e2e_activate 150 28
e2e_move 100.5 40.5
e2e_check_clipboard "tavrelet: picked" "FFC850"
e2e_click $(e2e_centre $((2160 + 120)) $((2040 + 285)) 135 220)        # group(80): the colour
e2e_click $(e2e_centre 5520 1800 975 255)                               # endcolor
e2e_move 20.5 120.5
e2e_click $(e2e_centre $((2160 + 120 + 1800)) $((2040 + 285)) 135 220) # group(95): its negative
e2e_move 150 28
shoot tavrelet 562 249

e2e_finish

# Shared helpers for the end-to-end tests: a private X server, the real binary driven with
# xdotool, the clipboard read by another process, screen pixels read from a screenshot.
#
# Source it from a bash script, then for example:
#   e2e_start_x --wm                       # own Xvfb (+ openbox); cleaned up on exit
#   e2e_start_app "$TAVREL"                # or: e2e_start_app env QT_SCALE_FACTOR=2 "$TAVREL"
#   e2e_wait_window "Tavrel by Quibna"     # sets E2E_WIN, E2E_OX, E2E_OY
#   e2e_activate 290 10                    # activate, then click a spot that has no handler
#   e2e_click 20 120                       # client pixels (logical: E2E_SCALE is applied)
#   e2e_check_clipboard "copies #0F0000" "#0F0000"
#   e2e_screenshot; e2e_check_pixel "swatch" 100 50 255,0,0
#   e2e_finish                             # exit status: 0 when every check passed
#
# Client coordinates are Qt's logical pixels from the client area's top-left corner and may be
# fractional; the screen position is origin + floor(p * E2E_SCALE). Controls are hit anywhere
# inside; pass their middle. For the first screen pixel of a whole logical pixel (the one a
# picture's pixel starts at on a scaled screen) use e2e_device or e2e_move_pixel, which count in
# whole numbers: awk prints fractions with six significant digits, and p + 0.5 / E2E_SCALE can
# land one screen pixel short.

set -uo pipefail

E2E_SCALE=${E2E_SCALE:-1}
# The scale as a fraction E2E_NUM / E2E_DEN (1.5 is 3 / 2), for screen pixels in whole numbers.
read -r E2E_NUM E2E_DEN < <(awk -v s="$E2E_SCALE" 'BEGIN {
    for (d = 1; d <= 16; d++) if (s * d == int(s * d)) { print s * d, d; exit }
    print int(s * 1000 + 0.5), 1000 }')
E2E_SCREEN=${E2E_SCREEN:-1600x1200}
E2E_FAILS=0
E2E_CHECKS=0
E2E_PIDS=()
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
E2E_ARTIFACTS=${E2E_ARTIFACTS:-$E2E_TMP}
mkdir -p "$E2E_ARTIFACTS"
E2E_SHOT=""
E2E_SHOT_RAW=""
E2E_SHOT_W=0
E2E_WIN=""
E2E_OX=0
E2E_OY=0
E2E_WM=0

e2e_log() { printf '%s\n' "$*" >&2; }

# Checks that the tools are there; without them the test is skipped (77) outside CI, fails in CI.
e2e_require() {
    local missing=() tool
    for tool in Xvfb xdotool xclip import convert xwininfo xprop od awk "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if ((${#missing[@]})); then
        e2e_log "missing tools: ${missing[*]} (scripts/setup-debian.sh installs them)"
        [[ ${CI:-} == true ]] && exit 1
        exit 77
    fi
}

e2e_cleanup() {
    local i
    # Newest first: the app, then the window manager, then the X server.
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    E2E_PIDS=()
    [[ $E2E_ARTIFACTS == "$E2E_TMP" ]] || cp -f "$E2E_TMP"/*.log "$E2E_ARTIFACTS"/ 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# Polls a command until it succeeds: e2e_poll SECONDS COMMAND...
e2e_poll() {
    local deadline=$((SECONDS + $1)) ; shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

_e2e_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# e2e_start_x [--wm] [--size WxH]: a private Xvfb on a free display (+ openbox).
e2e_start_x() {
    local wm=0
    while (($#)); do
        case $1 in
        --wm) wm=1 ;;
        --size) E2E_SCREEN=$2; shift ;;
        *) e2e_log "e2e_start_x: unknown option $1"; return 2 ;;
        esac
        shift
    done
    e2e_require
    ((wm)) && e2e_require openbox
    local dfile=$E2E_TMP/display
    : >"$dfile"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset \
        3>"$dfile" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    if ! e2e_poll 10 grep -q '[0-9]' "$dfile"; then
        e2e_log "Xvfb did not start:"; cat "$E2E_TMP/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(tr -dc 0-9 <"$dfile")"
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY
    e2e_log "X server on $DISPLAY (${E2E_SCREEN})"
    # Keep the pointer off every window until a test moves it.
    xdotool mousemove 0 0
    if ((wm)); then
        openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
        E2E_PIDS+=($!)
        e2e_poll 10 _e2e_wm_ready || { e2e_log "openbox did not start"; return 1; }
        E2E_WM=1
    fi
}

# e2e_start_app [env VAR=value ...] BINARY [ARGS...]
e2e_start_app() {
    QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=0 NO_AT_BRIDGE=1 "$@" >>"$E2E_TMP/app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
}

e2e_app_running() { kill -0 "$E2E_APP_PID" 2>/dev/null; }

# e2e_stop_app: ends the application that e2e_start_app started last.
e2e_stop_app() {
    local i
    kill "$E2E_APP_PID" 2>/dev/null || true
    wait "$E2E_APP_PID" 2>/dev/null || true
    for i in "${!E2E_PIDS[@]}"; do
        [[ ${E2E_PIDS[i]} == "$E2E_APP_PID" ]] && unset 'E2E_PIDS[i]'
    done
    E2E_PIDS=("${E2E_PIDS[@]}")
    E2E_APP_PID=""
    E2E_WIN=""
}

_e2e_find_window() {
    E2E_WIN=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [[ -n $E2E_WIN ]] || return 1
    # With a window manager, wait until it has framed the window.
    ((E2E_WM == 0)) || xprop -id "$E2E_WIN" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}

# e2e_wait_window TITLE [SECONDS]: sets E2E_WIN and the client origin.
e2e_wait_window() {
    if ! e2e_poll "${2:-15}" _e2e_find_window "$1"; then
        e2e_log "no window named '$1'; application log:"; cat "$E2E_TMP/app.log" >&2
        return 1
    fi
    sleep 0.3 # the first paint
    e2e_client_origin
}

# The client area's top-left corner on the screen (screen pixels): E2E_OX, E2E_OY.
e2e_client_origin() {
    local info
    info=$(xwininfo -id "$E2E_WIN")
    E2E_OX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    E2E_OY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
}

# e2e_place_window SX SY: moves the window (its frame, as the window manager does it) so that the
# client area's corner stands at screen pixel (SX, SY); sets E2E_OX, E2E_OY.
e2e_place_window() {
    local ext x y try
    ext=($(e2e_frame_extents))
    x=$(($1 - ext[0]))
    y=$(($2 - ext[2]))
    for try in 1 2 3; do
        xdotool windowmove "$E2E_WIN" "$x" "$y"
        e2e_poll 2 _e2e_placed "$1" "$2" && return 0
        # Managers differ in what a move request means: aim off by what was missed.
        x=$((x + $1 - E2E_OX))
        y=$((y + $2 - E2E_OY))
    done
    return 1
}
_e2e_placed() { e2e_client_origin; ((E2E_OX == $1 && E2E_OY == $2)); }

# e2e_place_residue R: the window placed at a screen position of residue R across and R + 1 down,
# modulo the scale's numerator (Qt keeps the window's logical position rounded from it).
e2e_place_residue() {
    e2e_place_window $((E2E_NUM * 100 + $1)) $((E2E_NUM * 70 + ($1 + 1) % E2E_NUM))
}

# The client area's size in screen pixels: "W H".
e2e_client_size() {
    xwininfo -id "$E2E_WIN" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}

# The window manager's frame extents: "left right top bottom" (0 0 0 0 without one).
e2e_frame_extents() {
    local v
    v=$(xprop -id "$E2E_WIN" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    echo "${v:-0 0 0 0}"
}

# The whole window's height, title bar and borders included, in screen pixels.
e2e_outer_height() {
    local h ext
    read -r _ h < <(e2e_client_size)
    ext=($(e2e_frame_extents))
    echo $((h + ext[2] + ext[3]))
}

# Screen position of a client point: prints "X Y".
e2e_to_screen() {
    awk -v x="$1" -v y="$2" -v s="$E2E_SCALE" -v ox="$E2E_OX" -v oy="$E2E_OY" \
        'BEGIN { printf "%d %d\n", ox + int(x * s), oy + int(y * s) }'
}

# e2e_move X Y: move the real pointer to a client point.
e2e_move() {
    e2e_move_screen $(e2e_to_screen "$1" "$2")
}

# e2e_device X Y: the first screen pixel of whole logical client pixel (X, Y), in screen pixels
# from the client area's corner (X * E2E_SCALE rounded up); prints "DX DY".
e2e_device() {
    echo "$((($1 * E2E_NUM + E2E_DEN - 1) / E2E_DEN)) $((($2 * E2E_NUM + E2E_DEN - 1) / E2E_DEN))"
}

# e2e_move_screen SX SY: move the real pointer to a screen pixel.
e2e_move_screen() {
    xdotool mousemove "$1" "$2"
    xdotool getmouselocation >/dev/null # a round trip: the move has reached the server
}

# e2e_move_pixel X Y: move the real pointer to the first screen pixel of whole logical client
# pixel (X, Y).
e2e_move_pixel() {
    local dx dy
    read -r dx dy < <(e2e_device "$1" "$2")
    e2e_move_screen $((E2E_OX + dx)) $((E2E_OY + dy))
}

# e2e_click X Y [BUTTON]: move there and click (button 1 by default).
e2e_click() {
    e2e_move "$1" "$2"
    xdotool click "${3:-1}"
}

# e2e_key KEY...: key presses (xdotool names: Escape, Tab, space, ctrl+a) to the focused window.
e2e_key() { xdotool key --delay 30 "$@"; }

# e2e_type TEXT: type text into the focused control.
e2e_type() { xdotool type --delay 30 -- "$1"; }

_e2e_is_active() {
    if ((E2E_WM)); then
        [[ $(xdotool getactivewindow 2>/dev/null) == "$E2E_WIN" ]]
    else
        [[ $(xdotool getwindowfocus 2>/dev/null) == "$E2E_WIN" ]]
    fi
}

# e2e_activate [X Y]: make the window active, then (optionally) click a client point that has no
# handler, so that the next click reaches its control instead of only activating the window.
e2e_activate() {
    if ((E2E_WM)); then
        xdotool windowactivate "$E2E_WIN" 2>/dev/null || true
    else
        xdotool windowfocus "$E2E_WIN" 2>/dev/null || true
    fi
    e2e_poll 5 _e2e_is_active || e2e_log "window $E2E_WIN did not become active"
    if (($# == 2)); then
        e2e_click "$1" "$2"
    fi
    sleep 0.1
}

# The window manager's state of the window: Normal, Iconic or Withdrawn.
e2e_wm_state() {
    xprop -id "$E2E_WIN" WM_STATE 2>/dev/null | awk '/window state:/ {print $NF}'
}

_e2e_is_iconic() { [[ $(e2e_wm_state) == Iconic ]]; }
_e2e_is_restored() { [[ $(e2e_wm_state) == Normal ]] && _e2e_is_active; }

# e2e_wait_iconic [SECONDS]: waits until the window is minimised.
e2e_wait_iconic() { e2e_poll "${1:-5}" _e2e_is_iconic; }

# e2e_restore: brings a minimised window back, waits until it is active again and reads its
# client origin anew. It waits first, as a user would: a restore within milliseconds can
# overtake the program's own reading of the minimised state. One activation request at a time:
# a second one while the window manager is still mapping the window can leave it unfocused.
e2e_restore() {
    sleep 0.5
    xdotool windowactivate "$E2E_WIN" 2>/dev/null || xdotool windowmap "$E2E_WIN"
    e2e_poll 5 _e2e_is_restored
    sleep 0.3
    if ! _e2e_is_restored; then
        xdotool windowactivate "$E2E_WIN" 2>/dev/null || true
        e2e_poll 5 _e2e_is_restored || e2e_log "window $E2E_WIN did not come back active"
    fi
    # The window manager may place it anew.
    e2e_client_origin
}

# The clipboard's text as another process reads it, exactly (trailing newlines kept).
e2e_clipboard() {
    local out
    out=$(timeout 3 xclip -o -selection clipboard 2>/dev/null; echo x)
    printf '%s' "${out%x}"
}

# e2e_set_clipboard TEXT: another program (xclip) takes the clipboard with TEXT, so that a
# following copy shows as a change. xclip serves it until someone else takes it over.
e2e_set_clipboard() {
    printf '%s' "$1" | xclip -i -selection clipboard -quiet >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_clipboard "$1" 3 >/dev/null
}

# e2e_wait_clipboard EXPECTED [SECONDS]: waits for the clipboard to hold EXPECTED; prints what it
# holds at the end and fails when that is not EXPECTED.
e2e_wait_clipboard() {
    local deadline=$((SECONDS + ${2:-5})) got
    while :; do
        got=$(e2e_clipboard)
        [[ $got == "$1" ]] && break
        ((SECONDS < deadline)) || break
        sleep 0.05
    done
    printf '%s' "$got"
    [[ $got == "$1" ]]
}

# e2e_screenshot [NAME]: the whole screen into $E2E_ARTIFACTS/NAME.png; pixels are then read
# from it with e2e_pixel.
e2e_screenshot() {
    local name=${1:-shot}
    E2E_SHOT=$E2E_ARTIFACTS/$name.png
    E2E_SHOT_RAW=$E2E_TMP/$name.rgb
    import -window root "$E2E_SHOT"
    convert "$E2E_SHOT" -depth 8 "rgb:$E2E_SHOT_RAW"
    E2E_SHOT_W=${E2E_SCREEN%x*}
}

# e2e_screen_pixel X Y: "R,G,B" of a screen pixel in the last screenshot.
e2e_screen_pixel() {
    od -An -tu1 -j $((($2 * E2E_SHOT_W + $1) * 3)) -N3 "$E2E_SHOT_RAW" | awk '{printf "%d,%d,%d\n", $1, $2, $3}'
}

# e2e_screen_hex SX SY: "RRGGBB" of a screen pixel in the last screenshot, as a code is written.
e2e_screen_hex() {
    od -An -tu1 -j $((($2 * E2E_SHOT_W + $1) * 3)) -N3 "$E2E_SHOT_RAW" | awk '{printf "%02X%02X%02X\n", $1, $2, $3}'
}

# e2e_pixel X Y: "R,G,B" at a client point in the last screenshot.
e2e_pixel() {
    local sx sy
    read -r sx sy < <(e2e_to_screen "$1" "$2")
    e2e_screen_pixel "$sx" "$sy"
}

# e2e_pixels < POINTS: "R,G,B" for each client point "X Y" read from stdin, in order, from the
# last screenshot; one ImageMagick call for all of them.
e2e_pixels() {
    local points box geometry x0 y0
    points=$(awk -v s="$E2E_SCALE" -v ox="$E2E_OX" -v oy="$E2E_OY" \
        'NF == 2 { printf "%d %d\n", ox + int($1 * s), oy + int($2 * s) }')
    [[ -n $points ]] || return 0
    box=$(awk 'NR == 1 { a = c = $1; b = d = $2 }
        { if ($1 < a) a = $1; if ($1 > c) c = $1; if ($2 < b) b = $2; if ($2 > d) d = $2 }
        END { printf "%dx%d+%d+%d %d %d\n", c - a + 1, d - b + 1, a, b, a, b }' <<<"$points")
    read -r geometry x0 y0 <<<"$box"
    convert "$E2E_SHOT" -crop "$geometry" +repage -depth 8 txt:- |
        awk -v x0="$x0" -v y0="$y0" '
            FNR == NR { want[++n] = $1 " " $2; next }
            /^[0-9]+,[0-9]+:/ {
                split($1, xy, /[,:]/)
                match($0, /\( *[0-9]+, *[0-9]+, *[0-9]+/)
                rgb = substr($0, RSTART + 1, RLENGTH - 1)
                gsub(/ /, "", rgb)
                seen[(xy[1] + x0) " " (xy[2] + y0)] = rgb
            }
            END { for (i = 1; i <= n; i++) print seen[want[i]] }' <(printf '%s\n' "$points") -
}

# "RRGGBB" -> "R,G,B"
e2e_rgb() { printf '%d,%d,%d\n' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }

# Design twips to logical pixels (15 twips each, rounded).
e2e_px() { echo $((($1 + 7) / 15)); }

# e2e_centre LEFT TOP WIDTH HEIGHT (twips, relative to the client area): prints the middle "X Y".
e2e_centre() {
    echo "$(($(e2e_px "$1") + $(e2e_px "$3") / 2)) $(($(e2e_px "$2") + $(e2e_px "$4") / 2))"
}

# --- checks -----------------------------------------------------------------------------------

e2e_pass() { E2E_CHECKS=$((E2E_CHECKS + 1)); printf 'ok   - %s\n' "$1"; }
e2e_fail() { E2E_CHECKS=$((E2E_CHECKS + 1)); E2E_FAILS=$((E2E_FAILS + 1)); printf 'FAIL - %s\n' "$1"; }

# e2e_check NAME EXPECTED ACTUAL
e2e_check() {
    if [[ $3 == "$2" ]]; then e2e_pass "$1"; else e2e_fail "$1: expected '$2', got '$3'"; fi
}

# e2e_check_clipboard NAME EXPECTED [SECONDS]
e2e_check_clipboard() {
    local got
    got=$(e2e_wait_clipboard "$2" "${3:-5}")
    e2e_check "$1" "$2" "$got"
}

# e2e_check_clipboard_stays NAME EXPECTED [SECONDS]: the clipboard keeps EXPECTED for a while.
e2e_check_clipboard_stays() {
    local deadline got i
    deadline=$(awk -v s="${3:-1}" 'BEGIN { print s * 20 }')
    for ((i = 0; i < deadline; i++)); do
        got=$(e2e_clipboard)
        [[ $got == "$2" ]] || break
        sleep 0.05
    done
    e2e_check "$1" "$2" "$got"
}

# e2e_check_pixel NAME X Y R,G,B: a client point in the last screenshot.
e2e_check_pixel() { e2e_check "$1" "$4" "$(e2e_pixel "$2" "$3")"; }

# e2e_wait_pixel X Y R,G,B [SECONDS]: takes screenshots until the client point shows the colour.
e2e_wait_pixel() {
    local deadline=$((SECONDS + ${4:-5}))
    while :; do
        e2e_screenshot "${E2E_SHOT_NAME:-shot}"
        [[ $(e2e_pixel "$1" "$2") == "$3" ]] && return 0
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# e2e_finish: summary; the script's exit status.
e2e_finish() {
    if [[ -n ${E2E_APP_PID:-} ]] && ! e2e_app_running; then
        e2e_fail "the application exited before the end of the test (see app.log)"
    fi
    printf '%d checks, %d failed\n' "$E2E_CHECKS" "$E2E_FAILS"
    ((E2E_FAILS)) && e2e_log "screenshots and logs: $E2E_ARTIFACTS"
    ((E2E_FAILS == 0))
    exit $?
}

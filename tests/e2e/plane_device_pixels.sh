#!/usr/bin/env bash
# The picking plane on a scaled screen, screen pixel by screen pixel: the pointer picks the
# colour the screen shows under it, when it enters the plane from another control and when it
# moves on; a press and a click take that colour; a screen pixel beside the plane picks nothing.
# Qt keeps the window's logical position rounded from its screen position, so the window is
# moved to screen positions of every residue the scale has (mod 3 at 1.5, mod 2 at 2).
# Usage: plane_device_pixels.sh full|compact BINARY SCALE
here=$(cd "$(dirname "$0")" && pwd)
EDITION=${1:?usage: plane_device_pixels.sh full|compact BINARY SCALE}
BINARY=${2:?usage: plane_device_pixels.sh full|compact BINARY SCALE}
E2E_SCALE=${3:?usage: plane_device_pixels.sh full|compact BINARY SCALE}
E2E_SCREEN=2600x1800
source "$here/lib.sh"
at="($EDITION, scale $E2E_SCALE)"

# The plane's logical place and size; the places the pointer comes from ("name:X Y", whole
# logical client pixels; the plane's top edge, and the compact plane's left edge, are the
# window's); the plane's colour at plane pixel (x, y), unlevelled base plane 0.
if [[ $EDITION == full ]]; then
    source "$here/full/layout.sh"
    PLANE_LEFT=8 PLANE_SIZE=256
    NEIGHBOURS=("the form's margin:3 100" "the form below:128 258" "the form right:270 128"
        "HScroll1:$(full_at 1080 3900 2895 255)" "Label2:$(full_at 120 3960 975 255)"
        "dumyimage(0):$(full_at 360 4320 975 975)" "Label3:$(full_control Label3)" "the title bar:128 -8")
    plane_code() { printf 'FF%02X%02X' "$1" "$2"; }
else
    PLANE_LEFT=0 PLANE_SIZE=128
    NEIGHBOURS=("the form right:132 60" "the form below:60 132" "SelColor:$(e2e_centre 2040 0 615 255)"
        "Label4:$(e2e_centre 2160 360 1095 255)" "dumyimage(0):$(e2e_centre 2160 600 615 615)"
        "group(0):$(e2e_centre 120 2325 135 220)" "the title bar:60 -8" "the desktop:-20 60")
    plane_code() { printf 'FF%02X%02X' $((2 * $1)) $((2 * $2)); }
fi
KEPT="kept by another program"

e2e_start_x --wm
e2e_start_app env QT_SCALE_FACTOR="$E2E_SCALE" "$BINARY"
e2e_wait_window "Tavrel by Quibna" || exit 1
e2e_activate

# The plane's screen pixels, for the window where it stands: PX, PY its first, PN how many.
plane_on_screen() {
    read -r PX PY < <(e2e_device "$PLANE_LEFT" 0)
    PX=$((E2E_OX + PX)) PY=$((E2E_OY + PY))
    PN=$((PLANE_SIZE * E2E_NUM / E2E_DEN))
}
on_plane() { (($1 >= PX && $1 < PX + PN && $2 >= PY && $2 < PY + PN)); }

# Faults of one kind of check: counted, the first few logged.
FAULTS=0
fault() {
    ((FAULTS++ < 5)) && e2e_log "  $*"
    return 0
}
check_faults() {
    e2e_check "$1 $at" 0 "$FAULTS"
    FAULTS=0
}

# The clipboard once it differs from $1 (what it held before a move), or after two seconds.
clipboard_after() {
    local got i
    for ((i = 0; i < 100; i++)); do
        got=$(e2e_clipboard)
        [[ $got != "$1" ]] && break
        sleep 0.02
    done
    printf '%s' "$got"
}

# via N: the pointer to neighbour N (counted round the list), then a round trip to the program
# through the clipboard it holds, so that it has taken that move before the next one: moves
# still queued together reach it as one. Sets VIA_NAME and VIA_CLIPBOARD.
via() {
    local n=${NEIGHBOURS[$1 % ${#NEIGHBOURS[@]}]} dx dy
    read -r dx dy < <(e2e_device ${n#*:})
    VIA_NAME=${n%%:*}
    xdotool mousemove $((E2E_OX + dx)) $((E2E_OY + dy))
    VIA_CLIPBOARD=$(e2e_clipboard)
}

# pick_at SX SY [VIA]: the pointer to a screen pixel of the plane (first from neighbour VIA); the
# clipboard must then hold the colour the last screenshot shows there. The colour before must
# differ, as it does between plane pixels next to each other in a row or a column.
LAST=""
pick_at() {
    local shown got from=""
    shown=$(e2e_screen_hex "$1" "$2")
    if (($# == 3)); then
        via "$3"
        from=" from $VIA_NAME"
        [[ $VIA_CLIPBOARD == "$LAST" ]] || fault "$VIA_NAME picked $VIA_CLIPBOARD"
    fi
    xdotool mousemove "$1" "$2"
    got=$(clipboard_after "$LAST")
    [[ $got == "$shown" ]] || fault "screen ($1, $2)$from shows $shown, picked $got"
    LAST=$got
}

# The screen pixels of a line across the plane, in an order in which neighbours in the list lie
# on different plane pixels (and so differ in colour): every step-th pixel, step by step.
line_order() {
    local first=$1 count=$2 step=$(((E2E_NUM + E2E_DEN - 1) / E2E_DEN)) phase d
    for ((phase = 0; phase < step; phase++)); do
        for ((d = phase; d < count; d += step)); do echo $((first + d)); done
    done
}

# The screen shows plane pixel floor(d / scale) at screen pixel d of the plane, along a line.
check_painting() {
    local horizontal=$1 at=$2 d x y want got
    for ((d = 0; d < PN; d++)); do
        if ((horizontal)); then x=$((PX + d)) y=$at; else x=$at y=$((PY + d)); fi
        want=$(plane_code $(((x - PX) * E2E_DEN / E2E_NUM)) $(((y - PY) * E2E_DEN / E2E_NUM)))
        got=$(e2e_screen_hex "$x" "$y")
        [[ $got == "$want" ]] || fault "screen ($x, $y) shows $got, plane pixel $want"
    done
}

# beside SX SY INSIDE_X INSIDE_Y: from the plane's edge pixel next to it, the pointer onto a screen
# pixel beside the plane: nothing is picked, and a click there neither copies nor locks.
beside() {
    pick_at "$3" "$4" 0
    e2e_set_clipboard "$KEPT"
    LAST=$KEPT
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool click 1
    local got
    got=$(e2e_clipboard)
    [[ $got == "$KEPT" ]] || fault "screen ($1, $2) beside the plane: the move or the click copied $got"
    # Still following: a move back onto the plane picks.
    pick_at "$3" "$4"
}

# press_and_click SX SY VIA: entered from a neighbour, a press (the full edition's start colour
# takes the pixel), then the release: a click that copies the colour and locks the plane, which
# the next click unlocks.
press_and_click() {
    local shown got
    pick_at "$1" "$2" "$3"
    shown=$(e2e_screen_hex "$1" "$2")
    e2e_set_clipboard "$KEPT"
    xdotool mousedown 1
    if [[ $EDITION == full ]]; then
        E2E_SHOT_NAME=press e2e_wait_pixel $(full_control startcolor_edge) "$(e2e_rgb "$shown")" 3 ||
            fault "a press at screen ($1, $2): startcolor does not show $shown"
    fi
    xdotool mouseup 1
    got=$(e2e_wait_clipboard "$shown" 3) || fault "a click at screen ($1, $2) showing $shown copied $got"
    # Locked: a move to another plane pixel copies nothing.
    e2e_set_clipboard "$KEPT"
    xdotool mousemove "$1" $(($2 - E2E_NUM))
    e2e_check_clipboard_stays "locked after a click at screen ($1, $2) $at" "$KEPT" 0.3
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
    got=$(e2e_wait_clipboard "$shown" 3) || fault "the unlocking click copied $got"
    LAST=$got
}

for ((r = 0; r < E2E_NUM; r++)); do
    e2e_place_residue "$r" || { e2e_fail "the window did not move to residue $r"; continue; }
    place="window at ($E2E_OX, $E2E_OY)"
    e2e_log "$place"
    # Off the window, no tool tip: the screen shows the plane alone.
    xdotool mousemove 5 5
    sleep 0.6
    e2e_screenshot "residue_$r"
    plane_on_screen
    # The program holds the clipboard from here on (the round trips of via need it).
    e2e_set_clipboard "$KEPT"
    LAST=$KEPT
    pick_at $((PX + PN / 2)) $((PY + PN / 2))
    # A row and a column that start inside a plane pixel, at a residue of its own.
    row=$((PY + PN * 2 / 5 + 1)) col=$((PX + PN * 3 / 10 + 1))

    if ((r == 0)); then
        check_painting 1 "$row"
        check_painting 0 "$col"
        check_faults "the plane shows plane pixel floor(d / scale) at screen pixel d of a row and a column"
        # Every screen pixel of the row, each entered from the next neighbour in turn.
        n=0
        for x in $(line_order "$PX" "$PN"); do pick_at "$x" "$row" $((n++)); done
        check_faults "$place: every screen pixel of a row, entering from other controls"
        # Every screen pixel of the column, the pointer staying on the plane.
        for y in $(line_order "$PY" "$PN"); do pick_at "$col" "$y"; done
        check_faults "$place: every screen pixel of a column, moving on the plane"
    else
        # The first and the last plane pixels of the row and the column, and one in the middle.
        band=$((2 * E2E_NUM + 1))
        n=0
        for x in $(line_order "$PX" "$band") $(line_order $((PX + PN - band)) "$band") \
            $(line_order $((PX + PN / 2)) "$band"); do
            pick_at "$x" "$row" $((n++))
        done
        for y in $(line_order "$PY" "$band") $(line_order $((PY + PN - band)) "$band"); do
            pick_at "$col" "$y" $((n++))
        done
        check_faults "$place: the screen pixels at the ends and the middle of a row and a column, entering"
    fi

    # The corners, then beside each edge the client area has.
    n=0
    for p in "$PX $PY" "$((PX + PN - 1)) $PY" "$PX $((PY + PN - 1))" "$((PX + PN - 1)) $((PY + PN - 1))"; do
        pick_at $p $((n++))
    done
    beside $((PX + PN)) "$row" $((PX + PN - 1)) "$row"
    beside "$col" $((PY + PN)) "$col" $((PY + PN - 1))
    ((PX > E2E_OX)) && beside $((PX - 1)) "$row" "$PX" "$row"
    check_faults "$place: the corners, and beside the right, bottom and left edges"

    # Presses and clicks on the last screen pixels, and inside a plane pixel, off its first one.
    press_and_click $((PX + PN - 1)) $((PY + PN - 1)) 1
    press_and_click $((PX + PN / 3 + E2E_NUM - 1)) $((PY + PN / 5 + 1)) 2
    check_faults "$place: presses and clicks"
done

e2e_screenshot final
e2e_finish

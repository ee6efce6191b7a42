#!/usr/bin/env bash
# Swatches on a scaled screen, screen pixel by screen pixel: a click copies the swatch the screen
# shows under the pointer, and a click on the gap or the frame beside a row copies nothing. Each
# screen column across the first two and the last two cells of the top palette row and of the
# first gradation row, and a few beyond each end, is clicked, with the window at screen
# positions of every residue the scale has (mod 3 at 1.5, mod 2 at 2).
# Usage: swatch_device_pixels.sh full|compact BINARY SCALE
here=$(cd "$(dirname "$0")" && pwd)
EDITION=${1:?usage: swatch_device_pixels.sh full|compact BINARY SCALE}
BINARY=${2:?usage: swatch_device_pixels.sh full|compact BINARY SCALE}
E2E_SCALE=${3:?usage: swatch_device_pixels.sh full|compact BINARY SCALE}
E2E_SCREEN=2600x1800
source "$here/lib.sh"
at="($EDITION, scale $E2E_SCALE)"

# The rows' design places (twips): frame left and top, the first cell's left and top, the step
# from cell to cell, a cell's width and height, the number of cells; and a point of the plane
# (logical client pixels) with its colour, which gives neighbours in the palette row different
# colours.
if [[ $EDITION == full ]]; then
    PALETTE_ROW="7200 0 120 165 195 195 255 16"
    GRADATION_ROW="4080 2880 120 240 195 195 255 32"
    PLANE_POINT="116 180" PLANE_CODE=FF6CB4
else
    PALETTE_ROW="0 2040 120 285 120 135 220 16"
    GRADATION_ROW="4320 2040 120 240 120 135 180 32"
    PLANE_POINT="50 90" PLANE_CODE=FF64B4
fi
KEPT="kept by another program"

e2e_start_x --wm
e2e_start_app env QT_SCALE_FACTOR="$E2E_SCALE" "$BINARY"
e2e_wait_window "Tavrel by Quibna" || exit 1
e2e_activate

# A click on the plane copies its colour, computes the palettes and locks the plane.
e2e_move_pixel $PLANE_POINT
xdotool click 1
e2e_check_clipboard "a click on the plane copies its colour $at" "$PLANE_CODE"
LAST=$PLANE_CODE

FAULTS=0
fault() {
    ((FAULTS++ < 5)) && e2e_log "  $*"
    return 0
}

# The first screen column of a logical client column.
screen_column() {
    local dx
    read -r dx _ < <(e2e_device "$1" 0)
    echo $((E2E_OX + dx))
}

# The row's cells on the screen, for the window where it stands: the screen row through their
# middle (SY), the colour at each cell's middle (CELL_CODE), what each screen column of that row
# shows (SHOWN), and the columns swept, across cells 0 and 1 with three before them (RUN_A) and
# across the last two cells with three after them (RUN_B).
row_on_screen() {
    local fl ft left top step width height n i x y first third last_but_one end codes
    read -r fl ft left top step width height n <<<"$1"
    read -r _ y < <(e2e_device 0 $(($(e2e_px $((ft + top))) + $(e2e_px "$height") / 2)))
    SY=$((E2E_OY + y))
    first=$(screen_column $(($(e2e_px "$fl") + $(e2e_px "$left"))))
    third=$(screen_column $(($(e2e_px "$fl") + $(e2e_px $((left + 2 * step))))))
    last_but_one=$(screen_column $(($(e2e_px "$fl") + $(e2e_px $((left + (n - 2) * step))))))
    end=$(screen_column $(($(e2e_px "$fl") + $(e2e_px $((left + (n - 1) * step))) + $(e2e_px "$width"))))
    # The whole screen row at once, one colour code per column.
    SHOWN=()
    codes=($(od -An -v -tx1 -j $(((SY * E2E_SHOT_W + first - 10) * 3)) -N $(((end - first + 20) * 3)) "$E2E_SHOT_RAW" |
        tr -s ' \n' '\n\n' | awk 'NF { c = c toupper($1) } length(c) == 6 { print c; c = "" }'))
    for ((i = 0; i < ${#codes[@]}; i++)); do SHOWN[first - 10 + i]=${codes[i]}; done
    CELL_CODE=()
    for ((i = 0; i < n; i++)); do
        x=$(screen_column $(($(e2e_px "$fl") + $(e2e_px $((left + step * i))) + $(e2e_px "$width") / 2)))
        CELL_CODE+=("$(e2e_screen_hex "$x" "$SY")")
    done
    RUN_A=() RUN_B=()
    for ((x = first - 3; x < third; x++)); do RUN_A+=("$x"); done
    for ((x = last_but_one; x < end + 3; x++)); do RUN_B+=("$x"); done
}

# Whether a colour code is one of the row's cells.
is_cell() {
    local c
    for c in "${CELL_CODE[@]}"; do [[ $c == "$1" ]] && return 0; done
    return 1
}

# The clipboard once it holds $1, polled briefly; what it holds after a second otherwise.
clipboard_becomes() {
    local got i
    for ((i = 0; i < 100; i++)); do
        got=$(e2e_clipboard)
        [[ $got == "$1" ]] && break
        sleep 0.01
    done
    printf '%s' "$got"
    [[ $got == "$1" ]]
}

# click_cell SX: a click on a screen column that shows a cell copies that cell's code. The
# clipboard must hold another code before, so that a click that copied nothing shows.
click_cell() {
    local want=${SHOWN[$1]} got
    if [[ $LAST == "$want" ]]; then
        e2e_set_clipboard "$KEPT"
        LAST=$KEPT
    fi
    xdotool mousemove "$1" "$SY" click --delay 0 1
    got=$(clipboard_becomes "$want") || fault "screen ($1, $SY) shows $want, the click copied $got"
    LAST=$got
}

# click_beside SX...: clicks on screen columns that show no cell copy nothing: the clipboard
# still holds what it held, which is none of the colours shown near them.
click_beside() {
    local sx d
    (($#)) || return 0
    for sx in "$@"; do
        for ((d = -E2E_NUM; d <= E2E_NUM; d++)); do
            if [[ ${SHOWN[sx + d]} == "$LAST" ]]; then
                e2e_set_clipboard "$KEPT"
                LAST=$KEPT
            fi
        done
    done
    for sx in "$@"; do xdotool mousemove "$sx" "$SY" click --delay 0 1; done
    sleep 0.3
    local got
    got=$(e2e_clipboard)
    [[ $got == "$LAST" ]] || fault "a click on screen columns $* (row $SY) beside the cells copied $got"
    LAST=$got
}

# sweep NAME ROW: the columns beside the cells first, then the cells' columns of the two runs
# in turn, so that one click's code differs from the next one's.
sweep() {
    local name=$1 i x
    xdotool mousemove 5 5
    sleep 0.6
    e2e_screenshot "${name}_$r"
    row_on_screen "$2"
    local beside=() a=() b=()
    for x in "${RUN_A[@]}"; do is_cell "${SHOWN[x]}" && a+=("$x") || beside+=("$x"); done
    for x in "${RUN_B[@]}"; do is_cell "${SHOWN[x]}" && b+=("$x") || beside+=("$x"); done
    click_beside "${beside[@]}"
    for ((i = 0; i < ${#a[@]} || i < ${#b[@]}; i++)); do
        ((i < ${#a[@]})) && click_cell "${a[i]}"
        ((i < ${#b[@]})) && click_cell "${b[i]}"
    done
    e2e_check "$place: every screen column across the ends of the $name row $at" 0 "$FAULTS"
    FAULTS=0
}

for ((r = 0; r < E2E_NUM; r++)); do
    e2e_place_residue "$r" || { e2e_fail "the window did not move to residue $r"; continue; }
    place="window at ($E2E_OX, $E2E_OY)"
    # A palette click sets the start colour and so the gradation rows: they are swept after it.
    sweep palette "$PALETTE_ROW"
    sweep gradation "$GRADATION_ROW"
done

e2e_finish

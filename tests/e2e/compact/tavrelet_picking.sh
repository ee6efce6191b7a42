#!/usr/bin/env bash
# The compact window under a real X server: the pointer over the plane puts the code in the
# clipboard, and a palette swatch click fills the gradation rows on the screen.
source "$(dirname "$0")/../lib.sh"
: "${TAVRELET:?path of the tavrelet binary}"

e2e_start_x --wm
e2e_start_app "$TAVRELET"
e2e_wait_window "Tavrel by Quibna" || exit 1
e2e_activate 150 28 # on "Base Pattern": no handler there

# Plane 0 unlevelled is red 255, green 2x, blue 2y; the plane is the top-left 128 x 128.
for p in "0 0 FF0000" "10 100 FF14C8" "127 127 FFFEFE" "64 3 FF8006"; do
    read -r x y code <<<"$p"
    e2e_move "$x.5" "$y.5"
    e2e_check_clipboard "pointer over plane pixel ($x, $y) copies $code" "$code"
done
e2e_screenshot plane
e2e_check_pixel "the plane shows pixel (10, 100) as stored" 10 100 255,20,200

# Scroll bar to its end (the focus is still on the plane: one Tab reaches the scroll bar):
# red level 0, so the plane's corner is black and so are the approximation rows.
e2e_key Tab End
e2e_move 0.5 0.5
e2e_check_clipboard "the levelled corner is black" "000000"

# group(0): Frame1 at (0, 2040) twips, the cell at (120, 285), 135 x 220.
read -r gx gy < <(e2e_centre 120 $((2040 + 285)) 135 220)
e2e_click "$gx" "$gy"
e2e_check_clipboard "a palette swatch click copies its code" "000000"

# The rows from black to the still white end colour: cells 0, 8, 16, 24 and 31.
rows=(
    "0,0,0 64,64,64 128,128,128 191,191,191 247,247,247"
    "0,0,0 128,0,64 255,0,128 255,128,191 255,239,247"
    "0,0,0 128,64,0 255,128,0 255,191,128 255,247,239"
    "0,0,0 64,128,0 128,255,0 191,255,128 247,255,239"
    "0,0,0 0,64,128 0,128,255 128,191,255 239,247,255"
    "0,0,0 0,0,128 0,128,255 128,255,255 239,255,255"
)
cells=(0 8 16 24 31)
# grad(32 k + j): Frame3(0) at (4320, 2040), the cell at (120 + 120 j, 240 + 240 k), 135 x 180.
cell_centre() { e2e_centre $((4320 + 120 + 120 * $2)) $((2040 + 240 + 240 * $1)) 135 180; }
read -r lx ly < <(cell_centre 5 31)
e2e_wait_pixel "$lx" "$ly" 239,255,255 || true
for k in 0 1 2 3 4 5; do
    read -r -a want <<<"${rows[k]}"
    got=()
    for n in 0 1 2 3 4; do
        read -r cx cy < <(cell_centre "$k" "${cells[n]}")
        got+=("$(e2e_pixel "$cx" "$cy")")
    done
    e2e_check "gradation row $k from black to white" "${want[*]}" "${got[*]}"
done
e2e_check_pixel "the start colour is black" $(($(e2e_px 4440) + 2)) $(($(e2e_px 1800) + 2)) 0,0,0

e2e_finish

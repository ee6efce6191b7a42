#!/usr/bin/env bash
# The gradation rows on the screen follow the start and end colours picked from the palettes and
# from the plane.
# Usage: gradation.sh TAVREL_BINARY EXPECT_COLOURS
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/layout.sh"
TAVREL=${1:?usage: gradation.sh TAVREL_BINARY EXPECT_COLOURS}
EXPECT=${2:?usage: gradation.sh TAVREL_BINARY EXPECT_COLOURS}

# check_gradation NAME START END: all 192 gradation swatches on the screen, from START to END.
check_gradation() {
    local name=$1 k bad=0 expected
    mapfile -t rows < <("$EXPECT" gradation "$2" "$3")
    # The last swatch is painted last: wait for it, then read them all from that screenshot.
    E2E_SHOT_NAME=$name e2e_wait_pixel $(full_grad 191) "$(e2e_rgb "${rows[191]}")"
    mapfile -t got < <(printf '%s\n' "${GRAD_POINTS[@]}" | e2e_pixels)
    for ((k = 0; k < 192; k++)); do
        expected=$(e2e_rgb "${rows[k]}")
        if [[ ${got[k]} != "$expected" ]]; then
            ((bad++ < 5)) && e2e_log "  grad($k): expected $expected, got ${got[k]}"
        fi
    done
    e2e_check "the 192 gradation swatches from $2 to $3 (swatches off)" 0 "$bad"
    e2e_check_pixel "startcolor shows $2" $(full_control startcolor_edge) "$(e2e_rgb "$2")"
    e2e_check_pixel "endcolor shows $3" $(full_control endcolor_edge) "$(e2e_rgb "$3")"
}

mapfile -t GRAD_POINTS < <(for ((k = 0; k < 192; k++)); do full_grad "$k"; done)

e2e_start_x --wm
e2e_start_app "$TAVREL"
e2e_wait_window "$TAVREL_TITLE" || exit 1
e2e_activate $(full_control Label4)

# Start-up: yellow to cyan. Row ends as worked out by hand: (8, 255, 247), (0, 255, 247),
# (0, 255, 239), (8, 255, 239), (16, 255, 255), (16, 255, 255); row 0's cell 16 (128, 255, 128).
check_gradation startup FFFF00 00FFFF
ends=""
for r in 0 1 2 3 4 5; do ends+="$(e2e_pixel $(full_grad $((32 * r + 31)))) "; done
e2e_check "the six last cells after start-up" "8,255,247 0,255,247 0,255,239 8,255,239 16,255,255 16,255,255 " "$ends"
e2e_check_pixel "row 0's cell 16 after start-up: both halves to the even 128" $(full_grad 16) 128,255,128

# endcolor: the following picks set the end colour; the click itself copies nothing.
e2e_click $(full_control endcolor)
e2e_check_clipboard_stays "a click on endcolor copies nothing" "" 0.5

# Over the plane: plane pixel (40, 100) is FF2864, its negative 00D79B.
e2e_move_pixel $(full_plane 40 100)
e2e_check_clipboard "the pointer on plane pixel (40, 100)" "FF2864"
mapfile -t palette < <("$EXPECT" palette FF2864 00D79B)

# A palette swatch: its code into the clipboard, its colour into endcolor, the rows refilled.
for k in 21 87; do
    swatch=${palette[k]}
    e2e_click $(full_group "$k")
    e2e_check_clipboard "a click on group($k) copies its code" "$swatch"
    check_gradation "group$k" FFFF00 "$swatch"
done
end=$swatch

# A right-button press on the plane sets the end colour from the pixel under the pointer.
e2e_move_pixel $(full_plane 200 30)
e2e_check_clipboard "the pointer on plane pixel (200, 30)" "FFC81E"
xdotool click 3
check_gradation "press" FFFF00 FFC81E
e2e_check_clipboard_stays "the press copies nothing" "FFC81E" 0.5

# startcolor: now the start colour follows the picks, the end colour stays.
e2e_click $(full_control startcolor)
e2e_move_pixel $(full_plane 0 255)
e2e_check_clipboard "the pointer on plane pixel (0, 255)" "FF00FF"
mapfile -t palette < <("$EXPECT" palette FF00FF 00FF00)
e2e_click $(full_group 40)
e2e_check_clipboard "a click on group(40) copies its code" "${palette[40]}"
check_gradation "start" "${palette[40]}" FFC81E

e2e_finish

#!/usr/bin/env bash
# The picking plane follows the real pointer: the clipboard as another process reads it, and the
# picked colour, its negative and the palettes on the screen; a click locks and unlocks it.
# Usage: picking_plane.sh TAVREL_BINARY EXPECT_COLOURS [SCALE]
# With SCALE the program runs with QT_SCALE_FACTOR=SCALE and must pick the same colour for the
# same logical plane pixel.
here=$(cd "$(dirname "$0")" && pwd)
E2E_SCALE=${3:-1}
[[ $E2E_SCALE == 1 ]] || E2E_SCREEN=2400x1600
source "$here/../lib.sh"
source "$here/layout.sh"
TAVREL=${1:?usage: picking_plane.sh TAVREL_BINARY EXPECT_COLOURS [SCALE]}
EXPECT=${2:?usage: picking_plane.sh TAVREL_BINARY EXPECT_COLOURS [SCALE]}
at="at scale $E2E_SCALE"

mapfile -t GROUP_POINTS < <(for ((k = 0; k < 112; k++)); do full_group "$k"; done)

e2e_start_x --wm
e2e_start_app env QT_SCALE_FACTOR="$E2E_SCALE" "$TAVREL"
e2e_wait_window "$TAVREL_TITLE" || exit 1
e2e_activate $(full_control Label4)

# Plane 0 unlevelled: pixel (x, y) is red 255, green x, blue y.
code_of() { printf 'FF%02X%02X' "$1" "$2"; }
negative_of() { printf '00%02X%02X' $((255 - $1)) $((255 - $2)); }

# The picked colour, its negative and all 112 palette swatches, as the screen shows them.
check_pick_on_screen() {
    local x=$1 y=$2 picked negative k expected bad=0 name="pick_${1}_${2}"
    picked=$(code_of "$x" "$y")
    negative=$(negative_of "$x" "$y")
    # SelColor is painted last among the swatches the move changes: wait for it, then read all.
    E2E_SHOT_NAME=$name e2e_wait_pixel $(full_control SelColor) "$(e2e_rgb "$picked")"
    e2e_check_pixel "SelColor shows pixel ($x, $y) $at" $(full_control SelColor) "$(e2e_rgb "$picked")"
    e2e_check_pixel "Nega shows its negative $at" $(full_control Nega) "$(e2e_rgb "$negative")"
    e2e_check_pixel "p1 shows the copied colour $at" $(full_control p1_edge) "$(e2e_rgb "$picked")"
    mapfile -t palette < <("$EXPECT" palette "$picked" "$negative")
    mapfile -t got < <(printf '%s\n' "${GROUP_POINTS[@]}" | e2e_pixels)
    for ((k = 0; k < 112; k++)); do
        expected=$(e2e_rgb "${palette[k]}")
        if [[ ${got[k]} != "$expected" ]]; then
            ((bad++ < 5)) && e2e_log "  group($k): expected $expected, got ${got[k]}"
        fi
    done
    e2e_check "the 112 palette swatches for pixel ($x, $y) $at (swatches off)" 0 "$bad"
}

# Pick: move the pointer to the first screen pixel of plane pixel (x, y).
pick() { e2e_move_pixel $(full_plane "$1" "$2"); }

pick 10 200
e2e_check_clipboard "the pointer on plane pixel (10, 200) copies its code $at" "$(code_of 10 200)"
check_pick_on_screen 10 200

if [[ $E2E_SCALE == 1 ]]; then
    # The plane shows the base plane exactly.
    for p in "0 0" "255 0" "0 255" "100 37" "255 255"; do
        read -r x y <<<"$p"
        e2e_check_pixel "the plane's pixel ($x, $y) on the screen" $(full_plane "$x" "$y") "$(e2e_rgb "$(code_of "$x" "$y")")"
    done
fi

for p in "0 0" "255 0" "1 254" "128 77"; do
    read -r x y <<<"$p"
    pick "$x" "$y"
    e2e_check_clipboard "the pointer on plane pixel ($x, $y) copies $(code_of "$x" "$y") $at" "$(code_of "$x" "$y")"
done
check_pick_on_screen 128 77

# White picked, black negative: rows that do not depend on the power arithmetic.
pick 255 255
e2e_check_clipboard "the pointer on the white corner copies FFFFFF $at" "FFFFFF"
E2E_SHOT_NAME=white e2e_wait_pixel $(full_control SelColor) 255,255,255
mapfile -t got < <(printf '%s\n' "${GROUP_POINTS[@]}" | e2e_pixels)
bad=0
for ((i = 0; i < 16; i++)); do
    grey=$((255 - 17 * i))
    for k in $i $((32 + i)) $((48 + i)) $((64 + i)); do
        [[ ${got[k]} == 255,255,255 ]] || ((bad++))
    done
    [[ ${got[16 + i]} == 0,0,0 ]] || ((bad++))
    [[ ${got[80 + i]} == "$grey,$grey,$grey" ]] || ((bad++))
done
e2e_check "white over black: approximation rows white, negative row black, greys 255 - 17 i $at (swatches off)" 0 "$bad"
phased="255,255,255 204,255,255 153,255,255 102,255,255 51,255,255 0,255,255 0,255,255 0,153,255"
phased+=" 0,102,255 0,51,255 0,0,255 0,0,255 0,0,153 0,0,102 0,0,51 0,0,0"
e2e_check "white over black: the phased step row $at" "$phased" "${got[*]:96:16}"

if [[ $E2E_SCALE != 1 ]]; then
    # Every screen pixel across plane pixels 60 and 61 of row 90: the pointer picks the colour
    # that the screen shows under it.
    e2e_screenshot under_pointer
    read -r sx0 sy < <(e2e_device $(full_plane 60 90))
    read -r sx1 _ < <(e2e_device $(full_plane 62 90))
    sx0=$((E2E_OX + sx0)) sx1=$((E2E_OX + sx1)) sy=$((E2E_OY + sy))
    bad=0
    for ((sx = sx0; sx < sx1; sx++)); do
        shown=$(e2e_screen_hex "$sx" "$sy")
        xdotool mousemove "$sx" "$sy"
        got=$(e2e_wait_clipboard "$shown" 2) || {
            ((bad++))
            e2e_log "  screen pixel ($sx, $sy) shows $shown, the pointer there picks $got"
        }
    done
    e2e_check "every screen pixel of plane pixels (60, 90) and (61, 90) picks the colour it shows $at" 0 "$bad"
fi

# A click locks the plane: it copies the colour again, and the clipboard stops following.
pick 40 60
e2e_check_clipboard "plane pixel (40, 60) $at" "$(code_of 40 60)"
e2e_set_clipboard "taken by another program"
xdotool click 1
e2e_check_clipboard "the locking click copies the picked colour $at" "$(code_of 40 60)"
pick 200 10
e2e_check_clipboard_stays "locked: a move to (200, 10) leaves the clipboard $at" "$(code_of 40 60)" 1
E2E_SHOT_NAME=locked e2e_wait_pixel $(full_control Nega) "$(e2e_rgb "$(negative_of 40 60)")"
e2e_check_pixel "locked: SelColor keeps pixel (40, 60) $at" $(full_control SelColor) "$(e2e_rgb "$(code_of 40 60)")"
# The next click unlocks; then the plane follows again.
e2e_set_clipboard "taken by another program"
xdotool click 1
e2e_check_clipboard "the unlocking click copies the kept colour $at" "$(code_of 40 60)"
pick 201 11
e2e_check_clipboard "unlocked: the clipboard follows the pointer again $at" "$(code_of 201 11)"

e2e_screenshot final
e2e_finish

# Where the full edition's controls are, from their design places in twips. Source after lib.sh.
# Every function prints a client point "X Y" in logical pixels.

TAVREL_TITLE="Tavrel by Quibna"

# A control's middle: full_at [FRAME_LEFT FRAME_TOP] LEFT TOP WIDTH HEIGHT (twips).
full_at() {
    local fx=0 fy=0
    if (($# == 6)); then fx=$(e2e_px "$1"); fy=$(e2e_px "$2"); shift 2; fi
    local x y
    read -r x y < <(e2e_centre "$@")
    echo "$((fx + x)) $((fy + y))"
}

# An option button's or check box's indicator (its left end), so the click lands on the control
# whatever the caption's width.
full_indicator() {
    local fx=$(e2e_px "$1") fy=$(e2e_px "$2")
    echo "$((fx + $(e2e_px "$3") + 7)) $((fy + $(e2e_px "$4") + $(e2e_px "$6") / 2))"
}

full_control() {
    case $1 in
    Option1_[0-2]) full_indicator 4080 480 120 $((240 + 240 * ${1#Option1_})) 1335 255 ;;
    Check1) full_indicator 4080 480 1440 240 1455 255 ;;
    Check2) full_indicator 4080 480 1440 600 1455 255 ;;
    Option2_[0-5]) full_indicator 9120 5880 120 $((240 + 240 * ${1#Option2_})) 975 180 ;;
    SelColor) full_at 4080 1680 615 255 ;;
    Nega) full_at 6240 1680 735 255 ;;
    # Inside p1's border, clear of its centred caption.
    p1_edge) echo "$(($(e2e_px 5160) + 4)) $(($(e2e_px 120) + 4))" ;;
    startcolor_edge) echo "$(($(e2e_px 4080) + 3)) $(($(e2e_px 2520) + 3))" ;;
    endcolor) full_at 5160 2520 975 255 ;;
    endcolor_edge) echo "$(($(e2e_px 5160) + 3)) $(($(e2e_px 2520) + 3))" ;;
    startcolor) full_at 4080 2520 975 255 ;;
    Basetxt) full_at 120 5580 3735 285 ;;
    Code_txt) full_at 120 6000 8895 1575 ;;
    # The preview's right part, which a short base text leaves empty.
    View_empty) echo "$(($(e2e_px 3960) + $(e2e_px 4335) * 3 / 4)) $(($(e2e_px 5520) + $(e2e_px 375) / 2))" ;;
    Bcolor) full_at 8400 5520 1095 300 ;;
    Command2) full_at 9600 5520 975 255 ;;
    # Labels without a handler: safe places for the click that activates the window.
    Label3) full_at 4200 0 1095 495 ;;
    Label4) full_at 240 4140 1695 255 ;;
    *) e2e_log "full_control: unknown control $1"; return 2 ;;
    esac
}

# The middle of palette swatch group(k).
full_group() {
    local k=$1 frame first top firsttop wide
    # frame left/top (twips), first index, top, top of the first cell, first cell 200 wide
    if ((k < 16)); then frame="7200 0"; first=0; top=165; firsttop=165; wide=1
    elif ((k < 32)); then frame="7200 2400"; first=16; top=165; firsttop=160; wide=0
    elif ((k < 80)); then frame="7200 0"; first=$((k / 16 * 16)); top=$((165 + 345 * (k / 16 - 1))); firsttop=$top; wide=1
    elif ((k < 96)); then frame="7200 1560"; first=80; top=165; firsttop=160; wide=0
    else frame="7200 1560"; first=96; top=480; firsttop=480; wide=0
    fi
    local i=$((k - first)) width=195
    ((i == 0 && wide)) && width=200
    ((i == 0)) && top=$firsttop
    full_at $frame $((120 + 195 * i)) "$top" "$width" 255
}

# The middle of gradation swatch grad(k).
full_grad() {
    full_at 4080 2880 $((120 + 195 * ($1 % 32))) $((240 + 360 * ($1 / 32))) 195 255
}

# Plane pixel (x, y) as a whole logical client pixel; e2e_move_pixel points at its first screen
# pixel at any scale.
full_plane() { echo "$(($(e2e_px 120) + $1)) $2"; }

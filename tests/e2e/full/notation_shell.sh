#!/usr/bin/env bash
# The notation options, the negative and gradation swatch copies, Esc, and the "Gradation" button's
# outer heights, on the real full edition under its own X server and window manager.
# Usage: notation_shell.sh TAVREL_BINARY
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/layout.sh"
TAVREL=${1:?usage: notation_shell.sh TAVREL_BINARY}

click() { e2e_click $(full_control "$1"); }

e2e_start_x --wm
e2e_start_app "$TAVREL"
e2e_wait_window "$TAVREL_TITLE" || exit 1

e2e_check "the client area is 10650 x 7635 twips" "710 509" "$(e2e_client_size)"

e2e_activate $(full_control Label3)

# Esc minimises from the plane, which has the focus at start, before anything is copied.
esc_minimises() {
    e2e_key Escape
    e2e_wait_iconic
    e2e_check "Esc minimises the window with the focus on $1" Iconic "$(e2e_wm_state)"
    e2e_restore
}
esc_minimises "the plane"
e2e_check "start-up and Esc leave the clipboard untouched" "" "$(e2e_clipboard)"

# The notations of the button-face colour that p1 holds until the first copy.
click Option1_1
e2e_check_clipboard 'Option1(1) right after start copies "#0F0000"' "#0F0000"
click Check1
e2e_check_clipboard 'ticking Check1 copies "0F,00,00"' "0F,00,00"
click Option1_2
e2e_check_clipboard 'Option1(2) with Check1 ticked copies "&h0F,&h00,&h00"' "&h0F,&h00,&h00"
click Check2
e2e_check_clipboard "Check2 adds the double quotes" '"&h0F,&h00,&h00"'
click Check1
e2e_check_clipboard "unticking Check1 with Option1(2): one &H before the whole, inside the quotes" '"&H0F0000"'
click Check2
e2e_check_clipboard "unticking Check2 drops the quotes" "&H0F0000"
click Option1_0
e2e_check_clipboard "Option1(0) copies the plain digits" "0F0000"

# Nega still holds the window-background system colour: its low bytes are the code.
click Nega
e2e_check_clipboard 'a click on Nega before any pick copies "050000"' "050000"
e2e_screenshot nega
e2e_check "p1 takes Nega's system colour" "$(e2e_pixel $(full_control Nega))" "$(e2e_pixel $(full_control p1_edge))"

# After start-up the gradation rows run from yellow to cyan.
e2e_click $(full_grad 0)
e2e_check_clipboard "grad(0), the start colour yellow" "FFFF00"
E2E_SHOT_NAME=grad0 e2e_wait_pixel $(full_control p1_edge) 255,255,0
e2e_check_pixel "p1 takes the copied swatch's colour" $(full_control p1_edge) 255,255,0
click Option1_1
e2e_check_clipboard "a notation click copies p1's colour again" "#FFFF00"
e2e_click $(full_grad 31)
e2e_check_clipboard "grad(31), row 0's last cell (8, 255, 247)" "#08FFF7"
e2e_click $(full_grad 191)
e2e_check_clipboard "grad(191), row 5's last cell (16, 255, 255)" "#10FFFF"
E2E_SHOT_NAME=grad191 e2e_wait_pixel $(full_control p1_edge) 16,255,255
e2e_check_pixel "p1 shows grad(191)'s colour" $(full_control p1_edge) 16,255,255

# Esc from other kinds of control, each time after the window was restored.
click Option1_1
esc_minimises "an option button"
click Basetxt
esc_minimises "the base-text box"
click Code_txt
esc_minimises "the HTML text box"
e2e_check "Esc copies nothing" "#10FFFF" "$(e2e_clipboard)"

# One Tab from the selected Option1 button reaches the "Gradation" button; Space presses it.
e2e_client_origin
top_before=$E2E_OY
click Option1_1
e2e_key Tab
for height in 590 390 590; do
    e2e_key space
    e2e_poll 5 eval '[[ $(e2e_outer_height) == '$height' ]]'
    e2e_check "Space on the Gradation button: outer height $((height * 15)) twips" "$height" "$(e2e_outer_height)"
done
# One Shift+Tab from the selected Option2 button reaches it too; Enter presses it.
click Option2_0
e2e_key shift+Tab Return
e2e_poll 5 eval '[[ $(e2e_outer_height) == 390 ]]'
e2e_check "Shift+Tab from Option2, Enter: outer height 5850 twips" 390 "$(e2e_outer_height)"
e2e_client_origin
e2e_check "the window keeps its top edge" "$top_before" "$E2E_OY"
e2e_check "the height changes copy nothing" "#10FFFF" "$(e2e_clipboard)"
e2e_screenshot final

e2e_finish

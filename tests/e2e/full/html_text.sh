#!/usr/bin/env bash
# The gradient HTML text through the real window: typed base text, leaving the box, "COPY" read
# by another process; the preview's background from Bcolor on the screen.
# Usage: html_text.sh TAVREL_BINARY EXPECT_COLOURS
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/layout.sh"
TAVREL=${1:?usage: html_text.sh TAVREL_BINARY EXPECT_COLOURS}
EXPECT=${2:?usage: html_text.sh TAVREL_BINARY EXPECT_COLOURS}

click() { e2e_click $(full_control "$1"); }

# set_base_text TEXT: replace the base text, then Tab away (which rebuilds the HTML text).
set_base_text() {
    click Basetxt
    e2e_key ctrl+a
    e2e_type "$1"
    e2e_key Tab
    sleep 0.5
}

# check_copy NAME EXPECTED: "COPY" puts exactly EXPECTED into the clipboard.
check_copy() {
    click Command2
    e2e_check_clipboard "$1" "$2"
}

e2e_start_x --wm
e2e_start_app "$TAVREL"
e2e_wait_window "$TAVREL_TITLE" || exit 1
e2e_activate $(full_control Label4)

# Start-up's colours, pattern 0: from (255, 255, 0) towards row 0's last cell (8, 255, 247).
set_base_text abcd
abcd='<FONT COLOR="#FFFF00">a</FONT><FONT COLOR="#C1FF3E">b</FONT><FONT COLOR="#84FF7C">c</FONT><FONT COLOR="#46FFB9">d</FONT>'
check_copy 'base text "abcd", pattern 0: COPY copies the four elements' "$abcd"
e2e_check "the same text from the colour module" "$abcd" "$("$EXPECT" html 0 FFFF00 00FFFF abcd)"

# pattern4, then a text with characters that HTML would escape: they stay as they are.
click Option2_3
text='<a & "b"> x'
set_base_text "$text"
check_copy "pattern4 with <, &, double quotes and blanks unescaped" "$("$EXPECT" html 3 FFFF00 00FFFF "$text")"

# "COPY" copies what the box holds now, an edit included.
click Code_txt
e2e_key ctrl+End
e2e_type "!"
check_copy "COPY after an edit of the HTML text copies the edit" "$("$EXPECT" html 3 FFFF00 00FFFF "$text")!"

# Leaving the base text unchanged rebuilds the HTML text (the edit is gone).
click Basetxt
e2e_key Tab
sleep 0.5
check_copy "leaving the base text unchanged rebuilds the HTML text" "$("$EXPECT" html 3 FFFF00 00FFFF "$text")"

# The preview's background: white from start-up, then the list's choices.
E2E_SHOT_NAME=preview_white e2e_wait_pixel $(full_control View_empty) 255,255,255
e2e_check_pixel "the preview's background is white after start-up" $(full_control View_empty) 255,255,255
pick_background() {
    click Bcolor
    sleep 0.3
    e2e_key "$@" Return
}
pick_background Down # White -> Black
E2E_SHOT_NAME=preview_black e2e_wait_pixel $(full_control View_empty) 0,0,0
e2e_check_pixel 'Bcolor "Black": the preview shows black behind the text' $(full_control View_empty) 0,0,0
pick_background Down Down # Black -> Red
E2E_SHOT_NAME=preview_red e2e_wait_pixel $(full_control View_empty) 255,0,0
e2e_check_pixel 'Bcolor "Red": the preview shows red' $(full_control View_empty) 255,0,0
check_copy "a background choice leaves the HTML text" "$("$EXPECT" html 3 FFFF00 00FFFF "$text")"

e2e_finish

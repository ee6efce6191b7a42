#!/usr/bin/env bash
# A long base text pasted through the clipboard, and the quick click on "COPY" that leaves it:
# the press moves the focus, the validation regenerates the HTML text for a while, and the
# release comes meanwhile. The clipboard, read by another process, must then hold the whole
# HTML text of the pasted text, and p1 must read "Html CODE".
# Usage: long_base_text.sh TAVREL_BINARY EXPECT_COLOURS
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/layout.sh"
TAVREL=${1:?usage: long_base_text.sh TAVREL_BINARY EXPECT_COLOURS}
EXPECT=${2:?usage: long_base_text.sh TAVREL_BINARY EXPECT_COLOURS}
e2e_require perl cmp

n=32767

# The clipboard as a file, as another process reads it: wait_clipboard_file EXPECTED_FILE
# [SECONDS] waits until it is EXPECTED_FILE byte for byte; the last reading stays in got.
wait_clipboard_file() {
    local deadline=$((SECONDS + ${2:-10}))
    while :; do
        timeout 10 xclip -o -selection clipboard >"$E2E_TMP/got" 2>/dev/null
        cmp -s "$E2E_TMP/got" "$1" && return 0
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# A file's size and checksum, to name a million characters in a message.
summary() { echo "$(wc -c <"$1") bytes, sha256 $(sha256sum <"$1" | cut -c1-16)"; }

# The pixels of p1 inside its border, as one checksum.
p1_pixels() {
    local x y
    read -r x y < <(e2e_to_screen "$(($(e2e_px 5160) + 2))" "$(($(e2e_px 120) + 2))")
    e2e_screenshot "$1"
    convert "$E2E_SHOT" -crop "$(($(e2e_px 1935) - 4))x$(($(e2e_px 255) - 4))+$x+$y" +repage -depth 8 rgb:- |
        sha256sum | cut -c1-16
}

# n characters, every other one outside the BMP: 1.5 n UTF-16 units, more than a line edit
# takes by default; every character a single code point, as the expectation needs.
perl -CO -e 'print map { $_ % 2 ? chr(0x1F600 + $_ % 64) : chr(0x61 + $_ % 26) } 0 .. $ARGV[0] - 1' "$n" \
    >"$E2E_TMP/text"
"$EXPECT" html 0 FFFF00 00FFFF - <"$E2E_TMP/text" >"$E2E_TMP/expected"

e2e_start_x --wm
e2e_start_app "$TAVREL"
e2e_wait_window "$TAVREL_TITLE" || exit 1
e2e_activate $(full_control Label4)
not_selected=$(p1_pixels p1_not_selected)

# Another program offers the text; ctrl+v pastes it over the selected design text.
e2e_set_clipboard "$(cat "$E2E_TMP/text")"
e2e_click $(full_control Basetxt)
e2e_key ctrl+a ctrl+v
sleep 0.5

# A press and a release with nothing between them, on "COPY".
e2e_move $(full_control Command2)
started=$SECONDS
xdotool mousedown 1 mouseup 1
if wait_clipboard_file "$E2E_TMP/expected" 20; then
    e2e_pass "a quick click on COPY out of $n pasted characters copies their whole HTML text ($(summary "$E2E_TMP/expected"))"
else
    e2e_fail "the quick click on COPY: expected $(summary "$E2E_TMP/expected"), the clipboard holds $(summary "$E2E_TMP/got")"
    cp "$E2E_TMP/expected" "$E2E_ARTIFACTS/expected.html"
    cp "$E2E_TMP/got" "$E2E_ARTIFACTS/clipboard.html"
fi
e2e_log "the click was answered within $((SECONDS - started)) s"

# p1 shows what a slow click on COPY shows, and no longer what it showed at start-up.
sleep 0.5
after_quick=$(p1_pixels p1_after_quick_click)
e2e_click $(full_control Command2)
sleep 0.5
after_slow=$(p1_pixels p1_after_slow_click)
e2e_check 'p1 reads "Html CODE" after the quick click' "$after_slow" "$after_quick"
if [[ $after_quick == "$not_selected" ]]; then
    e2e_fail 'p1 still shows its start-up caption after the quick click'
else
    e2e_pass 'p1 changed from its start-up caption'
fi

# Back into the box, and a quick click out of it onto the picking plane, which takes the
# pointer in a window of its own: the click locks the plane on the pixel it was made on.
e2e_click $(full_control Basetxt)
sleep 0.3
e2e_set_clipboard "taken by another program"
e2e_move_pixel $(full_plane 40 60)
xdotool mousedown 1 mouseup 1
e2e_check_clipboard "a quick click on the plane out of the base text copies plane pixel (40, 60)" "FF283C" 20
e2e_move_pixel $(full_plane 200 10)
e2e_check_clipboard_stays "... and has locked it: a move to (200, 10) leaves the clipboard" "FF283C" 1

e2e_finish

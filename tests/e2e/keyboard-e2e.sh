#!/usr/bin/env bash
# Drives the real program in a real X server by keyboard alone: Tab through every control
# twice, start a run with Space, start another from where the focus came back to, pick a
# password from the result list with the arrow keys and read it from the clipboard, then
# check a Key in the key check dialog with Tab and Enter, open About, follow its mail link with
# Enter, leave About with Escape and end the program with Alt+F4.
# Usage: keyboard-e2e.sh PATH/TO/parolex
set -euo pipefail
. "$(dirname "$0")/x11-session.sh"

[ -x "${1:-}" ] || fail "usage: $0 PATH/TO/parolex"
start_session
install_program "$1"
keys() { xdotool key --clearmodifiers --delay 30 "$@"; }
clipboard_is_password_but() { # OLD: the clipboard holds a default password other than OLD
    local now
    now=$(xclip -o -selection clipboard 2>/dev/null) || return 1
    [[ $now =~ $default_password ]] && [ "$now" != "$1" ]
}

# The desktop's opener stands in for the browser: it notes the address it was given.
mkdir -p "$session_dir/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened"\n' "$session_dir" >"$session_dir/bin/xdg-open"
chmod +x "$session_dir/bin/xdg-open"
export PATH="$session_dir/bin:$PATH"

step "start; the keyboard is on 字母"
start_program
xdotool windowactivate --sync "$main_window"

# Sixteen stops in one round of the fresh window (the disabled controls and the unselected
# option button are skipped): twice round, back once with Shift+Tab, forward again, then on
# to 开始, the sixth stop.
step "Tab twice through everything, Shift+Tab back, on to 开始"
keys $(printf 'Tab %.0s' $(seq 32))
keys $(printf 'shift+Tab %.0s' $(seq 16))
keys $(printf 'Tab %.0s' $(seq 16))
keys Tab Tab Tab Tab Tab

step "Space on 开始: ten passwords of the default length 8"
keys space
wait_until 20 "a password of 8 characters on the clipboard" clipboard_is_password_but ""
first=$(clipboard)
echo "clipboard: $first"

step "Space again: the focus came back to 开始 after the run"
keys space
wait_until 20 "the second run's password on the clipboard" clipboard_is_password_but "$first"
second=$(clipboard)
echo "clipboard: $second"

step "Tab to the result list, open it, pick the entry above the last with Up and Enter"
before=$(visible_windows)
keys Tab alt+Down
wait_until 10 "the result list opening" window_added "$before"
keys Up Return
wait_until 10 "the picked password on the clipboard" clipboard_is_password_but "$second"
picked=$(clipboard)
echo "clipboard: $picked"

step "on through the order to 校验Key; Enter opens the key check"
# From the result list: TAL ChTop OptN ChMui CoNum CmdCheck.
keys $(printf 'Tab %.0s' $(seq 6))
keys Return
check=$(find_window "Morvik Parolex")
read -r mx my mw mh < <(window_geometry "$main_window")
read -r cx cy cw ch < <(window_geometry "$check")
dx=$(((cx + cw / 2) - (mx + mw / 2))); dy=$(((cy + ch / 2) - (my + mh / 2)))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "the key check is $dx,$dy off the main window's centre"

step "type a Key and its password, Tab to 确定, Enter; Tab to 离开, Enter closes"
xdotool windowactivate --sync "$check" 2>/dev/null || true
xdotool type --delay 20 abc
keys Tab
xdotool type --delay 20 3002872312
keys Tab Return
keys Tab Return
wait_until 10 "the key check closing" bash -c "! xdotool search --onlyvisible --name '^Morvik Parolex\$'"
kill -0 "$program_pid" || fail "the program ended"

step "Tab on from 校验Key to 关于软件, Enter opens About"
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
keys Tab Return
about=$(find_window "Morvik Parolex")
xdotool windowactivate --sync "$about" 2>/dev/null || true

step "Tab to the mail address, Enter follows it"
keys Tab Return
wait_until 10 "the opener starting" test -s "$session_dir/opened"
grep -qx 'mailto:[^ ]*@[^ ]*' "$session_dir/opened" || fail "the opener was given: $(cat "$session_dir/opened")"
echo "opened: $(cat "$session_dir/opened")"

step "Escape leaves About"
keys Escape
wait_until 10 "About closing" bash -c "! xdotool search --onlyvisible --name '^Morvik Parolex\$'"
kill -0 "$program_pid" || fail "the program ended"

step "Alt+F4 on the main window ends the program, writing its settings"
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
keys alt+F4
wait_until 10 "the program ending" bash -c "! kill -0 $program_pid"
[ -s "$program_dir/setup.ini" ] || fail "no settings written"
echo "1 passed, 0 failed"

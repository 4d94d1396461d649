# Shared by the desktop test and the screenshot script: a private X server with a window
# manager, the program started from a folder of its own, and bounded waits.
# Every process started here is remembered by PID and ended by stop_session.

session_pids=()
session_dir=""

# An 8-character password of the default pool, for [[ =~ ]] and grep -E.
default_password='^[0-9A-Za-z_+=\\/-]{8}$'

# step TEXT: where the test has got to, so that a failure's log shows it.
step() { echo "-- $*"; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_until SECONDS DESCRIPTION COMMAND...: runs COMMAND until it succeeds, or fails the test.
wait_until() {
    local limit=$1 what=$2
    shift 2
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $end ] || fail "$what did not happen within ${limit}s"
        sleep 0.1
    done
}

stop_session() {
    local pid
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        pid=${session_pids[i]}
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${session_pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    session_pids=()
    [ -n "$session_dir" ] && [ -z "${KEEP_SESSION_DIR:-}" ] && rm -rf "$session_dir"
    return 0
}

# start_session [WIDTH HEIGHT]: Xvfb on a free display, then openbox.
start_session() {
    local size=${1:-1280}x${2:-1024}x24
    for tool in Xvfb openbox xdotool xclip xprop xwininfo; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
    done
    # xdotool and xclip read titles and the clipboard in the locale's encoding: a caller's C
    # or GB18030 locale would turn "另存为" into something else. UTF-8 whatever the caller has.
    local setting
    for setting in $(env | sed -n 's/^\(LC_[A-Z_]*\)=.*/\1/p'); do unset "$setting"; done
    unset LANGUAGE
    export LANG=C.UTF-8
    session_dir=$(mktemp -d /tmp/parolex-x11.XXXXXX)
    trap stop_session EXIT
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$session_dir/display" 2>"$session_dir/xvfb.log" &
    session_pids+=($!)
    wait_until 20 "the X server start" test -s "$session_dir/display"
    export DISPLAY=":$(head -n1 "$session_dir/display")"
    # openbox runs its --startup command once it manages windows; its root properties come
    # earlier, and a window mapped in between may never be managed.
    openbox --sm-disable --startup "touch $session_dir/wm-ready" >"$session_dir/openbox.log" 2>&1 &
    session_pids+=($!)
    wait_until 20 "the window manager start" test -e "$session_dir/wm-ready"
    export HOME="$session_dir/home" XDG_CONFIG_HOME="$session_dir/home/.config"
    mkdir -p "$XDG_CONFIG_HOME"
    unset QT_QPA_PLATFORM
}

# install_program BINARY: copies the program into a fresh program folder of its own.
install_program() {
    program_dir="$session_dir/program"
    mkdir -p "$program_dir"
    cp "$1" "$program_dir/parolex"
}

# start_program: starts the copied program; sets program_pid and main_window.
start_program() {
    "$program_dir/parolex" >"$session_dir/program.log" 2>&1 &
    program_pid=$!
    session_pids+=("$program_pid")
    wait_until 20 "the main window appearing" xdotool search --onlyvisible --name '^Morvik Parolex 2\.81$'
    main_window=$(xdotool search --onlyvisible --name '^Morvik Parolex 2\.81$' | head -n1)
    wait_until 20 "the window manager placing the main window" window_managed "$main_window"
}

# window_managed WINDOW: the window manager has taken the window and shown it where it stays
# (openbox places a window before it maps it and sets WM_STATE), so clicks land where meant.
window_managed() {
    xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal' &&
        xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# click WINDOW X Y: a left click at a point of the window, as a person would. The program
# takes X's events in order, so what follows a click reaches it after the click; a caller
# that reads what the click did waits for that state.
click() {
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

window_geometry() { # prints "X Y WIDTH HEIGHT"
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x, y, w, h}'
}

clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# wait_for_size WINDOW WIDTH HEIGHT: waits up to 20 s for the window to take this size; false
# if it has not by then, for the caller to say what it has instead.
wait_for_size() {
    local end=$((SECONDS + 20)) width height
    while :; do
        read -r _ _ width height < <(window_geometry "$1")
        [ "$width" = "$2" ] && [ "$height" = "$3" ] && return 0
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
}

# visible_windows: every window on the screen, top level (a frame of the window manager or a
# pop-up of its own), one id a line.
visible_windows() { xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | sort; }

# window_added BEFORE: a window is on the screen that was not in BEFORE (visible_windows'
# output then), such as the list of a drop-down box.
window_added() { [ -n "$(comm -13 <(echo "$1") <(visible_windows))" ]; }

# window_painted WINDOW FILE: the window's picture is in FILE, painted (more than a few
# colours, not an empty frame) and the same as the one FILE held before, so that nothing
# was still being drawn. Called until it succeeds.
window_painted() {
    local x y w h previous="$2.previous.png"
    read -r x y w h < <(window_geometry "$1")
    [ -f "$2" ] && mv "$2" "$previous"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
    [ "$(convert "$2" -format %k info:)" -gt 4 ] && [ -f "$previous" ] &&
        [ "$(compare -metric AE "$2" "$previous" null: 2>&1)" = 0 ]
}

# find_window TITLE: waits for a visible window with exactly this title, placed by the window
# manager, and prints its id.
find_window() {
    local pattern="^$(printf '%s' "$1" | sed 's/[].[^$*+?(){}|\\]/\\&/g')\$" id
    wait_until 20 "the window \"$1\" appearing" xdotool search --onlyvisible --name "$pattern"
    id=$(xdotool search --onlyvisible --name "$pattern" | head -n1)
    wait_until 20 "the window manager placing the window \"$1\"" window_managed "$id"
    echo "$id"
}

# window_of_width TITLE WIDTH: waits for a visible window with this title and width (windows
# may share a title) and prints its id.
window_of_width() {
    local pattern="^$(printf '%s' "$1" | sed 's/[].[^$*+?(){}|\\]/\\&/g')\$" id
    local end=$((SECONDS + 20))
    while [ $SECONDS -lt $end ]; do
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            [ "$(xdotool getwindowgeometry "$id" | awk '/Geometry/{split($2, s, "x"); print s[1]}')" = "$2" ] &&
                { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    fail "no window \"$1\" $2 pixels wide appeared within 20s"
}

#!/usr/bin/env bash
# What another process of the same user may do to the running parolex-cli.exe and
# parolex.exe under wine, asked by process-access.exe: each program is probed once it runs
# its own code (parolex-cli once its first password arrives, parolex once its main window
# shows). Both programs keep, for the user, only the rights to wait for them, to see their
# name and times and to end them; Windows refuses the rest (reading or writing memory,
# threads, handles, a dump). wine does not enforce every part of a process's security, so
# by default this test prints the table and fails only when a program does not start, when
# the probe finds nothing, or when a right the programs keep is refused; with
# PAROLEX_EXPECT_WINDOWS_ACCESS=1 (on Windows itself) every refusal is checked too.
# Usage: process-access.sh BUILD/bin/parolex.exe BUILD/bin/parolex-cli.exe BUILD/bin/process-access.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/x11-session.sh"
. "$here/wine-program.sh"

program=${1:-}
cli=${2:-}
probe=${3:-}
[ -f "$program" ] && [ -f "$cli" ] && [ -f "$probe" ] ||
    fail "usage: $0 PATH/TO/parolex.exe PATH/TO/parolex-cli.exe PATH/TO/process-access.exe"
strict=${PAROLEX_EXPECT_WINDOWS_ACCESS:-0}
wine_run=$here/../../scripts/windows/wine-run
wine_home=$HOME
start_session 1024 768
export XDG_CACHE_HOME=${XDG_CACHE_HOME:-$wine_home/.cache}

# check NAME: the probe's table for NAME, printed and checked.
check() {
    local name=$1 table
    table=$("$wine_run" "$probe" "$name" 60 | tr -d '\r') || fail "process-access.exe found no $name"
    echo "$table" | sed "s/^/  $name: /"
    for right in query-limited synchronize terminate; do
        echo "$table" | grep -qx "$right granted" || fail "$name refuses $right, which it keeps for the user"
    done
    if [ "$strict" = 1 ]; then
        for right in query vm-read vm-write create-thread dup-handle all-access; do
            echo "$table" | grep -q "^$right denied" || fail "$name grants $right to another process"
        done
        echo "$table" | grep -q '^read-memory failed' || fail "another process read the memory of $name"
    fi
}

step "parolex-cli.exe in the middle of a large run"
mkfifo "$session_dir/passwords"
"$wine_run" "$cli" generate --count 16777216 --length 26 >"$session_dir/passwords" 2>"$session_dir/cli.log" &
session_pids+=($!)
# Its first password is there: it runs its own code, long past the hardening.
exec 3<"$session_dir/passwords"
head -c 1 <&3 >/dev/null || fail "parolex-cli.exe wrote nothing: $(cat "$session_dir/cli.log")"
check parolex-cli.exe
exec 3<&-

step "parolex.exe with its main window shown"
start_program_copy "$program"
check parolex.exe
echo "PASS"

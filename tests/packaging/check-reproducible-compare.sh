#!/usr/bin/env bash
# scripts/check-reproducible tells a package that differs from one that does not. It runs on
# a throwaway repository whose scripts/package stands in for the real one and takes no time:
# it makes one package that is the same in every build and one that records what must not
# matter (the clone's folder, the time zone).
# Usage: check-reproducible-compare.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: $0 SOURCE_DIR}
scratch=$(mktemp -d /tmp/parolex-reproducible-compare.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

repo=$scratch/repo
mkdir -p "$repo/scripts/windows"
cp "$source_dir/scripts/check-reproducible" "$repo/scripts/"
# No Windows tool chain: the check is the Debian half alone.
printf '#!/bin/sh\nexit 1\n' >"$repo/scripts/windows/toolchain"
cat >"$repo/scripts/package" <<'STUB'
#!/usr/bin/env bash
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$root/build-package" && cd "$root/build-package"
echo same >same_1_amd64.deb
echo "$root $TZ" >recorded_1_amd64.deb
sha256sum same_1_amd64.deb recorded_1_amd64.deb >SHA256SUMS
STUB
chmod +x "$repo/scripts/check-reproducible" "$repo/scripts/package" "$repo/scripts/windows/toolchain"
git -C "$repo" init -q
git -C "$repo" add -A
git -C "$repo" -c user.name=check -c user.email=check@localhost commit -qm stub

echo "-- a package that records the folder and the time zone"
status=0
out=$(TMPDIR=$scratch "$repo/scripts/check-reproducible" --debian 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "exit status $status, not 1: $out"
grep -qx "DIFFERS: recorded_1_amd64.deb" <<<"$out" || fail "the differing package is not named: $out"
! grep -q "DIFFERS: same_1_amd64.deb" <<<"$out" || fail "a package that is the same was called different: $out"

echo "-- the same packages, from a change not committed yet"
# The check builds the working tree's changes to tracked files, not HEAD alone.
sed -i 's/"\$root \$TZ"/same-too/' "$repo/scripts/package"
out=$(TMPDIR=$scratch "$repo/scripts/check-reproducible" --debian 2>&1) ||
    fail "the same packages were refused: $out"
grep -q "^reproducible" <<<"$out" || fail "no verdict: $out"
echo "OK: check-reproducible"

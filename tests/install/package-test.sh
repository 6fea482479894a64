#!/usr/bin/env bash
# The Debian package on this machine, as the README installs it: apt-get install, the programs
# and the manual page on the PATH, the menu's MIME association made by the system's triggers,
# the installed program run by an unprivileged user, then purge and no file of the package
# left behind. Needs root; leaves alone a machine where voltrix is installed already.
#
#   package-test.sh PACKAGE.deb TEST_PROGRAM SOURCE_DIR
set -euo pipefail
package=$(readlink -f "$1") test_program=$2 source=$3

if [ "$(id -u)" -ne 0 ]; then
  echo "The package test installs into the system and needs root: skipped."
  exit 0
fi
if dpkg-query -W -f='${Status}' voltrix 2>/dev/null | grep -q "install ok installed"; then
  echo "voltrix is installed on this machine already; the package test leaves it alone: skipped."
  exit 0
fi

passes=0 failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() {
  echo "PASS: $*"
  passes=$((passes + 1))
}
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# Under /tmp, whatever TMPDIR says: the unprivileged users must reach it.
work=$(mktemp -d -p /tmp)
chmod 755 "$work"
installed=false
cleanup() {
  if $installed; then dpkg -P voltrix >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

control=$(dpkg-deb --ctrl-tarfile "$package" | tar -t)
check "the package brings no maintainer scripts (the system's triggers update the caches)" \
  test -z "$(grep -E 'preinst|postinst|prerm|postrm' <<<"$control")"
check "the package is named voltrix_<version>_<architecture>.deb" \
  test "$(basename "$package")" = "voltrix_$(dpkg-deb -f "$package" Version)_$(dpkg --print-architecture).deb"
check "the libraries it depends on were found by dpkg-shlibdeps" \
  bash -c 'dpkg-deb -f "$1" Depends | grep -q "libqt6widgets6 (>= "' _ "$package"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$package" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get install ./$(basename "$package")"; exit 1; }
installed=true
pass "apt-get install ./$(basename "$package")"
dpkg -L voltrix >"$work/files"

check "voltrix and voltrix-calc are on the PATH" \
  test "$(command -v voltrix)" = /usr/bin/voltrix -a "$(command -v voltrix-calc)" = /usr/bin/voltrix-calc
check "man voltrix-calc finds its manual page" test "$(man -w voltrix-calc)" = /usr/share/man/man1/voltrix-calc.1.gz
check "the system's MIME database knows project files" \
  grep -qx '50:application/x-voltrix-project:\*\.vlx' /usr/share/mime/globs2
check "project files open with Voltrix" \
  grep -q '^application/x-voltrix-project=.*example.tarvo.Voltrix.desktop' /usr/share/applications/mimeinfo.cache

# An unprivileged user: voltrix-calc on a project, the program's settings kept across runs.
home=$work/home
mkdir -p "$home/runtime" "$work/bin"
chmod 700 "$home/runtime"
cp "$source/tests/cli/fixtures/kilowatt-example.VLX" "$test_program" "$work/bin/"
chmod -R a+rX "$work/bin"
chown -R nobody:nogroup "$home"
as_nobody() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen VOLTRIX_INSTALLED_PROGRAM_DIR=/usr/lib/voltrix "$@"
}
calculated=$(as_nobody voltrix-calc "$work/bin/kilowatt-example.VLX" 2>&1) || true
check "voltrix-calc calculates a project for an unprivileged user" test -z "${calculated##*"Yearly Saving"*}"
for step in changeTheChoices choicesAreKept; do
  check "$step (installed voltrix, unprivileged user)" \
    as_nobody "$work/bin/$(basename "$test_program")" "$step" -silent
done
check "the user's choices are in the user's data folder" test -s "$home/.local/share/voltrix/user-settings.db"
check "every file of the package is as delivered" dpkg --verify voltrix

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq voltrix >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get purge voltrix"; exit 1; }
installed=false
pass "apt-get purge voltrix"

# What the package listed is gone; a folder that stays belongs to another package or holds
# files of others.
leftovers=()
while IFS= read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    dpkg -S "$path" >/dev/null 2>&1 || [ -n "$(ls -A "$path")" ] || leftovers+=("$path")
  elif [ -e "$path" ] || [ -L "$path" ]; then
    leftovers+=("$path")
  fi
done <"$work/files"
check "no file of the package is left (${leftovers[*]:-none})" test ${#leftovers[@]} -eq 0
check "the program folder is gone" test ! -e /usr/lib/voltrix
check "the MIME type went with the package" bash -c '! grep -q x-voltrix-project /usr/share/mime/globs2'
check "the menu's association went with the package" \
  bash -c '! grep -q x-voltrix-project /usr/share/applications/mimeinfo.cache 2>/dev/null'

echo "$passes passed, $failures failed"
exit $((failures > 0))

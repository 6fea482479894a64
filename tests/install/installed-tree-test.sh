#!/usr/bin/env bash
# The installed tree as its users meet it: `cmake --install` into a temporary prefix, then
#  - the layout: links in bin that lead into the program folder, voltrix.conf readable by all;
#  - the desktop's files valid under their validators, the MIME type tied to the menu entry;
#  - voltrix-calc and voltrix run by users who cannot write the installed folder: choices kept
#    per user, a data update reaching them, the installed database never changed (also not
#    when root runs the program).
#
#   installed-tree-test.sh BUILD_DIR SOURCE_DIR TEST_PROGRAM DBBUILD MANUAL_PAGE(ON|OFF) SQL...
set -euo pipefail
build=$1 source=$2 test_program=$3 dbbuild=$4 manual_page=$5
shift 5
database_sources=("$@")

passes=0 failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() {
  echo "PASS: $*"
  passes=$((passes + 1))
}
check() { # check "what" command...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# Under /tmp, whatever TMPDIR says: the unprivileged users must reach it.
work=$(mktemp -d -p /tmp)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
program_dir=$prefix/lib/voltrix
database=$program_dir/Voltrix\ Database.mdb
cmake --install "$build" --prefix "$prefix" >/dev/null
app_id=example.tarvo.Voltrix

# --- layout --------------------------------------------------------------------------------

for program in voltrix voltrix-calc; do
  check "bin/$program leads into the program folder" \
    test "$(readlink -f "$prefix/bin/$program")" = "$(readlink -f "$program_dir/$program")"
done
check "the program folder holds its data" test -f "$database" -a -f "$program_dir/art work/Power Graph 7.jpg"
check "voltrix.conf is readable by every user" test "$(stat -c %a "$program_dir/voltrix.conf")" = 644
check "voltrix.conf marks the folder as installed" grep -qx 'installed=true' "$program_dir/voltrix.conf"
check "the database is readable and not writable by others" test "$(stat -c %a "$database")" = 644

# --- the desktop's files -------------------------------------------------------------------

desktop=$prefix/share/applications/$app_id.desktop
check "the desktop entry is valid" desktop-file-validate "$desktop"
check "the desktop entry has no hints either" test -z "$(desktop-file-validate "$desktop" 2>&1)"
check "the metainfo is valid" appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
mkdir -p "$work/mime/packages"
cp "$prefix/share/mime/packages/$app_id.xml" "$work/mime/packages/"
mime_output=$(XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>&1) || fail "update-mime-database: $mime_output"
check "the MIME file reads without complaint" test -z "$mime_output"
# A glob without the ":cs" flag matches in any case: *.VLX and *.vlx.
check "project files *.VLX and *.vlx are application/x-voltrix-project" \
  grep -qx '50:application/x-voltrix-project:\*\.vlx' "$work/mime/globs2"
check "the menu entry opens project files" grep -qx 'MimeType=application/x-voltrix-project;' "$desktop"
check "the menu entry's icon is installed as SVG" test -f "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
for size in 16 32 48 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  check "the icon is installed at ${size}x${size}" \
    bash -c '[[ "$(file -b "$1")" == "PNG image data, $2 x $2, "* ]]' _ "$png" "$size"
done
if [ "$manual_page" = ON ]; then
  page=$prefix/share/man/man1/voltrix-calc.1.gz
  check "the manual page carries every option of --help" bash -c '
    page=$(man -l "$1" 2>/dev/null)
    for option in $("$2" --help | grep -o -- "--[a-z]*" | sort -u); do
      grep -qF -- "$option" <<<"$page" || { echo "missing $option" >&2; exit 1; }
    done' _ "$page" "$prefix/bin/voltrix-calc"
fi

# --- run by users who cannot write the installed folder ------------------------------------

fixtures=$work/fixtures
mkdir -p "$fixtures" "$work/bin"
cp "$source/tests/cli/fixtures/kilowatt-example.VLX" "$fixtures/"
cp "$test_program" "$work/bin/"
chmod -R a+rX "$fixtures" "$work/bin"

if [ "$(id -u)" -eq 0 ]; then
  user1=65534 user2=64999 # nobody, and a user without an account
else
  # Without root there is one user: the tree is made read-only and the users differ by home.
  chmod -R a-w "$prefix"
  user1='' user2=''
fi
# run_as USER HOME COMMAND...: a clean environment with its own home and data folder.
run_as() {
  local user=$1 home=$2
  shift 2
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  local switch=()
  if [ -n "$user" ]; then
    chown -R "$user:$user" "$home"
    switch=(setpriv "--reuid=$user" "--regid=$user" --clear-groups)
  fi
  "${switch[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen VOLTRIX_INSTALLED_PROGRAM_DIR="$program_dir" "$@"
}
step() { # step USER HOME TESTFUNCTION
  local output what="$3 (user ${1:-$(id -un)})"
  if output=$(run_as "$1" "$2" "$work/bin/$(basename "$test_program")" "$3" 2>&1); then
    pass "$what"
  else
    fail "$what"
    echo "$output" >&2
  fi
}
calc() { run_as "$1" "$2" "$prefix/bin/voltrix-calc" "${@:3}" "$fixtures/kilowatt-example.VLX"; }

home1=$work/home1 home2=$work/home2
delivered_sum=$(sha256sum <"$database")

english=$(calc "$user1" "$home1" --language English) || true
german=$(calc "$user1" "$home1" --language Deutsch) || true
check "voltrix-calc calculates a project" test -z "${english##*"Yearly Saving"*}" -a "$german" != "$english"
check "voltrix-calc uses the delivered language before the user chose one" \
  test "$(calc "$user1" "$home1")" = "$english"
check "voltrix-calc made no settings file" test ! -e "$home1/data/voltrix"
status=0
message=$(run_as "$user1" "$home1" "$prefix/bin/voltrix" one.VLX two.VLX 2>&1) || status=$?
check "voltrix refuses two project files" test "$status" -eq 2 -a -z "${message##*"give one project file"*}"
help=$(run_as "$user1" "$home1" "$prefix/bin/voltrix" --help 2>&1) || true
check "voltrix --help names the project file argument" test -z "${help##*"[FILE]"*}"

step "$user1" "$home1" changeTheChoices
step "$user1" "$home1" choicesAreKept
check "voltrix-calc reads the user's stored language" test "$(calc "$user1" "$home1")" = "$german"
if [ "$(id -u)" -eq 0 ]; then
  step '' "$work/root-home" changeTheChoices
fi
check "the installed database is unchanged" test "$(sha256sum <"$database")" = "$delivered_sum"

# An update of the package's data, as the package manager lays it down.
update=$work/update
mkdir -p "$update"
"$dbbuild" --config-template "$source/tools/dbbuild/voltrix.conf.in" --output "$update/Voltrix Database.mdb" \
  "${database_sources[@]}" "$source/tests/install/package-update.sql"
before_update=$(calc "$user1" "$home1" --csv) || true
chmod u+w "$program_dir" "$database"
install -m 644 "$update/Voltrix Database.mdb" "$database"
[ "$(id -u)" -eq 0 ] || chmod a-w "$program_dir" "$database"
updated_sum=$(sha256sum <"$database")

step "$user1" "$home1" updateReachesTheUser
after_update=$(calc "$user1" "$home1" --csv) || true
check "the updated curves reach voltrix-calc" \
  test -n "$before_update" -a -n "${after_update#*$'\n'}" -a "$after_update" != "$before_update"
step "$user2" "$home2" newUserStartsFromTheDelivered
check "the updated database is unchanged" test "$(sha256sum <"$database")" = "$updated_sum"

echo "$passes passed, $failures failed"
exit $((failures > 0))

#!/usr/bin/env bash
# Starts the built program headless on edited copies of its bundle (VISTREL_RESOURCES): a file it cannot do
# without stops it before its window opens, with a message naming the file and what is wrong, and a non-zero
# status; a file it can do without is reported and the program opens its window as usual.
#   check-damaged-bundle.sh <vistrel> <the build's bundle folder>
set -euo pipefail
program=$(realpath "$1")
bundle=$(realpath "$2")

work=$(mktemp -d "${TMPDIR:-/tmp}/vistrel-damaged-XXXXXX")
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A copy of the bundle made of links to the build's files; a case writes its own file in place of one.
copy() {
  rm -rf "$work/bundle" "$work/home"
  cp -rs "$bundle" "$work/bundle"
  mkdir -p "$work/home/config" "$work/home/data" "$work/home/cache" "$work/home/state"
}
own() { # own <file>: the copy's file becomes a file of its own, to edit
  cp --remove-destination "$(readlink -f "$work/bundle/$1")" "$work/bundle/$1"
}

# Runs the program until it ends or has shown its first frame (then asks it to close); sets status and output.
run() {
  local out=$work/output.txt
  # exec: the process asked to close is the program itself.
  (cd "$work/home" &&
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u VISTREL_UNDER_TESTS \
      HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
      XDG_CACHE_HOME="$work/home/cache" XDG_STATE_HOME="$work/home/state" SDL_VIDEODRIVER=dummy \
      SDL_AUDIODRIVER=dummy VISTREL_TRACE_STARTUP=1 VISTREL_RESOURCES="$work/bundle" "$program" >"$out" 2>&1) &
  pid=$!
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    grep -q "first frame presented" "$out" && break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  pid=
  output=$(cat "$out")
}

# stops <case> <message>: the program ended by itself before its first frame, non-zero, saying <message>.
stops() {
  local before=$failures
  run
  if [ "$status" -eq 0 ]; then fail "$1: ended with status 0"; fi
  if grep -q "first frame presented" <<<"$output"; then fail "$1: showed its window"; fi
  if ! grep -qF -- "Fatal error: $2" <<<"$output"; then fail "$1: did not say \"$2\"; it said: $output"; fi
  [ "$failures" -eq "$before" ] && echo "stops: $1: $(grep -F 'Fatal error:' <<<"$output" | head -1) (status $status)"
  return 0
}

# goes_on <case> <message>: the program said <message> and showed its window, then closed with status 0.
goes_on() {
  local before=$failures
  run
  if [ "$status" -ne 0 ]; then fail "$1: ended with status $status: $output"; fi
  if ! grep -q "first frame presented" <<<"$output"; then fail "$1: showed no window: $output"; fi
  if ! grep -qF -- "$2" <<<"$output"; then fail "$1: did not say \"$2\"; it said: $output"; fi
  if [ "$(grep -cF -- "$2" <<<"$output")" -gt 1 ]; then fail "$1: said \"$2\" more than once"; fi
  [ "$failures" -eq "$before" ] && echo "goes on: $1: $2"
  return 0
}

copy
goes_on "the build's bundle" "first frame presented"

copy
own links.conf
sed -i 's|^privacyPolicyURL = .*|privacyPolicyURL = javascript:alert(1)|' "$work/bundle/links.conf"
stops "a script for the privacy policy" \
  'Link setting privacyPolicyURL in links.conf (line 9) is not a web address (http or https): "javascript:alert(1)"'

copy
own links.conf
sed -i 's|^termsOfUseURL = .*|termsOfUseURL = file:///etc/passwd|' "$work/bundle/links.conf"
stops "a local file for the terms of use" \
  'Link setting termsOfUseURL in links.conf (line 10) is not a web address (http or https): "file:///etc/passwd"'

copy
own links.conf
sed -i '/^storeCampaign = /d' "$work/bundle/links.conf"
stops "a setting missing" "Link setting storeCampaign is missing from links.conf"

copy
own links.conf
sed -i '/^instagramAccount = /d' "$work/bundle/links.conf"
{
  printf 'instagramAccount = '
  head -c 1048576 /dev/zero | tr '\0' a
  echo
} >>"$work/bundle/links.conf"
stops "a value of 1 MB" "Unable to read link settings from $work/bundle/links.conf: larger than 65536 bytes"

copy
rm "$work/bundle/links.conf"
stops "links.conf missing" "Could not locate file named links.conf in $work/bundle"

copy
rm "$work/bundle/links.conf"
mkdir "$work/bundle/links.conf"
stops "a folder in place of links.conf" "Unable to read link settings from $work/bundle/links.conf: not a regular file"

copy
own links.conf
sed -i 's|^appStoreId = .*|appStoreId = '"$(printf '7%.0s' $(seq 20000))"'|' "$work/bundle/links.conf"
stops "a 20 000 digit store id" \
  "Link setting appStoreId in links.conf (line 14) is 20000 characters long, longer than 20"

copy
own images.list
head -c 600 "$bundle/images.list" >"$work/bundle/images.list"
stops "images.list cut short" "Unable to read the image list: $work/bundle/images.list is truncated at line"

copy
own colors.json
head -c 60 "$bundle/colors.json" >"$work/bundle/colors.json"
stops "colors.json cut short" "Unable to read the colours: $work/bundle/colors.json is truncated at line 4"

copy
own strings/en/General.strings
printf 'ok = OK\n\x7fELF\x02\x01\n' >"$work/bundle/strings/en/General.strings"
goes_on "a damaged string table" "string table $work/bundle/strings/en/General.strings is damaged: line 2"

copy
own Inter-Bold.otf
head -c 4000 "$bundle/Inter-Bold.otf" >"$work/bundle/Inter-Bold.otf"
goes_on "a font cut short" "font $work/bundle/Inter-Bold.otf is truncated"

[ "$failures" -eq 0 ] || exit 1
echo "every edited bundle stopped before the window with its message, or was reported and opened it"

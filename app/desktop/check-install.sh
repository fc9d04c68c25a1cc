#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks what it lays out, and starts the installed program headless from
# another folder, with user folders of its own, where only the prefix can give it its resources.
#   check-install.sh <build folder> <the build's bundle folder>
set -euo pipefail
build=$1
bundle=$2

prefix=$(mktemp -d "${TMPDIR:-/tmp}/vistrel-install-XXXXXX")
cleanup() {
  if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$prefix"
}
trap cleanup EXIT
fail() {
  echo "install: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/vistrel" ] || fail "bin/vistrel is missing"
share=$prefix/share/vistrel
[ -d "$share" ] || fail "share/vistrel is missing"
[ ! -e "$prefix/bin/resources" ] || fail "resources were installed beside the program, not under share/vistrel"

# Every file of the build's bundle, byte for byte, and nothing of the build's own bookkeeping.
count=0
while IFS= read -r -d '' file; do
  name=${file#"$bundle"/}
  [ "$name" = images/.stamp ] && continue
  cmp -s "$file" "$share/$name" || fail "share/vistrel/$name is missing or differs from the build's bundle"
  count=$((count + 1))
done < <(find "$bundle" -type f -print0)
[ ! -e "$share/images/.stamp" ] || fail "the bundle's build stamp was installed"

# The sound decoder the program starts, where it looks for it, decoding one of the bundle's sounds: its answer
# opens with the header of decoded audio.
decoder=$prefix/libexec/vistrel/vistrel-audio-decoder
[ -x "$decoder" ] || fail "libexec/vistrel/vistrel-audio-decoder is missing"
"$decoder" "$share/click.m4a" >"$prefix/click.pcm" || fail "the installed decoder cannot decode click.m4a"
[ "$(od -An -c -N8 "$prefix/click.pcm" | tr -d ' \n')" = vistrelA ] ||
  fail "the installed decoder's answer for click.m4a is not decoded audio"

# Every picture the bundle's image list names.
pictures=0
while read -r picture _; do
  case "$picture" in '' | '#'*) continue ;; esac
  compgen -G "$share/images/$picture@*x.png" >/dev/null || fail "the picture $picture of images.list is missing"
  pictures=$((pictures + 1))
done <"$share/images.list"
[ "$pictures" -gt 0 ] || fail "share/vistrel/images.list names no picture"

# The desktop entry: the program, its icon, and the vistrel:// links it takes on its command line.
entry=$prefix/share/applications/vistrel.desktop
[ -f "$entry" ] || fail "share/applications/vistrel.desktop is missing"
for line in '[Desktop Entry]' 'Type=Application' 'Exec=vistrel %u' 'Icon=vistrel' \
            'MimeType=x-scheme-handler/vistrel;'; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks the line: $line"
done

# The icon: a PNG of 256 × 256 pixels.
icon=$prefix/share/icons/hicolor/256x256/apps/vistrel.png
[ -f "$icon" ] || fail "share/icons/hicolor/256x256/apps/vistrel.png is missing"
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "the icon is not a PNG"
[ "${header:32:16}" = 0000010000000100 ] || fail "the icon is not 256 × 256 pixels"

# Started headless from a folder of its own: resources can only come from <exe dir>/../share/vistrel. A program
# that shows a window runs until asked to close; SDL turns SIGTERM into the request to quit.
home=$prefix/home
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/state"
cd "$home"
env -u VISTREL_RESOURCES -u VISTREL_UNDER_TESTS -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_STATE_HOME="$home/state" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$prefix/bin/vistrel" >"$home/output.txt" 2>&1 &
pid=$!
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
cat "$home/output.txt"
[ "$status" -eq 0 ] || fail "the installed program ended with status $status"
echo "installed: bin/vistrel, the sound decoder, $count files of the bundle with all $pictures pictures, the desktop entry and the icon;" \
     "the installed program started and ended with status 0"

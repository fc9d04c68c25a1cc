#!/usr/bin/env bash
# Runs the SDL window test inside a virtual X server on three screens: one where the window fits at
# scale 1, the common laptop's 1366 x 768, where it must be drawn smaller, and 1280 x 720 under a
# window manager (openbox) whose frame takes room too. Exits 77 (skipped) when Xvfb or xdotool is
# not installed; without openbox (or xprop) the third screen is left out with a note.
set -euo pipefail
# xvfb-run -a looks for a free display from 99 up, and window tests started together can race for the
# same one; each run starts its search from a number of its own.
display_from=$((100 + $$ % 800))
binary=$1
output=$2
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$(dirname "$output")"
stem=${output%.png}

echo "== 1024 x 1024"
xvfb-run -a -n "$display_from" -s "-screen 0 1024x1024x24" "$binary" "$output"
echo "== 1366 x 768"
xvfb-run -a -n "$display_from" -s "-screen 0 1366x768x24" "$binary" "$stem-1366x768.png"
if command -v openbox >/dev/null 2>&1 && command -v xprop >/dev/null 2>&1; then
  echo "== 1280 x 720 under openbox"
  xvfb-run -a -n "$display_from" -s "-screen 0 1280x720x24" "$here/with-window-manager.sh" "$binary" "$stem-1280x720-openbox.png"
else
  echo "note: openbox or xprop is not installed; the screen with a window manager is left out"
fi

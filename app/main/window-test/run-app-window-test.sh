#!/usr/bin/env bash
# Runs the application's window test inside a virtual X server on three screens: 1024 x 1024, where
# the window fits at scale 1; the common laptop's 1366 x 768; and 1280 x 720 under a window manager
# (openbox, started by the script given last) whose frame takes room too. On the first and the last
# the window is also destroyed from outside, ten times over, without and with a window manager. Screenshots go to a folder per screen. Without Xvfb or
# xdotool it exits 77 (skipped) on a developer's machine, and fails under CI, where
# scripts/install-deps installs both; without openbox the last screen is left out with a note there
# too, and fails under CI.
set -euo pipefail
# xvfb-run -a looks for a free display from 99 up, and window tests started together can race for the
# same one; each run starts its search from a number of its own.
display_from=$((100 + $$ % 800))
driver=$1
binary=$2
output=$3
with_window_manager=$4
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    if [ -n "${CI:-}" ]; then
      echo "FAIL: $tool is not installed (scripts/install-deps installs it)"
      exit 1
    fi
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
mkdir -p "$output"

echo "== 1024 x 1024"
xvfb-run -a -n "$display_from" -s "-screen 0 1024x1024x24" "$driver" "$binary" "$output/1024x1024" --destroyed-launches 10
echo "== 1366 x 768"
xvfb-run -a -n "$display_from" -s "-screen 0 1366x768x24" "$driver" "$binary" "$output/1366x768"
if command -v openbox >/dev/null 2>&1 && command -v xprop >/dev/null 2>&1; then
  echo "== 1280 x 720 under openbox"
  xvfb-run -a -n "$display_from" -s "-screen 0 1280x720x24" "$with_window_manager" "$driver" "$binary" \
    "$output/1280x720-openbox"
elif [ -n "${CI:-}" ]; then
  echo "FAIL: openbox or xprop is not installed (scripts/install-deps installs them)"
  exit 1
else
  echo "note: openbox or xprop is not installed; the screen with a window manager is left out"
fi

#!/usr/bin/env bash
# Runs a command on the X display under openbox: starts the window manager, waits until it manages
# the screen (it names itself on the root window), runs the command, and stops the window manager.
# Exits with the command's status.
set -euo pipefail
openbox >/dev/null 2>&1 &
manager=$!
stop() { kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; }
trap stop EXIT
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then break; fi
  sleep 0.1
done
"$@"

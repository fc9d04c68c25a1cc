#!/usr/bin/env bash
# Runs the single-program test on a private session bus inside a virtual X server. Without one of the
# tools it exits 77 (skipped) on a developer's machine, and fails under CI, where scripts/install-deps
# installs them all.
set -euo pipefail
# xvfb-run -a looks for a free display from 99 up, and window tests started together can race for the
# same one; each run starts its search from a number of its own.
display_from=$((100 + $$ % 800))
driver=$1
binary=$2
for tool in dbus-run-session xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    if [ -n "${CI:-}" ]; then
      echo "FAIL: $tool is not installed (scripts/install-deps installs it)"
      exit 1
    fi
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
exec dbus-run-session -- xvfb-run -a -n "$display_from" -s "-screen 0 1280x1024x24" "$driver" "$binary"

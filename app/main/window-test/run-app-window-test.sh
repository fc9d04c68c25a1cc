#!/usr/bin/env bash
# Runs the application's window test inside a virtual X server. Exits 77 (skipped) when Xvfb or
# xdotool is not installed.
set -euo pipefail
driver=$1
binary=$2
output=$3
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
mkdir -p "$output"
exec xvfb-run -a -s "-screen 0 1024x1024x24" "$driver" "$binary" "$output"

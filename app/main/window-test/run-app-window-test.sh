#!/usr/bin/env bash
# Runs the application's window test inside a virtual X server. Without Xvfb or xdotool it exits 77
# (skipped) on a developer's machine, and fails under CI, where scripts/install-deps installs both.
set -euo pipefail
driver=$1
binary=$2
output=$3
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
exec xvfb-run -a -s "-screen 0 1024x1024x24" "$driver" "$binary" "$output"

#!/usr/bin/env bash
# Prints how many compiles may run at once: one per core, but no more than the
# free memory holds at 2 GB each (a sanitizer build of a large test file can
# take well over 1 GB), and at least one.
set -euo pipefail
cores=$(nproc)
mem_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
jobs=$(( mem_kb / (2 * 1024 * 1024) ))
if (( jobs > cores )); then jobs=$cores; fi
if (( jobs < 1 )); then jobs=1; fi
echo "$jobs"

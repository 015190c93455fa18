#!/usr/bin/env bash
# build.sh DIR [cmake options...] [-- TARGET...]: configures (once) and builds
# into DIR; with targets after "--", only those and what they link.
# Jobs: one per processor, or CMAKE_BUILD_PARALLEL_LEVEL when it is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
options=() targets=()
while [[ $# -gt 0 && $1 != -- ]]; do options+=("$1"); shift; done
[[ $# -gt 0 ]] && shift && targets=("$@")
cmake -S "$root" -B "$dir" "${options[@]}" >/dev/null
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --build "$dir" -j"$jobs" ${targets[@]+--target "${targets[@]}"}

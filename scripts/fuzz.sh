#!/usr/bin/env bash
# fuzz.sh SECONDS [WORKERS]: builds the libFuzzer targets with clang into
# build/fuzz and runs each fuzzer (the reply parser, the server date-time) for
# SECONDS seconds from its seed corpus, on WORKERS processes (default 1).
# Fails on any crash, trap or sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [WORKERS]}
workers=${2:-1}
dir="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DVELLMOOR_FUZZ=ON -DVELLMOOR_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"$(nproc)" --target fuzz_reply_parser fuzz_server_datetime
parallel=()
if [ "$workers" -gt 1 ]; then parallel=(-fork="$workers"); fi
cd "$dir"
for target in reply_parser server_datetime; do
  # The corpus grows in the build directory; the seeds in the tree stay as they are.
  work="$dir/corpus/$target"
  mkdir -p "$work"
  echo "== fuzz_$target for $seconds s on $workers worker(s)"
  "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 "${parallel[@]}" \
    "$work" "$root/fuzz/corpus/$target"
done

#!/usr/bin/env bash
# fuzz.sh SECONDS: builds the libFuzzer targets with clang into build/fuzz and
# runs the reply-parser fuzzer for SECONDS seconds from the seed corpus. Fails
# on any crash, trap or sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
dir="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DVELLMOOR_FUZZ=ON -DVELLMOOR_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"$(nproc)" --target fuzz_reply_parser
# The corpus grows in the build directory; the seeds in the tree stay as they are.
work="$dir/corpus/reply_parser"
mkdir -p "$work"
cd "$dir"
"$dir/fuzz/fuzz_reply_parser" -max_total_time="$seconds" -print_final_stats=1 \
  "$work" "$root/fuzz/corpus/reply_parser"

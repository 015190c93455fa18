#!/usr/bin/env bash
# fuzz.sh SECONDS [WORKERS [TARGET...]]: builds the libFuzzer targets with clang
# into build/fuzz and runs each named target (every one when none is named)
# for SECONDS seconds from its seed corpus in fuzz/corpus/TARGET, on WORKERS
# processes (default 1). Every input runs under a time-out and a memory limit.
# Fails on any crash, trap, time-out, memory limit or sanitizer report; the
# input that caused it is left in build/fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [WORKERS [TARGET...]]}
workers=${2:-1}
shift $(($# < 2 ? $# : 2))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(reply_parser server_datetime stored_inventory run_checkpoint run_equipment pending_result
    cloud_restore game_settings local_server store_delivery)
fi
# One input may take this long and this much memory; past either it is a fault.
timeout=10
rss_mb=2048
dir="$root/build/fuzz"
# Line tables only (-g1): a report names its functions and lines, and the
# whole instrumented game stays small on disk.
flags="-O2 -g1 -DNDEBUG"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DVELLMOOR_FUZZ=ON -DVELLMOOR_BENCH=OFF \
  -DVELLMOOR_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" >/dev/null
cmake --build "$dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
# Several workers fork; a forked run ignores time-outs and memory limits unless told not to.
parallel=()
if [ "$workers" -gt 1 ]; then parallel=(-fork="$workers" -ignore_timeouts=0 -ignore_ooms=0 -ignore_crashes=0); fi
mkdir -p "$dir/artifacts"
cd "$dir"
for target in "${targets[@]}"; do
  # The corpus grows in the build directory; the seeds in the tree stay as they are.
  work="$dir/corpus/$target"
  mkdir -p "$work"
  dict=()
  if [ -f "$root/fuzz/dict/$target.dict" ]; then dict=(-dict="$root/fuzz/dict/$target.dict"); fi
  echo "== fuzz_$target for $seconds s on $workers worker(s)"
  "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_mb" \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/$target-" "${dict[@]}" "${parallel[@]}" \
    "$work" "$root/fuzz/corpus/$target"
done

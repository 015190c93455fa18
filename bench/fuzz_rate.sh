#!/usr/bin/env bash
# bench/fuzz_rate.sh [SECONDS]: runs the two server-text fuzz targets for SECONDS (default 30)
# on one worker and prints the reply parser's executions per second, which
# must reach 17000 (10 million in ten minutes); exits non-zero below that.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
required=17000
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$root/scripts/fuzz.sh" "$seconds" 1 reply_parser server_datetime >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
# The reply parser runs first; its final stats come before the second target's.
rate=$(sed -n '/== fuzz_reply_parser/,/== fuzz_server_datetime/p' "$log" |
  sed -n 's/^stat::average_exec_per_sec: *//p' | head -n 1)
[ -n "$rate" ] || { echo "fuzz rate: no final stats in the fuzzer's output" >&2; exit 1; }
echo "fuzz rate: reply parser $rate executions per second on one worker (needs $required)"
if [ "$rate" -lt "$required" ]; then
  echo "fuzz rate: FAILED, below the required rate"
  exit 1
fi

#!/usr/bin/env bash
# purchase_crash_soak.sh [RUNS] [BUILD_DIR]: the purchase crash test with kills
# at random times. Each run starts the purchase driver (tools/purchasecrash) on
# a fresh folder; once it says it is buying, it is killed (SIGKILL) after a
# random time within the length of a whole purchase, then started again on the
# same files. The goods must then be granted exactly once, or not at all when
# the kill came before the store had made the purchase, and no purchase may be
# left unconfirmed. Defaults: 1000 runs on build/release (built with the tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-1000}
build=${2:-$root/build/release}
driver=$build/tests/purchasecrash
[[ -x $driver ]] || { echo "purchase_crash_soak: $driver is missing; build the tests first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The driver's final state without its line count: the profile's goods and
# purchase state, and the unconfirmed purchases.
state() { sed -n 's/^state \(profile=[^ ]* unconfirmed=[0-9]*\).*/\1/p'; }

untouched=$("$driver" --data-dir "$work/untouched" 2>/dev/null | state)
"$driver" --data-dir "$work/bought" --buy >"$work/bought.out" 2>/dev/null
bought=$(state <"$work/bought.out")
span=$(sed -n 's/^flow_ms=\([0-9]*\)$/\1/p' "$work/bought.out")
[[ -n $untouched && -n $bought && $bought != "$untouched" && -n $span ]] || {
  echo "purchase_crash_soak: the driver does not run" >&2
  exit 1
}
span=$((span + 5))  # a little past the end too
echo "a purchase takes about ${span} ms from the buy; killing $runs times within that"

granted=0 none=0
for ((i = 1; i <= runs; i++)); do
  dir="$work/run"
  rm -rf "$dir"
  out="$work/run.out"
  "$driver" --data-dir "$dir" --buy >"$out" 2>/dev/null &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && ! grep -q '^buying$' "$out"; do sleep 0.002; done
  delay=$(( (RANDOM * 32768 + RANDOM) % (span * 1000 + 1) ))  # microseconds
  sleep "$(awk -v us="$delay" 'BEGIN { printf "%.6f", us / 1000000 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  after=$("$driver" --data-dir "$dir" 2>/dev/null | state)
  if [[ $after == "$bought" ]]; then
    granted=$((granted + 1))
  elif [[ $after == "$untouched" ]]; then
    none=$((none + 1))
  else
    echo "run $i (killed ${delay} us after the buy): $after; expected $bought or $untouched" >&2
    exit 1
  fi
done
echo "$runs runs: granted once $granted, killed before the store made the purchase $none"

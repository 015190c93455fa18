#!/usr/bin/env bash
# tidy.sh [-p BUILD_DIR] [--changed [BASE] | FILE...]: runs clang-tidy with the
# project's .clang-tidy, one process per processor (CMAKE_BUILD_PARALLEL_LEVEL
# caps it), and prints only the findings. Exits 1 when there is one.
#
#   scripts/tidy.sh                    every .cpp of src/, apps/, tests/, bench/
#   scripts/tidy.sh --changed          the .cpp files changed since main (committed
#                                      or not), and the .cpp beside each changed header
#   scripts/tidy.sh --changed HEAD~3   the same, since another commit
#   scripts/tidy.sh src/core/TD.cpp    just those files
#
# Findings in a header are reported through the .cpp files that include it.
# The compile commands come from BUILD_DIR (default: build/clang when it has
# them, else build/release); ./test builds both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=
if [[ ${1-} == -p ]]; then build=${2:?-p needs a build folder}; shift 2; fi
if [[ -z $build ]]; then
  build=build/clang
  [[ -f $build/compile_commands.json ]] || build=build/release
fi
[[ -f $build/compile_commands.json ]] || {
  echo "tidy: no $build/compile_commands.json; build first (./test, or scripts/build.sh $build)" >&2
  exit 2
}

files=()
if [[ ${1-} == --changed ]]; then
  base=${2:-main}
  mapfile -t changed < <({ git diff --name-only "$base" --; git ls-files --others --exclude-standard; } |
    grep -E '^(src|apps|tests|bench)/.*\.(cpp|h)$' | sort -u)
  for f in ${changed[@]+"${changed[@]}"}; do
    [[ $f == *.h ]] && f=${f%.h}.cpp
    [[ -f $f ]] && files+=("$f")
  done
elif [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'apps/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
fi
mapfile -t files < <(printf '%s\n' ${files[@]+"${files[@]}"} | sort -u | sed '/^$/d')
if [[ ${#files[@]} -eq 0 ]]; then
  echo "tidy: no C++ files to check"
  exit 0
fi
# Only files the build compiles can be checked (a bench file without the benchmarks, say).
mapfile -t files < <(python3 - "$build/compile_commands.json" "${files[@]}" <<'EOF'
import json, os, sys
known = {os.path.realpath(e["file"]) for e in json.load(open(sys.argv[1]))}
for f in sys.argv[2:]:
    if os.path.realpath(f) in known:
        print(f)
EOF
)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
echo "tidy: ${#files[@]} files, $jobs at a time, compile commands of $build"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet >"$log" 2>/dev/null || status=$?
# clang-tidy prints each finding with its source lines; "N warnings generated" goes to stderr.
if [[ $status -ne 0 ]] || grep -q ': \(warning\|error\):' "$log"; then
  cat "$log"
  echo "tidy: $(grep -c ': \(warning\|error\):' "$log") findings (above); see .clang-tidy for what is checked" >&2
  exit 1
fi
echo "tidy: no findings"

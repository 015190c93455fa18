#!/usr/bin/env bash
# fresh_clone_check.sh: a newcomer's first run, on a clone of the committed
# tree in a temporary folder. ./play --help lists every option; ./play
# --frames N builds only the game and the local game server and says that it
# runs headless; a second run on the same data folder finds the local server's
# database with the user the first run signed in, and --fresh-server leaves
# that database alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "fresh_clone_check: $*" >&2; exit 1; }

git clone -q --no-hardlinks "$root" "$work/vellmoor"
cd "$work/vellmoor"
unset DISPLAY WAYLAND_DISPLAY VELLMOOR_SERVER_URL VELLMOOR_SERVER_FRESH
export VELLMOOR_DATA_DIR="$work/data"

./play --help >"$work/help.txt"
for option in --server --check-data --headless --frames --screenshot --data-dir --fresh-server; do
  grep -q -- "$option" "$work/help.txt" || fail "./play --help does not list $option"
done

# The title starts the game by itself, after 0.1 s at the first launch and 30 s
# at later ones, and its door sequence runs before sign-in: 40 s of frames
# leave every run time to sign in.
frames=2400
./play --frames $frames >"$work/first.txt" 2>&1 || { cat "$work/first.txt"; fail "./play --frames $frames failed"; }
grep -q "running headless (no display" "$work/first.txt" || { cat "$work/first.txt"; fail "no headless line"; }
grep -q "headless run ended after $frames frames" "$work/first.txt" || { cat "$work/first.txt"; fail "no end line"; }
[[ -x build/release/apps/vellmoor && -x build/release/apps/vellmoor-server ]] || fail "the two executables were not built"
built=$(find build/release -type f -executable -name 'vellmoor*' -o -type f -executable -name '*_tests' \
  -o -type f -executable -name 'bench_*' | sort)
[[ $built == "build/release/apps/vellmoor"$'\n'"build/release/apps/vellmoor-server" ]] ||
  fail "./play built more than the game and the local server: $built"

# The user the game signed in, and that user's login as the local server keeps it.
user_and_login() {
  python3 - "$VELLMOOR_DATA_DIR" <<'EOF'
import sqlite3, sys
folder = sys.argv[1]
uid = sqlite3.connect(f"file:{folder}/preferences.sqlite3?mode=ro", uri=True).execute(
    "SELECT value FROM profile_preferences WHERE key = 'UID'").fetchone()
keys = sqlite3.connect(f"file:{folder}/local-server.sqlite3?mode=ro", uri=True).execute(
    "SELECT uid, key FROM login_key").fetchall()
print(uid[0] if uid else "none", keys)
EOF
}
first=$(user_and_login)
[[ $first == *"[('"* ]] || fail "the local server's database holds no login after the first run: $first"

./play --frames $frames >"$work/second.txt" 2>&1 || { cat "$work/second.txt"; fail "the second ./play failed"; }
second=$(user_and_login)
read -r uid _ <<<"$first"
[[ $second == "$uid [('$uid', '"* ]] ||
  fail "the second run did not find the first run's user on the local server: $first, then $second"
[[ $second != "$first" ]] || fail "the second run's start check left no new login on the local server"

./play --fresh-server --frames $frames >"$work/fresh.txt" 2>&1 || { cat "$work/fresh.txt"; fail "./play --fresh-server failed"; }
[[ $(user_and_login) == "$second" ]] || fail "--fresh-server changed the kept database"
echo "fresh_clone_check: ok"

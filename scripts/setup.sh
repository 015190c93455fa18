#!/usr/bin/env bash
# setup.sh [LIST...]: installs the Debian packages of the named lists that are
# missing. Lists: "play" (scripts/packages.txt, what the game needs) and
# "test" (scripts/packages-test.txt, what the tests add); "play" by default.
# Safe to run again: it does nothing when everything is there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("${@:-play}")
files=()
for list in "${lists[@]}"; do
  case $list in
    play) files+=("$here/packages.txt") ;;
    test) files+=("$here/packages-test.txt") ;;
    *) echo "setup: unknown package list '$list' (play, test)" >&2; exit 2 ;;
  esac
done
mapfile -t wanted < <(cat "${files[@]}" | sed 's/#.*//; s/^\s*//; s/\s*$//; /^$/d')
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
    echo "setup: these Debian packages are missing and this is not root: ${missing[*]}" >&2
    echo "setup: install them with: apt-get install ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

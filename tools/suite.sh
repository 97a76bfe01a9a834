#!/usr/bin/env bash
# Installs what the suite needs on Debian, builds it, and then either starts
# the launcher from the built suite folder ("run") or runs every test
# ("test").
set -euo pipefail

mode="${1:-}"
if [[ "$mode" != run && "$mode" != test ]]; then
  echo "usage: tools/suite.sh run|test" >&2
  exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"

packages=(
  build-essential cmake pkg-config python3
  qt6-base-dev libsdl2-mixer-dev timgm6mb-soundfont
  fonts-ipafont-gothic fonts-ipafont-mincho
)

sudo_cmd=()
if [[ "$(id -u)" != 0 ]]; then
  sudo_cmd=(sudo)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WARNINGS_AS_ERRORS=ON \
  -DSUITE_PARTS="launcher;colourlab;quiz;drill;servicetime;tools" >/dev/null
cmake --build "$build" -j"$(nproc)"

if [[ "$mode" == test ]]; then
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
else
  if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "表示装置（ディスプレイ）がありません: no display is available, so the launcher cannot open (built in $build/suite)." >&2
    exit 1
  fi
  cd "$build/suite"
  exec ./Tollimark
fi

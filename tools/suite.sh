#!/usr/bin/env bash
# Installs what the suite needs on Debian and then:
#   run      builds only the programs (no tests, no benchmarks, warnings
#            allowed) in build-run/ and starts the launcher from there;
#   test     builds everything in build/ with warnings as errors and runs
#            every test;
#   package  builds the Debian package fennowick_<version>_<arch>.deb in
#            build-package/, checks it with lintian, and starts each program
#            from its command in an unpacked copy.
set -euo pipefail

mode="${1:-}"
if [[ "$mode" != run && "$mode" != test && "$mode" != package ]]; then
  echo "usage: tools/suite.sh run|test|package" >&2
  exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
programs="launcher;colourlab;quiz;drill;servicetime"

packages=(
  build-essential cmake pkg-config python3
  qt6-base-dev libsdl2-mixer-dev timgm6mb-soundfont
  fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n
  # Qt's Wayland platform: the programs run as native Wayland clients.
  qt6-wayland
)
case "$mode" in
  # The desktop files' and the metadata's validators; a headless Wayland
  # compositor for the Wayland check (tools/wayland-check.sh); the screen
  # reader, its buses, a display of its own, a window manager and key
  # presses for the screen-reader check (tools/screen-reader-check.sh).
  test) packages+=(desktop-file-utils appstream weston
                   orca at-spi2-core dbus-daemon xvfb x11-utils xdotool openbox python3-pyatspi) ;;
  # Dependencies from the binaries (dpkg-shlibdeps, which CPack runs with
  # file), hardening flags (dpkg-buildflags), the package's checker.
  package) packages+=(dpkg-dev file lintian) ;;
esac

source "$root/tools/install-packages.sh"
install_packages "${packages[@]}"

case "$mode" in
test)
  build="$root/build"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WARNINGS_AS_ERRORS=ON \
    -DSUITE_PARTS="$programs;tools" >/dev/null
  cmake --build "$build" -j"$(nproc)"
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
  ;;
run)
  build="$root/build-run"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSUITE_BENCHMARKS=OFF \
    -DSUITE_WARNINGS_AS_ERRORS=OFF -DSUITE_PARTS="$programs" >/dev/null
  cmake --build "$build" -j"$(nproc)"
  if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "表示装置（ディスプレイ）がありません: no display is available, so the launcher cannot open (built in $build/suite)." >&2
    exit 1
  fi
  cd "$build/suite"
  exec ./Tollimark
  ;;
package)
  build="$root/build-package"
  # Debian's build flags (optimisation and all hardening), as a Debian
  # build would use them.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DSUITE_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" -DSUITE_PARTS="$programs" >/dev/null
  cmake --build "$build" -j"$(nproc)"
  rm -f "$build"/fennowick_*.deb
  (cd "$build" && cpack -G DEB -D CPACK_STRIP_FILES=ON >/dev/null)
  deb=("$build"/fennowick_*.deb)
  echo "Package: ${deb[0]}"
  echo "== lintian"
  lintian --fail-on error "${deb[0]}" || { echo "lintian found errors" >&2; exit 1; }
  echo "== Each program started from its command in the unpacked package"
  unpacked="$(mktemp -d)"
  trap 'rm -rf "$unpacked"' EXIT
  dpkg-deb -x "${deb[0]}" "$unpacked"
  bash "$root/tools/check-install.sh" "$unpacked/usr"
  ;;
esac

#!/usr/bin/env bash
# What a software centre shows of the suite's metadata, read by the
# catalogue tool itself: in a Japanese session the Japanese description
# (and nothing of the English one), in any other the English one (and
# nothing Japanese), and the Japanese and English words a parent would type
# find the suite.
#
#   catalogue-languages.sh APPSTREAMCLI METAINFO_FILE COMPONENT_ID
#
# The tool reads installed metadata only, so the file is shown to it in a
# mount namespace of this script's own; where none can be made, the test is
# skipped (exit 77).
set -euo pipefail
export LC_ALL=C.UTF-8
appstreamcli="$1" metainfo="$2" id="$3"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/metainfo"
cp "$metainfo" "$work/metainfo/"

# run LANGUAGE ARGS...: appstreamcli with the metadata installed, in that language.
run() {
  local language="$1"
  shift
  unshare --user --map-root-user --mount sh -c 'mount --bind "$1" /usr/share/metainfo && shift && exec "$@"' \
    sh "$work/metainfo" env LC_ALL=C.UTF-8 LANGUAGE="$language" \
    "$appstreamcli" "$@" --no-cache --cachepath "$work/cache-$language"
}
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
  echo "no mount namespace can be made here: skipped"
  exit 77
fi

failures=0
expect() { # expect DESCRIPTION OUTPUT PATTERN (Perl-style), or ! PATTERN to forbid it
  local what="$1" output="$2" pattern="$3" found=0
  grep -qP -- "${pattern#!}" <<<"$output" && found=1 || (($? == 1)) || { echo "bad pattern: $pattern"; exit 2; }
  if [[ "$pattern" == "!"* ]]; then
    ((found == 0)) || { echo "FAIL: $what"; failures=$((failures + 1)); }
  else
    ((found == 1)) || { echo "FAIL: $what"; failures=$((failures + 1)); }
  fi
}

english="$(run C get --details "$id")"
japanese="$(run ja get --details "$id")"
japanese_only='[\x{3041}-\x{30FF}\x{4E00}-\x{9FFF}]'

expect "English session: the English description" "$english" "is a suite of five small desktop programs"
expect "English session: the English list" "$english" "Tollimark: the menu, with music"
expect "English session: nothing Japanese" "$english" "!$japanese_only"
expect "Japanese session: the Japanese summary" "$japanese" "家族や学ぶ人のための五つの小さな学習ソフト"
expect "Japanese session: the Japanese description" "$japanese" "Fennowick は、家族や学ぶ人のための"
expect "Japanese session: the Japanese list" "$japanese" "Brenquist: 時間制限つきの計算ドリル"
expect "Japanese session: none of the English description" "$japanese" "!is a suite of five|the menu, with music"

for word in 学習 クイズ ドリル 計算; do
  expect "Japanese search for $word" "$(run ja search "$word")" "$id"
done
for word in quiz drill learning; do
  expect "English search for $word" "$(run C search "$word")" "$id"
done

if ((failures)); then
  echo "--- English session:"; echo "$english"
  echo "--- Japanese session:"; echo "$japanese"
  exit 1
fi
echo "the catalogue shows each language its own description, and finds the suite by its keywords"

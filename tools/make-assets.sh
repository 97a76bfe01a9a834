#!/bin/sh
# Remakes every asset the suite ships: pictures, icons, sounds and the tune
# (tools/makeassets) and the description texts (UTF-8 sources in
# tools/makeassets/texts, stored for the programs as Windows-Japanese text
# with CR LF line ends). Safe to run again: the output is the same each time.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-makeassets"

cmake -S "$root/tools/makeassets" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/makeassets" "$root"

texts="$root/data/Fennowicktext"
mkdir -p "$texts"
for source in "$root"/tools/makeassets/texts/*.txt; do
    name=$(basename "$source")
    # Every line, the last one too, ends with CR LF.
    sed 's/\r$//; s/$/\r/' "$source" | iconv -f UTF-8 -t CP932 > "$texts/$name.tmp"
    mv "$texts/$name.tmp" "$texts/$name"
    printf '%-40s %8s bytes  %s lines, cp932 CR LF\n' "data/Fennowicktext/$name" \
        "$(wc -c < "$texts/$name")" "$(wc -l < "$source")"
done

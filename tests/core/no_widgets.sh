#!/bin/sh
# usage: no_widgets.sh WIDGETS_LIBRARY ARCHIVE...
# Fails when one of the static libraries refers to anything the Qt Widgets
# library defines, or names a widget, the widget application or the Widgets
# module in any of its symbols.
set -eu
widgets="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

nm -D --defined-only "$widgets" | awk '{ print $NF }' | sed 's/@.*//' | sort -u > "$work/widgets"
if [ ! -s "$work/widgets" ]; then
  echo "no symbols read from $widgets" >&2
  exit 2
fi

status=0
for archive in "$@"; do
  nm --undefined-only "$archive" | awk 'NF > 1 { print $NF }' | sort -u > "$work/used"
  comm -12 "$work/used" "$work/widgets" | c++filt > "$work/found"
  nm -C "$archive" | grep -E 'QWidget|QApplication|QtWidgets' >> "$work/found" || true
  if [ -s "$work/found" ]; then
    echo "$(basename "$archive") refers to Qt Widgets:"
    sort -u "$work/found" | head -n 20
    status=1
  else
    echo "$(basename "$archive"): nothing of Qt Widgets"
  fi
done
exit "$status"

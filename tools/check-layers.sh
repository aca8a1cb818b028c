#!/usr/bin/env bash
# Fails when a source folder includes a folder that comes after it in the dependency order of
# src/CMakeLists.txt (ZV_SOURCE_FOLDERS), or when a widget-free platform folder includes a Qt
# Widgets header. Subfolders that are not listed belong to their nearest listed parent.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t order < <(sed -n '/^set(ZV_SOURCE_FOLDERS/,/)/p' src/CMakeLists.txt |
  sed -e 's/set(ZV_SOURCE_FOLDERS//' -e 's/)//' | tr -s ' \t' '\n\n' | grep -v '^$')
# Folders below the widgets: Qt Core and Gui only.
widget_free=(platform/runtime platform/format platform/db platform/record platform/print platform/report
  platform/bank
  platform/mail platform/foreign)

declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

# The listed folder that owns a path below src/ (longest listed prefix).
owner() {
  local path=$1 best=""
  for folder in "${order[@]}"; do
    if [[ $path == "$folder"/* && ${#folder} -gt ${#best} ]]; then best=$folder; fi
  done
  echo "$best"
}

qt_widgets_dir=$(find /usr/include -maxdepth 3 -type d -name QtWidgets -path '*qt6*' | head -n 1)
failures=0
while IFS= read -r file; do
  rel=${file#src/}
  from=$(owner "$rel")
  [ -n "$from" ] || continue
  while IFS= read -r included; do
    to=$(owner "$included")
    [ -n "$to" ] || continue
    if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
      echo "$file includes \"$included\": $from must not use $to"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  for free in "${widget_free[@]}"; do
    # A room of a widget-free folder is widget-free too (the ui folders below platform/print and
    # platform/report are listed folders of their own).
    [[ $from == "$free" || ($from == "$free"/* && $from != */ui) ]] || continue
    while IFS= read -r header; do
      if [ -n "$qt_widgets_dir" ] && [ -e "$qt_widgets_dir/${header#QtWidgets/}" ]; then
        echo "$file includes <$header>: $from is widget-free"
        failures=$((failures + 1))
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(Q[^>]*\)>.*/\1/p' "$file")
  done
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) against the layering"
  exit 1
fi
echo "layering: ok"

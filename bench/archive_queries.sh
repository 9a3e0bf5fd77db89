#!/usr/bin/env bash
# How long the archive's verbs take on a full archive: 100 lessons of 10,000 lines, made once
# with build/bench/quorvane_make_archive (kept in the folder given, so later runs reuse it).
# Usage: bench/archive_queries.sh [folder] [runs]   (after a build with QUORVANE_BUILD_BENCH=ON)
# Prints the median wall time of --lessons, --search quokka and --export-lesson (which rebuilds
# one lesson's record and writes its report) over the runs, and the same for --version, which
# is the program's start alone.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORVANE_BUILD:-$root/build}
folder=${1:-/tmp/quorvane-archive-bench}
runs=${2:-7}
client=$build/quorvane
maker=$build/bench/quorvane_make_archive
for f in "$client" "$maker"; do
  [[ -x $f ]] || { echo "missing $f: build with -DQUORVANE_BUILD_BENCH=ON" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen
mkdir -p "$folder"
config=$folder/config_teacher.ini
[[ -f $config ]] || printf '[NameServer]\nHost=127.0.0.1\n' >"$config"
if [[ ! -f $folder/lessons.sqlite ]]; then
  echo "making the archive in $folder (100 lessons of 10,000 lines)..."
  start=$(date +%s)
  "$maker" "$folder" 100 10000 >/dev/null
  echo "made in $(( $(date +%s) - start )) s, $(du -h "$folder/lessons.sqlite" | cut -f1)"
fi
lesson=$("$client" --config "$config" --lessons | sed -n 2p | cut -f1)

# The median of `runs` wall times of one command, in milliseconds.
measure() {
  local times=()
  for ((i = 0; i < runs; i++)); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 || [[ $? -eq 1 ]]
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

printf '%-28s %6s ms\n' "start alone (--version)" "$(measure "$client" --version)"
printf '%-28s %6s ms\n' "--lessons" "$(measure "$client" --config "$config" --lessons)"
printf '%-28s %6s ms\n' "--search quokka" "$(measure "$client" --config "$config" --search quokka)"
printf '%-28s %6s ms\n' "--export-lesson $lesson" \
  "$(measure "$client" --config "$config" --export-lesson "$lesson" --to "$folder/export")"
echo "hits of quokka: $("$client" --config "$config" --search quokka | wc -l)"

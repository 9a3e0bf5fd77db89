#!/usr/bin/env bash
# A long busy lesson, compressed, with the lesson archive on (as it is by default): runs
# bench/busy_cost.sh --soak at RATE lines a second for MINUTES and samples the archive
# (lessons.sqlite and its write-ahead log in the client's folder) every minute. Prints
# busy_cost.sh's figures, the archive's size at each sample, and both growths per hour of a
# lesson at 20 lines a second: a minute at RATE lines a second holds RATE/20 minutes of such a
# lesson (the simulator's mix of chat and status reports stays the same at any rate).
#
#   bench/archive_soak.sh [rate] [minutes]        (defaults: 60 lines a second, 40 minutes)
#
# Needs what bench/busy_cost.sh needs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rate=${1:-60}
minutes=${2:-40}
# busy_cost.sh makes its folder with mktemp: a parent of our own tells us which one it is.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp"
TMPDIR="$scratch/tmp" "$root/bench/busy_cost.sh" "$rate" --soak "$minutes" >"$scratch/cost" 2>&1 &
cost=$!
archive_kib() {
  local f total=0
  for f in "$scratch"/tmp/tmp.*/lessons.sqlite "$scratch"/tmp/tmp.*/lessons.sqlite-wal; do
    [[ -f $f ]] && total=$((total + $(du -k --apparent-size "$f" | cut -f1)))
  done
  echo "$total"
}
# The first sample once the archive exists (the login), then one a minute while the run lasts.
while kill -0 "$cost" 2>/dev/null && [[ $(archive_kib) -eq 0 ]]; do sleep 1; done
start=$(date +%s)
: >"$scratch/sizes"
while kill -0 "$cost" 2>/dev/null; do
  echo "$(($(date +%s) - start)) $(archive_kib)" >>"$scratch/sizes"
  for _ in $(seq 60); do kill -0 "$cost" 2>/dev/null || break; sleep 1; done
done
wait "$cost" || { cat "$scratch/cost"; exit 1; }
cat "$scratch/cost"
echo "archive size (seconds after the login, KiB):"
sed 's/^/  /' "$scratch/sizes"
slope=$(grep 'memory slope' "$scratch/cost" | grep -o '[-0-9.]* MB per hour' | cut -d' ' -f1)
awk -v rate="$rate" -v mem="${slope:-0}" '{ n++; sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2 }
  END {
    if (n < 2) { print "too few samples of the archive"; exit }
    kib_s = (n * sxy - sx * sy) / (n * sxx - sx * sx)
    scale = 20 / rate
    printf "archive growth: %.1f MB per hour at %d lines/s = %.1f MB per hour of a lesson at 20 lines/s\n",
      kib_s * 3600 / 1024, rate, kib_s * 3600 / 1024 * scale
    printf "memory growth: %.1f MB per hour at %d lines/s = %.1f MB per hour of a lesson at 20 lines/s\n",
      mem, rate, mem * scale
  }' "$scratch/sizes"

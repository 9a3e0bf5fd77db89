#!/usr/bin/env bash
# Start-up to the login dialog: the client against a bare Qt program linked against the same
# libraries that shows a three-field dialog, measured side by side in one run.
# Usage: bench/startup.sh [runs]   (default 15; after a build with QUORVANE_BUILD_BENCH=ON)
#   QUORVANE_BUILD=folder   the build to measure (default build/)
#   QUORVANE_CLIENT=program another build of the client, e.g. to compare before and after a change
#   QT_QPA_PLATFORM         offscreen unless set (xcb measures on the display in DISPLAY)
# Each run starts one program with a small probe preloaded (bench/StartupProbe.cpp). The time is
# from just before the program is started to the end of the dialog's first paint; the memory is
# the process's peak resident set (VmHWM) at that moment. The two programs take turns, so a
# change in the machine's load falls on both; the figures are the medians.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORVANE_BUILD:-$root/build}
runs=${1:-15}
probe="$build/bench/libquorvane_startup_probe.so"
client=${QUORVANE_CLIENT:-$build/quorvane}
bare="$build/bench/quorvane_bare_login"
for f in "$probe" "$client" "$bare"; do
  [[ -x $f || -f $f ]] || { echo "missing $f: build with -DQUORVANE_BUILD_BENCH=ON" >&2; exit 1; }
done
# The client registers on the session bus at start; give it one of its own when there is none.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  exec dbus-run-session -- "$0" "$@"
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A configuration of its own keeps the client's stores in the scratch folder.
printf '[NameServer]\nHost=127.0.0.1\nPort=9\n' >"$work/config_teacher.ini"

# One start of a program; appends "ms kib" to the named results file.
measure() {
  local out=$1
  shift
  local line
  line=$(
    export LD_PRELOAD="$probe"
    export QUORVANE_PROBE_T0=${EPOCHREALTIME/[.,]/}
    exec "$@" 2>/dev/null
  ) || true
  line=$(grep -o 'probe ms=[0-9.]* peak_kib=[0-9]*' <<<"$line" || true)
  [[ -n $line ]] || { echo "no report from $*" >&2; exit 1; }
  sed 's/probe ms=\([0-9.]*\) peak_kib=\([0-9]*\)/\1 \2/' <<<"$line" >>"$out"
}

# One warm-up start each, so both find the libraries in the page cache.
measure "$work/warm" "$client" --config "$work/config_teacher.ini"
measure "$work/warm" "$bare"
for _ in $(seq "$runs"); do
  measure "$work/client" "$client" --config "$work/config_teacher.ini"
  measure "$work/bare" "$bare"
done

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
report() {
  local name=$1 file=$2
  local ms kib
  ms=$(cut -d' ' -f1 "$file" | median)
  kib=$(cut -d' ' -f2 "$file" | median)
  printf '%-8s median %7.1f ms  peak RSS %6.1f MiB  (%d runs, %s)\n' "$name" "$ms" \
    "$(awk -v k="$kib" 'BEGIN {print k/1024}')" "$runs" "$QT_QPA_PLATFORM"
  echo "$ms $kib" >"$work/$name.median"
}
report client "$work/client"
report bare "$work/bare"
read -r cms ckib <"$work/client.median"
read -r bms bkib <"$work/bare.median"
awk -v c="$cms" -v b="$bms" -v cm="$ckib" -v bm="$bkib" \
  'BEGIN { printf "ratio    time %.2fx  memory %.2fx\n", c/b, cm/bm }'

#!/usr/bin/env bash
# Processor time of the connected, idle client over a stretch of wall time.
# Usage: bench/idle_cpu.sh [seconds]   (after ./quorvane.sh test has built everything)
# The client runs offscreen against the simulator with no students, so nothing arrives but
# the polls themselves; its dialogs are filled by the test driver.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
seconds=${1:-60}
work=$(mktemp -d)
trap 'kill $client $sim 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/tools/classroom-sim/classroom-sim" --name-port 0 --comm-port 0 --image-port 0 \
  --students 0 --quiet --record "$work/received.bin" >"$work/sim.out" &
sim=$!
for _ in $(seq 50); do grep -q listening "$work/sim.out" 2>/dev/null && break; sleep 0.1; done
port=$(sed -n 's/.*name=\([0-9]*\).*/\1/p' "$work/sim.out")
cp "$build/quorvane" "$work/"
printf '[NameServer]\nHost=127.0.0.1\nPort=%s\n' "$port" >"$work/config_teacher.ini"

[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1
QT_QPA_PLATFORM=offscreen LD_PRELOAD="$build/tests/e2e/libquorvane_login_driver.so" \
  QUORVANE_DRIVER_FIRST=Ann QUORVANE_DRIVER_LAST=Lee QUORVANE_DRIVER_PASSWORD= \
  QUORVANE_DRIVER_COURSE=0 "$work/quorvane" >/dev/null 2>&1 &
client=$!
connected=
for _ in $(seq 300); do
  if grep -q 'Ann\$\$\$Lee\$\$\$Biology' "$work/received.bin" 2>/dev/null; then
    connected=yes
    break
  fi
  sleep 0.1
done
[[ -n $connected ]] || { echo "the client did not reach the communication server" >&2; exit 1; }
sleep 5 # let start-up work (browser engine, first page) settle

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$client/stat"; }
before=$(cpu)
sleep "$seconds"
after=$(cpu)
awk -v b="$before" -v a="$after" -v t="$ticks" -v s="$seconds" \
  'BEGIN { printf "client CPU over %d s: %.2f s = %.3f%% of one core\n", s, (a-b)/t, 100*(a-b)/t/s }'

#!/usr/bin/env bash
# The end of the program in a lively class: the client logs in to the simulator's busy class
# (40 students, about twenty messages a second), the class talks for a while, the window is
# closed and its boxes are answered 300 ms after they show (the transcript question with No).
# Prints, per run, the time from the last answer to the process's exit.
#
#   bench/lively_end.sh [runs] [seconds of lesson before the close]
#
# Needs a build with the tests (./quorvane.sh test): the login driver of the end-to-end tests
# plays the teacher. Runs offscreen; no display is needed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
runs=${1:-5}
lesson_s=${2:-20}
driver="$build/tests/e2e/libquorvane_login_driver.so"
[[ -x "$build/quorvane" && -f "$driver" ]] || {
  echo "build the program and its tests first: ./quorvane.sh test" >&2
  exit 1
}
[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1

for run in $(seq "$runs"); do
  work=$(mktemp -d)
  "$build/tools/classroom-sim/classroom-sim" --name-port 0 --comm-port 0 --image-port 0 \
    --web-port 0 --busy --teacher-first Ann --teacher-last Lee --quiet >"$work/ports" &
  sim=$!
  for _ in $(seq 100); do [[ -s "$work/ports" ]] && break; sleep 0.1; done
  name_port=$(grep -o 'name=[0-9]*' "$work/ports" | cut -d= -f2)
  cp "$build/quorvane" "$work/quorvane"
  printf '[NameServer]\nHost=127.0.0.1\nPort=%s\n' "$name_port" >"$work/config_teacher.ini"
  QT_QPA_PLATFORM=offscreen LD_PRELOAD="$driver" \
    QUORVANE_DRIVER_FIRST=Ann QUORVANE_DRIVER_LAST=Lee QUORVANE_DRIVER_PASSWORD= \
    QUORVANE_DRIVER_COURSE=0 QUORVANE_DRIVER_CLOSE_AFTER_MS=$((lesson_s * 1000)) \
    QUORVANE_DRIVER_ANSWER_FILE="$work/answers" \
    timeout $((lesson_s + 120)) "$work/quorvane" >/dev/null 2>&1 && status=0 || status=$?
  ended=$(date +%s%3N)
  kill "$sim" 2>/dev/null || true
  wait "$sim" 2>/dev/null || true
  last=$(tail -n 1 "$work/answers" 2>/dev/null || echo)
  if [[ -z $last || $status -ne 0 ]]; then
    echo "run $run: the client did not end by itself (exit status $status)"
  else
    echo "run $run: $(wc -l <"$work/answers") boxes answered; last answer to exit: $((ended - last)) ms"
  fi
  rm -rf "$work"
done

#!/usr/bin/env bash
# What a busy class costs the running program: the real client, logged in by the end-to-end
# tests' login driver, in a virtual X server (Xvfb), against the classroom simulator sending
# RATE lines a second (about half chat, half status reports). Prints for the measured window:
# processor milliseconds per inbound line (the client process, all its threads, from
# /proc/PID/stat), the lag of the client behind the server (median, p95, worst: the server's
# identification request, answered in order behind every earlier line), the lines handled a
# second, and the memory (RSS) at the start and end of the window.
#
#   bench/busy_cost.sh [rate] [seconds] [options]       (defaults: 20 lines a second, 60 s)
#     --students N     size of the class (default 40)
#     --page NAME      page shown during the window: chat (default), classroom, faces, browser,
#                      permissions, meeting, skype
#     --browser        make the browser at start (its page is shown once, then the chosen page)
#     --no-gl          the X platform is told to use no OpenGL (QT_XCB_GL_INTEGRATION=none)
#     --warmup S       seconds between the login and the window (default 15: the face pictures
#                      are fetched and the class settles)
#     --soak MINUTES   a long run: the window lasts MINUTES and the memory is sampled every
#                      minute; prints the slope of the memory per hour
#
# Needs the program, the simulator and the login driver built (targets quorvane, classroom-sim,
# quorvane_login_driver) and Xvfb. Runs in a folder of its own; leaves nothing behind.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
program=${QUORVANE_PROGRAM:-$build/quorvane} # another build of the program, to compare
rate=20 seconds=60 students=40 page=chat browser=0 nogl=0 warmup=15 soak=0
positional=0
while (($#)); do
  case $1 in
  --students) students=$2; shift ;;
  --page) page=$2; shift ;;
  --browser) browser=1 ;;
  --no-gl) nogl=1 ;;
  --warmup) warmup=$2; shift ;;
  --soak) soak=$2; shift ;;
  -*) echo "unknown option $1" >&2; exit 2 ;;
  *)
    case $positional in
    0) rate=$1 ;;
    1) seconds=$1 ;;
    *) echo "too many arguments" >&2; exit 2 ;;
    esac
    positional=$((positional + 1))
    ;;
  esac
  shift
done
((soak > 0)) && seconds=$((soak * 60))
case $page in
chat) page_name=ts_ChatingRoom ;;
classroom) page_name=ts_Classroom ;;
faces) page_name=ts_image ;;
browser) page_name=ts_WebBrowser ;;
permissions) page_name=ts_WhiteBoard ;;
meeting) page_name=ts_MeetingInfo ;;
skype) page_name=ts_Skype ;;
*) echo "unknown page $page" >&2; exit 2 ;;
esac
pages=$page_name
((browser)) && pages="ts_WebBrowser,$page_name"

driver="$build/tests/e2e/libquorvane_login_driver.so"
sim_exe="$build/tools/classroom-sim/classroom-sim"
for f in "$program" "$sim_exe" "$driver"; do
  [[ -e $f ]] || { echo "missing $f: build quorvane, classroom-sim and quorvane_login_driver" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
# The messenger link and the browser need a session bus; give the run one of its own.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  exec dbus-run-session -- "$0" "$rate" "$seconds" --students "$students" --page "$page" \
    --warmup "$warmup" --soak "$soak" $( ((browser)) && echo --browser) $( ((nogl)) && echo --no-gl)
fi
[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1

# shellcheck source=bench/xvfb_display.sh
source "$(dirname "$0")/xvfb_display.sh"

"$sim_exe" --name-port 0 --comm-port 0 --image-port 0 --web-port 0 --rate "$rate" \
  --students "$students" --seed 7 --quiet --lag-file "$work/lag" >"$work/ports" &
sim=$!
pids+=($sim)
for _ in $(seq 600); do [[ -s "$work/ports" ]] && break; sleep 0.1; done
name_port=$(grep -o 'name=[0-9]*' "$work/ports" | cut -d= -f2)
[[ -n $name_port ]] || { echo "the simulator did not start" >&2; exit 1; }

# The program reads its configuration beside itself.
cp "$program" "$work/quorvane"
printf '[NameServer]\nHost=127.0.0.1\nPort=%s\n' "$name_port" >"$work/config_teacher.ini"
client_env=(QT_QPA_PLATFORM=xcb LD_PRELOAD="$driver" QUORVANE_DRIVER_FIRST=Ann
  QUORVANE_DRIVER_LAST=Lee QUORVANE_DRIVER_PASSWORD= QUORVANE_DRIVER_COURSE=0
  QUORVANE_DRIVER_PAGES="$pages" QUORVANE_DRIVER_ANSWER_BOXES=1)
((nogl)) && client_env+=(QT_XCB_GL_INTEGRATION=none)
env "${client_env[@]}" "$work/quorvane" >"$work/client.log" 2>&1 &
client=$!
pids+=($client)

figure() { awk -v k="$1" '$1 == k { print $2 }' "$work/lag" 2>/dev/null; }
alive() { kill -0 "$client" 2>/dev/null || { echo "the client ended early; its output:" >&2; tail -20 "$work/client.log" >&2; exit 1; }; }
# Logged in once the server's first probe has been answered.
for _ in $(seq 1200); do
  alive
  [[ $(figure probes || true) -ge 1 ]] 2>/dev/null && break
  sleep 0.1
done
sleep "$warmup"
alive

hz=$(getconf CLK_TCK)
# Processor time of a process and of every process below it (the browser engine's helpers).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
helper_ticks() {
  local sum=0 child
  for child in $(pgrep -P "$1" || true); do
    sum=$((sum + $(cpu_ticks "$child") + $(helper_ticks "$child")))
  done
  echo "$sum"
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

kill -USR1 "$sim" # the lag figures start afresh with the window
t0=$(date +%s%N)
cpu0=$(cpu_ticks "$client")
helpers0=$(helper_ticks "$client")
rss0=$(rss_kb "$client")
samples=("0 $rss0")
if ((soak > 0)); then
  for minute in $(seq "$soak"); do
    sleep 60
    alive
    samples+=("$((minute * 60)) $(rss_kb "$client")")
  done
else
  sleep "$seconds"
  alive
fi
cpu1=$(cpu_ticks "$client")
helpers1=$(helper_ticks "$client")
rss1=$(rss_kb "$client")
# Whether the browser engine runs: its helper processes below the client.
engine_processes() {
  local n=0 child
  for child in $(pgrep -P "$1" || true); do n=$((n + 1 + $(engine_processes "$child"))); done
  echo "$n"
}
engines=$(engine_processes "$client")
t1=$(date +%s%N)
kill -TERM "$sim"
wait "$sim" 2>/dev/null || true

window_s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
awk -v rate="$rate" -v students="$students" -v page="$page" -v browser="$browser" -v nogl="$nogl" \
  -v wm="$wm" -v window="$window_s" -v hz="$hz" -v c0="$cpu0" -v c1="$cpu1" -v h0="$helpers0" \
  -v h1="$helpers1" -v engines="$engines" -v r0="$rss0" -v r1="$rss1" -v handled="$(figure handled_lines)" \
  -v per_s="$(figure handled_per_s)" -v median="$(figure median_ms)" -v p95="$(figure p95_ms)" \
  -v worst="$(figure worst_ms)" -v probes="$(figure probes)" -v open="$(figure unanswered)" \
  -v oldest="$(figure oldest_unanswered_ms)" 'BEGIN {
    cpu_ms = (c1 - c0) * 1000 / hz; helpers_ms = (h1 - h0) * 1000 / hz
    # A client behind by more than the window answers none of its probes: the oldest one open
    # is then how far behind it is at least.
    if (oldest > worst) worst = oldest
    printf "rate %d lines/s, %d students, page %s%s, OpenGL %s, window manager: %s\n",
      rate, students, page, browser ? " (browser page shown first)" : "", nogl ? "off" : "on", wm
    printf "window %.1f s: client processor %.0f ms (%.1f%% of one core); browser engine: %d helper processes, %.0f ms\n",
      window, cpu_ms, cpu_ms / window / 10, engines, helpers_ms
    if (handled > 0 && per_s > 0) {
      lines = per_s * window
      printf "processor per inbound line: %.3f ms (%.0f lines/s handled over the window)\n",
        cpu_ms / lines, per_s
    } else
      printf "processor per inbound line: unknown (no line known to be handled in the window)\n"
    printf "lines handled per second: %s (sent: %d)\n", per_s, rate
    printf "lag: median %s ms, p95 %s ms, worst %s ms (%d probes answered; %d open, oldest %s ms)\n",
      median, p95, worst, probes, open, oldest
    printf "memory (RSS): %.1f MB at start, %.1f MB at end\n", r0 / 1024, r1 / 1024
  }'
if ((soak > 0)); then
  printf '%s\n' "${samples[@]}" | awk '{ n++; sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2 }
    END { slope = (n * sxy - sx * sy) / (n * sxx - sx * sx)
          printf "memory slope: %.1f MB per hour (%d samples, least squares)\n", slope * 3600 / 1024, n }'
fi

#!/bin/bash
# The figure to compare the client with: what a plain desktop chat client (HexChat) spends on a
# line of a busy channel, on the same machine and display conditions as bench/busy_cost.sh.
#
# usage: bench/chat_client_cost.sh [rate] [seconds]
#   rate     lines a second a local chat server (InspIRCd) sends into the client's channel
#            (default 20)
#   seconds  how long the measured window lasts (default 60)
# Needs hexchat, inspircd, Xvfb and python3 (apt install hexchat inspircd xvfb); prints the
# client's processor per line (all its threads), its share of one core and its memory.
set -euo pipefail

rate=${1:-20} seconds=${2:-60}
for tool in hexchat inspircd Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

# shellcheck source=bench/xvfb_display.sh
source "$(dirname "$0")/xvfb_display.sh"

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
# A server that lets one sender flood a channel: no fake lag, large queues.
cat >"$work/inspircd.conf" <<CONF
<server name="irc.local" description="bench" network="Localnet">
<admin name="bench" nick="bench" email="bench@localhost">
<bind address="127.0.0.1" port="$port" type="clients">
<connect name="main" allow="*" timeout="60" pingfreq="600" hardsendq="67108864"
         softsendq="16777216" recvq="16777216" threshold="1000000" commandrate="100000000"
         fakelag="no" localmax="100" globalmax="100" useident="no" limit="5000">
<pid file="$work/inspircd.pid">
<log method="file" type="* -USERINPUT -USEROUTPUT" level="default" target="$work/ircd.log">
<options defaultmodes="nt">
<channels users="100" opers="100">
CONF
inspircd --runasroot --nofork --config="$work/inspircd.conf" >"$work/ircd.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  python3 -c "import socket; socket.create_connection(('127.0.0.1',$port),1)" 2>/dev/null && break
  sleep 0.1
done


mkdir -p "$work/hexchat"
cat >"$work/hexchat/hexchat.conf" <<CONF
version = 2.16.1
gui_slist_skip = 1
gui_join_dialog = 0
irc_nick1 = teacher
irc_nick2 = teacher_
irc_nick3 = teacher__
irc_user_name = teacher
irc_real_name = teacher
text_max_lines = 500
away_show_once = 1
CONF
# The client refuses to go on as root without a box: run it as nobody where we are root.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  chmod -R a+rwX "$work"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work")
fi
"${as_user[@]}" hexchat -d "$work/hexchat" -n "irc://127.0.0.1:$port/#class" >"$work/hexchat.log" 2>&1 &
client=$!
pids+=("$client")

# The class: one sender writing into the channel at the rate, after the client has joined.
cat >"$work/class.py" <<'PY'
import socket, sys, time
port, rate, seconds, ready = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
s = socket.create_connection(("127.0.0.1", port))
s.sendall(b"NICK pupil\r\nUSER pupil 0 * :pupil\r\n")
f = s.makefile("rb")
def wait_for(word):
    while True:
        line = f.readline()
        if line.startswith(b"PING"):
            s.sendall(b"PONG" + line[4:])
        if word in line:
            return
wait_for(b" 001 ")  # registered
s.sendall(b"JOIN #class\r\n")
wait_for(b" 366 ")  # joined
# Wait until the client is in the channel too.
while True:
    s.sendall(b"NAMES #class\r\n")
    line = b""
    while b" 353 " not in line:
        line = f.readline()
    if b"teacher" in line:
        break
    time.sleep(0.5)
open(ready, "w").write("ready\n")
texts = [b"Hello", b"Good morning!", b"I have a question.", b"Can you repeat that, please?",
         b"Got it, thanks.", b"Is this on the test?", b"Sorry I am late.",
         b"The video does not play here."]
start = time.monotonic()
n = 0
while time.monotonic() - start < seconds + 5:
    due = start + n / rate
    now = time.monotonic()
    if due > now:
        time.sleep(due - now)
    s.sendall(b"PRIVMSG #class :" + texts[n % len(texts)] + b" " + str(n).encode() + b"\r\n")
    n += 1
PY
python3 "$work/class.py" "$port" "$rate" "$seconds" "$work/ready" &
pids+=($!)
for _ in $(seq 600); do [[ -e $work/ready ]] && break; sleep 0.1; done
[[ -e $work/ready ]] || { echo "the client did not join the channel" >&2; tail "$work/hexchat.log" >&2; exit 1; }

ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$client/stat"; }
rss() { awk '/VmRSS/ { print $2 }' "/proc/$client/status"; }
sleep 3 # the first lines drawn
cpu0=$(cpu) rss0=$(rss) t0=$(date +%s.%N)
sleep "$seconds"
cpu1=$(cpu) rss1=$(rss) t1=$(date +%s.%N)
awk -v c0="$cpu0" -v c1="$cpu1" -v hz="$ticks" -v t0="$t0" -v t1="$t1" -v rate="$rate" \
  -v r0="$rss0" -v r1="$rss1" 'BEGIN {
    ms = (c1 - c0) * 1000 / hz; window = t1 - t0
    printf "rate %d lines/s, window %.1f s: client processor %.0f ms (%.1f%% of one core)\n", rate, window, ms, ms / window / 10
    printf "processor per line: %.3f ms\n", ms / (rate * window)
    printf "memory (RSS): %.1f MB at start, %.1f MB at end\n", r0 / 1000, r1 / 1000
  }'

#!/usr/bin/env bash
# Installs the built Debian package on this machine, logs in with the installed program under a
# fresh home folder against the classroom simulator, checks where its files went, and removes
# the package again, also when a check fails or the script is interrupted.
#   packaging/install-test.sh BUILD_FOLDER
# Needs root (or sudo), the package made by ./quorvane.sh package and the simulator and the
# login driver of the test build in BUILD_FOLDER.
set -uo pipefail

build=$(cd "${1:?usage: $0 BUILD_FOLDER}" && pwd)
deb=$(ls "$build"/quorvane_*_amd64.deb 2>/dev/null | head -n 1)
simulator=$build/tools/classroom-sim/classroom-sim
driver=$build/tests/e2e/libquorvane_login_driver.so
for f in "$deb" "$simulator" "$driver"; do
  [[ -f $f ]] || { echo "install-test: missing ${f:-the package}; run ./quorvane.sh test and package first" >&2; exit 1; }
done
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

started=$(date +%s)
work=$(mktemp -d /tmp/quorvane-install-test.XXXXXX)
home=$work/home
passed=0
failed=0
sim_pid=
client_pid=
installed=no

check() { # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok:   $what"
    passed=$((passed + 1))
  else
    echo "FAIL: $what"
    failed=$((failed + 1))
  fi
}

lacks() { # lacks TEXT FILE
  ! grep -qaF -- "$1" "$2"
}

stop() {
  [[ -n $client_pid ]] && kill "$client_pid" 2>/dev/null && wait "$client_pid" 2>/dev/null
  [[ -n $sim_pid ]] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  client_pid=
  sim_pid=
}

remove_package() {
  [[ $installed == yes ]] || return 0
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -q quorvane >"$work/remove.log" 2>&1
  installed=no
}

cleanup() {
  stop
  remove_package
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Every file that some installed package owns, for telling apart what the program left behind.
owned_files() {
  cat /var/lib/dpkg/info/*.list | sort -u
}
changed_under_usr() {
  find /usr -xdev -cnewer "$work/marker" \( -type f -o -type l \) | sort
}

touch "$work/marker"
sleep 1
echo "Installing $deb"
if DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
  "$deb" >"$work/install.log" 2>&1; then
  installed=yes
else
  cat "$work/install.log"
fi
check "the package installs" test $installed = yes
[[ $installed == yes ]] || exit 1

check "the program is /usr/bin/quorvane" test -x /usr/bin/quorvane
check "the desktop entry is installed and valid" \
  desktop-file-validate /usr/share/applications/org.quorvane.Quorvane.desktop
check "the settings tool's desktop entry is installed and valid" \
  desktop-file-validate /usr/share/applications/org.quorvane.Quorvane.Settings.desktop
for icon in scalable/apps/org.quorvane.Quorvane.svg 48x48/apps/org.quorvane.Quorvane.png \
  256x256/apps/org.quorvane.Quorvane.png; do
  check "icon $icon" test -s "/usr/share/icons/hicolor/$icon"
done
check "--version answers without a display" \
  bash -c 'env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/quorvane --version | grep -qx "quorvane 4.0"'
changed_under_usr >"$work/after-install"
owned_files >"$work/owned"
comm -23 "$work/after-install" "$work/owned" | grep -v '\.cache$' >"$work/unowned" || true
check "installing put nothing under /usr that no package owns" test ! -s "$work/unowned"
cat "$work/unowned"

# The simulator on free ports; its first line names them.
mkdir -p "$home/.config/quorvane"
"$simulator" --name-port 0 --comm-port 0 --image-port 0 --students 6 --tick-ms 300 \
  --teacher-first Ann --teacher-last Lee --courses Biology,Chemistry \
  --record "$work/received.bin" --quiet >"$work/simulator.out" &
sim_pid=$!
name_port=
for _ in $(seq 100); do
  name_port=$(sed -n 's/.*name=\([0-9]*\).*/\1/p' "$work/simulator.out" | head -n 1)
  [[ -n $name_port ]] && break
  sleep 0.1
done
check "the simulator reports its ports" test -n "$name_port"
printf '[NameServer]\nHost=127.0.0.1\nPort=%s\n' "$name_port" \
  >"$home/.config/quorvane/config_teacher.ini"

# The installed program as a teacher starts it from the menu: a fresh home, no configuration
# beside the program, its dialogs filled by the preloaded driver of the end-to-end tests.
(
  cd "$home"
  exec env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen \
    LD_PRELOAD="$driver" QUORVANE_DRIVER_FIRST=Ann QUORVANE_DRIVER_LAST=Lee \
    QUORVANE_DRIVER_PASSWORD= QUORVANE_DRIVER_COURSE=1 \
    /usr/bin/quorvane --trace "$work/trace.log"
) >"$work/client.log" 2>&1 &
client_pid=$!

store=$home/.local/share/quorvane/imagestore
identified=$(printf '\xC2\xC3\xC4$$$2$$$Ann$$$Lee$$$Chemistry')
for _ in $(seq 600); do
  count=$(find "$store" -maxdepth 1 -name '*.jpg' 2>/dev/null | wc -l)
  ((count == 48)) && grep -qaF "$identified" "$work/received.bin" 2>/dev/null && break
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.1
done
check "the teacher logged in and chose the course" grep -qaF "$identified" "$work/received.bin"
check "the store was filled under \$HOME/.local/share/quorvane (48 pictures)" \
  test "$(find "$store" -maxdepth 1 -name '*.jpg' | wc -l)" -eq 48
check "the program is still running" kill -0 "$client_pid"
check "nothing was written beside the program" \
  test ! -e /usr/bin/imagestore -a ! -e /usr/bin/tmpimagestore
changed_under_usr | comm -23 - "$work/after-install" >"$work/written"
check "the program wrote nothing under /usr" test ! -s "$work/written"
cat "$work/written"
check "the trace shows the login with the password masked" \
  grep -qF 'quorvane.net.name: sent \xC2\xC3\xC4$$$2$$$Ann$$$Lee$$$***' "$work/trace.log"
check "the trace never shows the password" lacks '$$$8417' "$work/trace.log"
stop

remove_package
check "the package is removed" test ! -e /usr/bin/quorvane
check "removing the package left the user's store alone" \
  test "$(find "$store" -maxdepth 1 -name '*.jpg' | wc -l)" -eq 48

if ((failed > 0)); then
  echo "--- program output"
  tail -n 40 "$work/client.log"
  echo "--- trace"
  tail -n 20 "$work/trace.log" 2>/dev/null
fi
echo "install test took $(($(date +%s) - started)) s"
echo "install-test: $passed passed, $failed failed"
((failed == 0))

#!/usr/bin/env bash
# Quorvane's two commands:
#   ./quorvane.sh run    build and start the client against the local classroom simulator
#   ./quorvane.sh test   build and run every test
#   ./quorvane.sh package   build the Debian package and check it (lintian, desktop entry,
#                           AppStream metadata)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="$root/build"

packages=(
  cmake g++ make pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-webengine-dev
  qt6-speech-dev qt6-speech-flite-plugin
  libinih-dev libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev
  dbus dbus-bin dbus-daemon unrtf xvfb xauth x11-utils locales
)

# What building and checking the Debian package needs besides.
package_tools=(dpkg-dev lintian desktop-file-utils appstream)

install_packages() {
  local missing=()
  for p in "${packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

build_tree() {
  local type=$1
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" -DQUORVANE_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j"$(nproc)"
}

# The browser engine refuses to run as root with its sandbox on.
[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1

case "${1:-}" in
run)
  if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "quorvane.sh run needs a display (X11 or Wayland); none is set." >&2
    exit 1
  fi
  install_packages
  # The Skype page talks to the messenger stand-in over the session bus; without one, run the
  # whole demo on a bus of its own.
  if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- "$0" run
  fi
  build_tree Release
  name_port=${QUORVANE_NAME_PORT:-5400}
  printf '[NameServer]\nHost=127.0.0.1\nPort=%s\n' "$name_port" >"$build/config_teacher.ini"
  "$build/tools/classroom-sim/classroom-sim" --name-port "$name_port" \
    --comm-port $((name_port + 1)) --image-port $((name_port + 2)) --web-port $((name_port + 3)) &
  sim=$!
  # The messenger comes up a little after the client, so the client hears it announce itself.
  (sleep 2 && exec "$build/tools/messenger-standin/messenger-standin" >/dev/null) &
  messenger=$!
  trap 'kill "$sim" "$messenger" 2>/dev/null; wait "$sim" "$messenger" 2>/dev/null || true' EXIT
  sleep 0.5
  kill -0 "$sim" 2>/dev/null || { echo "The classroom simulator did not start." >&2; exit 1; }
  echo "Log in as Ann Lee with a blank password."
  "$build/quorvane"
  ;;
test)
  install_packages
  build_tree Release
  export QT_QPA_PLATFORM=offscreen
  cd "$build"
  # The messenger link and the browser address object need a session bus of their own.
  if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- ctest --output-on-failure -j2
  fi
  exec ctest --output-on-failure -j2
  ;;
package)
  install_packages "${package_tools[@]}"
  build_tree Release
  exec "$root/packaging/build-package.sh" "$build"
  ;;
*)
  echo "usage: $0 run|test|package" >&2
  exit 2
  ;;
esac

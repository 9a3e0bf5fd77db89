#!/usr/bin/env bash
# Quorvane's commands:
#   ./quorvane.sh run [--busy]     build and start the client against the local classroom simulator
#                                  (--busy: a class of 40 sending about twenty messages a second)
#   ./quorvane.sh test             check the formatting (clang-format), build and run every test
#   ./quorvane.sh package          build the Debian package and check it (lintian, desktop entry,
#                                  AppStream metadata)
#   ./quorvane.sh sanitize         build everything with AddressSanitizer and UndefinedBehaviorSanitizer
#                                  (clang) in build-sanitize/ and run every test there
#   ./quorvane.sh fuzz [SECONDS]   build the fuzz targets (libFuzzer, same folder) and run each for
#                                  SECONDS (default 60)
#   ./quorvane.sh tidy             run clang-tidy (the root .clang-tidy) over every source file of
#                                  src/ in build-tidy/; any finding fails
#   ./quorvane.sh translations     refresh translations/*.ts from the sources (lupdate): new texts
#                                  come in unfinished, texts the sources no longer hold go
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="$root/build"

packages=(
  cmake g++ make pkg-config git python3
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-webengine-dev
  qt6-speech-dev qt6-speech-flite-plugin qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libqt6sql6-sqlite
  libinih-dev libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev
  dbus dbus-bin dbus-daemon unrtf poppler-utils xvfb xauth x11-utils locales
)
# What the sanitized build and the fuzzing need besides: clang, its sanitizer and libFuzzer
# runtimes, and the symbolizer that turns their reports' addresses into lines.
sanitizer_packages=(clang-14 libclang-rt-14-dev llvm-14)

# What building and checking the Debian package needs besides.
package_tools=(dpkg-dev lintian desktop-file-utils appstream)

tidy_build="$root/build-tidy"
# The moc sources of src/'s libraries and of the program, which clang-tidy may meet.
tidy_autogen_targets=(quorvane_protocol_autogen quorvane_widgets_autogen quorvane_features_autogen
  quorvane_pages_autogen quorvane_ui_autogen quorvane_report_autogen quorvane_autogen)

install_packages() {
  local missing=()
  for p in "${packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  # Another apt at work (an update, the desktop's unattended upgrades) is waited for, up to ten
  # minutes, rather than failing at once. apt waits for the dpkg lock by itself; the lock of the
  # package lists that an update takes it does not wait for, so the update is tried again while
  # that lock is what stopped it.
  local lock_timeout=600 waited=0 errors lists=
  local apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$lock_timeout")
  eval "$(apt-config shell lists Dir::State::Lists/d)"
  while ! errors=$({ "${apt[@]}" update -q 2>&1 1>&3; } 3>&1); do
    if [[ -z $lists || $errors != *"${lists}lock"* ]] || ((waited >= lock_timeout)); then
      printf '%s\n' "$errors" >&2
      return 1
    fi
    ((waited)) || printf '%s\nWaiting for it to finish...\n' "$errors" >&2
    sleep 5
    waited=$((waited + 5))
  done
  [[ -z $errors ]] || printf '%s\n' "$errors" >&2
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q "${missing[@]}"
}

build_tree() {
  local type=$1
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" -DQUORVANE_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j"$(nproc)"
}

sanitize_build="$root/build-sanitize"
fuzz_targets=(fuzz_line_reader fuzz_name_server fuzz_comm_link fuzz_image_store fuzz_skype_replies
  fuzz_drawing fuzz_pictures fuzz_config)

# One folder serves both: the whole tree with ASan and UBSan, every report fatal, and coverage
# instrumentation so the fuzz targets link libFuzzer's driver without a second build.
configure_sanitized() {
  install_packages "${sanitizer_packages[@]}"
  local flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  flags+=" -fsanitize=fuzzer-no-link"
  flags+=" -fsanitize-coverage-ignorelist=$root/tests/fuzz/coverage-ignore.txt"
  cmake -S "$root" -B "$sanitize_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DQUORVANE_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
}

sanitizer_environment() {
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
  # The browser engine (Chromium inside QtWebEngineCore, loaded by every main window) deletes
  # objects with a size other than the one they were made with; that check of AddressSanitizer
  # cannot be limited to one library, so it is off. Every other check stays on.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
  ASAN_OPTIONS+=:new_delete_type_mismatch=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$root/tests/sanitize/lsan.supp:print_suppressions=0"
}

# The browser engine refuses to run as root with its sandbox on.
[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1

case "${1:-}" in
run)
  shift
  # --busy: a class of 40 that sends about twenty messages a second.
  sim_options=()
  for option in "$@"; do
    case $option in
    --busy) sim_options+=(--busy) ;;
    *)
      echo "usage: $0 run [--busy]" >&2
      exit 2
      ;;
    esac
  done
  if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "quorvane.sh run needs a display (X11 or Wayland); none is set." >&2
    exit 1
  fi
  # The Wayland platform plugin, for a Wayland desktop.
  install_packages qt6-wayland
  # The Skype page talks to the messenger stand-in over the session bus; without one, run the
  # whole demo on a bus of its own.
  if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- "$0" run "$@"
  fi
  build_tree Release
  name_port=${QUORVANE_NAME_PORT:-5400}
  printf '[NameServer]\nHost=127.0.0.1\nPort=%s\n' "$name_port" >"$build/config_teacher.ini"
  "$build/tools/classroom-sim/classroom-sim" --name-port "$name_port" \
    --comm-port $((name_port + 1)) --image-port $((name_port + 2)) --web-port $((name_port + 3)) \
    "${sim_options[@]}" &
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
  install_packages clang-format
  # Every source file as clang-format (with the root .clang-format) would have it.
  (cd "$root" && find src tests bench tools -name '*.cpp' -o -name '*.h' | sort |
    xargs clang-format --dry-run --Werror) || {
    echo "Some files are not formatted: run clang-format -i on those named above." >&2
    exit 1
  }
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
sanitize)
  configure_sanitized
  cmake --build "$sanitize_build" -j"$(nproc)"
  sanitizer_environment
  export QT_QPA_PLATFORM=offscreen
  # Tests that cannot run under the sanitizers, each with its reason, one per line.
  skip=$(grep -v '^#' "$root/tests/sanitize/excluded.txt" | cut -d' ' -f1 | paste -sd'|' || true)
  cd "$sanitize_build"
  run=(ctest --output-on-failure -j2 ${skip:+-E "^($skip)\$"})
  if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- "${run[@]}"
  fi
  exec "${run[@]}"
  ;;
fuzz)
  seconds=${2:-60}
  configure_sanitized
  cmake --build "$sanitize_build" -j"$(nproc)" --target "${fuzz_targets[@]}"
  sanitizer_environment
  export QT_QPA_PLATFORM=offscreen
  # The image store target writes and syncs files for every input; in memory that costs little.
  [[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
  work="$sanitize_build/fuzz"
  failed=0
  printf '%-20s %12s %10s %12s %8s\n' target executions exec/s new-entries crashes
  for t in "${fuzz_targets[@]}"; do
    # New inputs go to a work folder; the corpus in the repository is only read.
    mkdir -p "$work/$t/corpus" "$work/$t/crashes"
    status=0
    # Leaks are looked for once when the run ends rather than after every input: in the targets
    # of the message links a scan of the whole heap per input cost most of the time. A leak still
    # fails the run.
    (cd "$work/$t" && "$sanitize_build/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 \
      -detect_leaks=0 \
      -print_final_stats=1 -artifact_prefix="$work/$t/crashes/" \
      corpus "$root/tests/fuzz/corpus/$t" >log 2>&1) || status=$?
    stat() { grep -o "^stat::$1: *[0-9]*" "$work/$t/log" | grep -o '[0-9]*$' | tail -1; }
    crashes=$(find "$work/$t/crashes" -type f | wc -l)
    ((status == 0)) || ((crashes > 0)) || crashes=1
    printf '%-20s %12s %10s %12s %8s\n' "$t" "$(stat number_of_executed_units)" \
      "$(stat average_exec_per_sec)" "$(stat new_units_added)" "$crashes"
    if ((crashes > 0)); then
      failed=1
      echo "  see $work/$t/log and $work/$t/crashes/" >&2
    fi
  done
  exit "$failed"
  ;;
tidy)
  install_packages clang-tidy
  # An _autogen target normally waits for every library its target links, which would compile
  # the whole tree; running moc needs none of them. The switch has to be set after project().
  mkdir -p "$tidy_build"
  echo 'set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)' >"$tidy_build/autogen-only.cmake"
  cmake -S "$root" -B "$tidy_build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCMAKE_PROJECT_INCLUDE="$tidy_build/autogen-only.cmake" >/dev/null
  cmake --build "$tidy_build" -j"$(nproc)" --target "${tidy_autogen_targets[@]}" >/dev/null
  # Fails when any file has a finding: the .clang-tidy makes every warning an error.
  exec run-clang-tidy -p "$tidy_build" -j"$(nproc)" -quiet "^$root/src/.*\.cpp\$"
  ;;
translations)
  install_packages
  # The update_translations target of translations/CMakeLists.txt: lupdate over every source of
  # src/, without line numbers, so the files change only where the texts did.
  cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" --target update_translations
  ;;
*)
  echo "usage: $0 run|test|package|sanitize|fuzz [SECONDS]|tidy|translations" >&2
  exit 2
  ;;
esac

# shellcheck shell=bash
# Sourced by the bench scripts that run a program on a display of their own: a work folder, the
# helper processes ended and the folder removed at exit, and an Xvfb display with a window
# manager where one is installed. Sets `work`, `pids` (add each helper's pid), DISPLAY and `wm`.

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: the first free number from 90 on.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=":$display"
wm=
for candidate in openbox xfwm4 fluxbox twm metacity; do
  if command -v "$candidate" >/dev/null; then wm=$candidate; break; fi
done
if [[ -n $wm ]]; then
  "$wm" >/dev/null 2>&1 &
  pids+=($!)
else
  wm="none installed"
fi

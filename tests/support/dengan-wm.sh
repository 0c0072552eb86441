#!/usr/bin/env bash
# Runs one test program on an X display of its own with a window manager, as a shop's desktop
# has one: a fresh Xvfb on a free display (Xvfb picks it), openbox on it, the test with the xcb
# platform. Without those programs the test is skipped (exit 77) and says why.
#   dengan-wm.sh <test program> [its arguments...]
set -uo pipefail

perlu=(Xvfb openbox xdotool xprop xwininfo)
kurang=()
for p in "${perlu[@]}"; do
  command -v "$p" >/dev/null 2>&1 || kurang+=("$p")
done
if [ ${#kurang[@]} -gt 0 ]; then
  echo "SKIPPED: the window-manager test needs ${kurang[*]} (scripts/install-deps installs xvfb, openbox, xdotool and x11-utils)"
  exit 77
fi

kerja=$(mktemp -d)
xvfb_pid=
wm_pid=
selesai() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$kerja"
}
trap selesai EXIT

# Xvfb writes the number of the free display it took to the descriptor given; openbox is up
# once it has announced itself on the root window. On a busy machine (other X servers coming and
# going beside this one) either can fail to come up: the pair is then stopped and started again.
mulai_x() {
  : >"$kerja/display"
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$kerja/display" 2>"$kerja/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$kerja/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$kerja/display" ]; then
    echo "Xvfb did not start:" >"$kerja/gagal"
    cat "$kerja/xvfb.log" >>"$kerja/gagal"
    return 1
  fi
  export DISPLAY=":$(tr -d '\n' <"$kerja/display")"
  # The server answers before the window manager is started on it.
  for _ in $(seq 100); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
  done
  HOME="$kerja" openbox --sm-disable >"$kerja/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "openbox did not start on $DISPLAY:" >"$kerja/gagal"
  cat "$kerja/openbox.log" "$kerja/xvfb.log" >>"$kerja/gagal"
  return 1
}

berhenti_x() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  wm_pid=
  xvfb_pid=
}

siap=
for percobaan in 1 2 3; do
  if mulai_x; then
    siap=1
    break
  fi
  cat "$kerja/gagal" >&2
  echo "(try $percobaan of 3)" >&2
  berhenti_x
done
[ -n "$siap" ] || exit 1

QT_QPA_PLATFORM=xcb "$@"
hasil=$?
exit "$hasil"

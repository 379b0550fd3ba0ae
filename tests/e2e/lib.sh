#!/usr/bin/env bash
# Shared harness of the end-to-end tests: a private X server (Xvfb on a free display number of
# its own) with openbox, and the program started from a temporary copy of its folder, with a home
# of its own, driven with xdotool.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start "$BIN_DIR" [ARG...]  # BIN_DIR holds the built glimmerquill
#   e2e_key ctrl+o; e2e_type "/path/x.cfg"; e2e_key Return
#   e2e_wait_title "^Glimmerquill - x.cfg$"
#   e2e_close_and_wait
#
# Variables set: E2E_TMP (scratch folder, removed at exit unless E2E_KEEP=1), E2E_APP_DIR (the
# program's folder), E2E_WIN (the main window id), DISPLAY. A failing script leaves a screenshot
# in E2E_TMP/failure.png and keeps E2E_TMP.

set -euo pipefail

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/gq-e2e.XXXXXX")
E2E_APP_DIR="$E2E_TMP/app"
E2E_WIN=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_APP_PID=""
E2E_FAILED=0

e2e_log() { echo "e2e: $*" >&2; }

e2e_fail() {
  E2E_FAILED=1
  e2e_log "FAIL: $*"
  if [ -n "${DISPLAY:-}" ]; then import -window root "$E2E_TMP/failure.png" 2>/dev/null || true; fi
  exit 1
}

# Ends a process this script started, by its id.
e2e_stop() {
  local pid=$1
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}

e2e_cleanup() {
  local status=$?
  e2e_stop "$E2E_APP_PID"
  e2e_stop "$E2E_WM_PID"
  e2e_stop "$E2E_XVFB_PID"
  if [ "$status" -ne 0 ] || [ "$E2E_FAILED" -ne 0 ] || [ "${E2E_KEEP:-0}" = 1 ]; then
    e2e_log "kept $E2E_TMP"
  else
    rm -rf "$E2E_TMP"
  fi
}
trap e2e_cleanup EXIT
# A timeout or Ctrl+C ends the script through the EXIT trap, so nothing is left running.
trap 'exit 143' TERM
trap 'exit 130' INT

# Waits up to $2 seconds (default 10) for the command $1 to succeed.
e2e_wait_for() {
  local condition=$1 limit=${2:-10} waited=0
  until eval "$condition" >/dev/null 2>&1; do
    sleep 0.1
    waited=$((waited + 1))
    if [ "$waited" -ge $((limit * 10)) ]; then return 1; fi
  done
}

# A display number of our own: a random free one. The server, then openbox, must come up and
# stay up; otherwise (another server took the number first, say) both go and another is tried.
e2e_start_x() {
  local n
  for _ in $(seq 10); do
    n=$((200 + RANDOM % 700))
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    export DISPLAY=":$n"
    if e2e_wait_for "! kill -0 $E2E_XVFB_PID || xdpyinfo" 15 && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
      openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
      E2E_WM_PID=$!
      if e2e_wait_for "! kill -0 $E2E_WM_PID || xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" 15 &&
        kill -0 "$E2E_WM_PID" 2>/dev/null && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
        return 0
      fi
    fi
    e2e_log "display :$n did not come up, trying another"
    e2e_stop "$E2E_WM_PID"
    e2e_stop "$E2E_XVFB_PID"
    E2E_WM_PID=""
    E2E_XVFB_PID=""
  done
  e2e_fail "no X server with a window manager could be started"
}

# Starts X and the program from a copy of BIN_DIR's program, with its own home folder. Files that
# should lie beside the program (a settings file, say) can be put into E2E_APP_DIR beforehand by
# calling e2e_prepare_app first.
e2e_prepare_app() {
  local bin_dir=$1
  mkdir -p "$E2E_APP_DIR" "$E2E_TMP/home"
  cp "$bin_dir/glimmerquill" "$E2E_APP_DIR/"
}

# Arguments after BIN_DIR go to the program.
e2e_start() {
  local bin_dir=$1
  shift
  [ -x "$E2E_APP_DIR/glimmerquill" ] || e2e_prepare_app "$bin_dir"
  e2e_start_x
  HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" QT_QPA_PLATFORM=xcb \
    "$E2E_APP_DIR/glimmerquill" "$@" >"$E2E_TMP/app.log" 2>&1 </dev/null &
  E2E_APP_PID=$!
  E2E_WIN=$(e2e_find_window '^Glimmerquill( - .*)?$') || e2e_fail "the main window did not appear"
  e2e_focus "$E2E_WIN"
}

# The id of the first visible window whose title matches the regular expression $1.
e2e_find_window() {
  local pattern=$1 limit=${2:-15} id=""
  for _ in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

e2e_focus() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
  sleep 0.2
}

# Keys and text go to the window that has the focus, as a user's would.
e2e_key() {
  xdotool key --delay 60 "$@"
  sleep 0.3
}

e2e_type() {
  xdotool type --delay 20 -- "$1"
  sleep 0.2
}

e2e_title() { xdotool getwindowname "$1"; }

# Waits for a window titled exactly $1 (a regular expression), focuses it and prints its id.
e2e_wait_dialog() {
  local id
  id=$(e2e_find_window "$1") || e2e_fail "no window titled '$1'"
  e2e_focus "$id"
  echo "$id"
}

e2e_wait_title() {
  e2e_wait_for "e2e_title '$E2E_WIN' | grep -Eq '$1'" 10 ||
    e2e_fail "main window title is '$(e2e_title "$E2E_WIN")', expected '$1'"
}

# Clicks at (x, y) inside the main window's client area (the menu bar included).
e2e_click() {
  xdotool mousemove --window "$E2E_WIN" "$1" "$2" click 1
  sleep 0.3
}

# Menu bar titles, by their x in the main window (the window font is fixed: see WindowFont).
E2E_MENU_FILE=28
E2E_MENU_EDIT=48
E2E_MENU_OPTIONS=104
E2E_MENU_FRAMES=145
E2E_MENU_HELP=189

# Opens the menu whose title lies at x = $1 in the menu bar with the mouse and chooses its item
# number $2 (counted from 1, separators not counted) with the keys.
e2e_menu() {
  local x=$1 item=$2 downs=()
  e2e_click "$x" 10
  for _ in $(seq "$item"); do downs+=(Down); done
  e2e_key "${downs[@]}" Return
}

# File > Exit, the last item of the File menu.
e2e_menu_exit() {
  e2e_click "$E2E_MENU_FILE" 10
  e2e_key Up Return
}

e2e_wait_exit() {
  e2e_wait_for "! kill -0 $E2E_APP_PID" "${1:-10}" || e2e_fail "the program did not end"
  wait "$E2E_APP_PID" || e2e_fail "the program ended with status $?"
  E2E_APP_PID=""
}

e2e_screenshot() { import -window root "$1"; }

# Byte-exact comparison of a file with the expected bytes (printf notation).
e2e_expect_bytes() {
  local file=$1 expected=$2
  [ -f "$file" ] || e2e_fail "$file was not written"
  if ! cmp -s "$file" <(printf "$expected"); then
    e2e_log "expected:"; printf "$expected" | od -c | head -20 >&2
    e2e_log "got:"; od -c "$file" | head -20 >&2
    e2e_fail "$file differs"
  fi
}

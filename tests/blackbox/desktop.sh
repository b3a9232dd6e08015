# Sourced by the black-box tests: a virtual display, and a real mouse and keyboard for the program's window.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/demo.sh"

start_display() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  started+=($!)
  wait_for "the display" test -s "$scratch/display"
  export DISPLAY=:$(<"$scratch/display")
  export LC_ALL=C.UTF-8
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

start_program() {
  "${program[@]}" &
  started+=($!)
}

find_window() {
  window=$(xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null)
}

is_painted() {
  local colours
  colours=$(xwd -silent -id "$window" | convert xwd:- -format %k info:) && ((colours > 20))
}

# wait_for_window TITLE_PATTERN: sets window, once it shows something. Until then it has nothing to press.
wait_for_window() {
  wait_for "a window titled $1" find_window "$1"
  wait_for "that window to paint" is_painted
  xdotool windowfocus "$window"
}

# click X Y: in the window's own coordinates.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

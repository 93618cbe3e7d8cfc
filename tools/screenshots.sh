#!/usr/bin/env bash
# Plays the road of a game under a private Xvfb display and saves a picture of
# every window on it, as a player sees them.
#   tools/screenshots.sh BINARY OUT_DIR [SCALE]
# Needs: xvfb, xdotool, imagemagick; openbox, when installed, frames the windows.
set -euo pipefail

binary=$(realpath "$1")
out=$(mkdir -p "$2" && cd "$2" && pwd)
scale=${3:-1}
convert=/usr/bin/convert
[[ -x $convert ]] || convert=convert

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 $((1400 * scale))x$((1050 * scale))x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=($xvfb)
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
fi

QT_SCALE_FACTOR=$scale "$binary" >/dev/null 2>&1 &
pids+=($!)

# The visible window whose caption is exactly $1.
window() {
  local id
  for _ in $(seq 50); do
    for id in $(xdotool search --onlyvisible --class havlo 2>/dev/null); do
      [[ "$(xdotool getwindowname "$id")" == "$1" ]] && { echo "$id"; return; }
    done
    sleep 0.1
  done
  echo "no window '$1'" >&2
  return 1
}
# Clicks at design pixels x, y of a window's client area.
click() {
  xdotool windowraise "$1"
  xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click 1
  sleep 0.4
}
shot() {
  sleep 0.3
  import -window "$1" "$out/$2.png"
}

title=$(window HAVLO)
shot "$title" title
import -window root "$out/desktop-title.png"
click "$title" 340 588                    # "Enter"
map=$(window havlo)              # an empty caption shows the program name
shot "$map" map
click "$map" 200 150                      # the map
input=$(window "Input Form")
click "$input" 436 20                     # "Apply Default Values"
shot "$input" input
click "$input" 221 580                    # "Start"
chooser=$(window "Farm Type?")
shot "$chooser" chooser
click "$chooser" 60 56                    # "Bishop"
bishop=$(window "Bishop Household")
click "$bishop" 480 436                   # "Survive to next year ...?" twice
click "$bishop" 480 436
shot "$bishop" bishop-household
click "$bishop" 172 380                   # "View Stock Details"
shot "$(window "Your Stock")" bishop-stock
click "$bishop" 172 420                   # "View Your Land"
shot "$(window "Your Land")" bishop-land
click "$bishop" 172 460                   # "View Your Community"
shot "$(window "Your Community")" community
click "$chooser" 60 120                   # "Bondi"
bondi=$(window "Bondi Household")
shot "$bondi" bondi-household
click "$bondi" 172 420
shot "$(window "Your Land")" bondi-land
import -window root "$out/desktop.png"
echo "pictures in $out"

# The start that run-quit.sh and run-stacking.sh share, sourced after
# session.sh with the script's arguments BINARY [metacity|openbox]: the
# session, the window manager (metacity by default; `manager`), the game
# (its process id in `game`), played by mouse up to the "Farm Type?" chooser.
# `shows CAPTION` holds while a window of that caption is visible.
binary=$(realpath "$1")
manager=${2:-metacity}
in_session 90

start_manager "$manager"

QT_QPA_PLATFORM=xcb "$binary" >"$work/game.log" 2>&1 &
pids+=($!)
game=$!

shows() { [[ -n $(window "$1") ]]; }

await shows HAVLO || fail "the title did not show"
click HAVLO 340 588 # "Enter"
await shows "" || fail "the map did not show after Enter"
click "" 228 144
await shows "Input Form" || fail "the input form did not show after a click on the map"
click "Input Form" 436 20  # "Apply Default Values"
click "Input Form" 221 580 # "Start"
await shows "Farm Type?" || fail "the chooser did not show after Start"

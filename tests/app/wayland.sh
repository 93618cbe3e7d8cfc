#!/usr/bin/env bash
# Starts the game PROGRAM on a Wayland display alone (weston's headless
# backend), without an X11 display and beside one that does not answer, and
# expects the title window to show natively each time: the game sets the
# window's title and gives its surface a painted buffer, is still running,
# and has said nothing of X11. Needs weston and Qt's Wayland platform
# (qt6-wayland).
#   wayland.sh PROGRAM
set -uo pipefail
program=$1
command -v weston >/dev/null || { echo "FAIL: weston is not installed"; exit 1; }
available=$(env -i PATH="$PATH" QT_QPA_PLATFORM=no-such-platform "$program" 2>&1 | sed -n 's/.*the available ones are //p')
if [[ ", $available," != *", wayland,"* ]]; then
  echo "FAIL: Qt's Wayland platform (qt6-wayland) is not installed"
  exit 1
fi

scratch=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
# The protocol log shows what the game asks of the compositor.
env -i PATH="$PATH" XDG_RUNTIME_DIR="$scratch/runtime" weston --backend=headless-backend.so \
  --socket=wayland-havlo --width=1280 --height=1024 --logger-scopes=log,proto --log="$scratch/weston.log" \
  >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S $scratch/runtime/wayland-havlo ]] && break; sleep 0.1; done

# A display number with no X server behind it.
dead=97
while [[ -e /tmp/.X11-unix/X$dead || -e /tmp/.X$dead-lock ]] || grep -q "@/tmp/.X11-unix/X$dead\$" /proc/net/unix; do
  dead=$((dead + 1))
done

# A request in the log, as weston 10 writes it and weston 14:
#   [proto] client 0x55d0c8e0 rq xdg_toplevel@14.set_title("HAVLO")
#   [proto] client 0x55d0c8e0 (PID 4711) rq xdg_toplevel@15.set_title("HAVLO")
request='\[proto\] client (0x[0-9a-f]+)( \(PID [0-9]+\))? rq'
# Whether a client titled a window "HAVLO" and painted a surface in the log
# after its line FROM (a client's number may come again once it is gone).
shown() {
  local log
  log=$(tail -n "+$(($1 + 1))" "$scratch/weston.log")
  comm -12 <(sed -En "s/.*$request xdg_toplevel@[0-9]+\.set_title\(\"HAVLO\"\).*/\1/p" <<<"$log" | sort -u) \
    <(sed -En "s/.*$request wl_surface@[0-9]+\.attach\(wl_buffer@.*/\1/p" <<<"$log" | sort -u) | grep -q .
}

failures=0
# plays NAME [VARIABLE=VALUE…]: the game's title window shows on the
# compositor, natively, and the game is still running; it says nothing of a
# platform it did not use.
plays() {
  local name=$1 before game said
  shift
  before=$(wc -l <"$scratch/weston.log")
  env -i PATH="$PATH" HOME="${HOME:-/root}" XDG_RUNTIME_DIR="$scratch/runtime" WAYLAND_DISPLAY=wayland-havlo "$@" \
    "$program" >"$scratch/game.out" 2>&1 &
  game=$!
  pids+=("$game")
  for _ in $(seq 300); do
    shown "$before" && break
    sleep 0.1
  done
  said=$(grep -iE 'xcb|X11|display :' "$scratch/game.out")
  if ! shown "$before" || ! kill -0 "$game" 2>/dev/null || [[ -n $said ]]; then
    echo "FAIL $name: the title window did not show natively, or the game spoke of X11; it said:"
    sed 's/^/    /' "$scratch/game.out"
    failures=$((failures + 1))
  else
    echo "ok   $name: the title window shows natively"
  fi
  kill "$game"
  wait "$game" 2>/dev/null
}

plays wayland-alone
# X11 beside Wayland is asked for where it answers; this one does not, and
# Qt is never made to try it.
plays wayland-beside-dead-x11 DISPLAY=:$dead
exit $((failures > 0))

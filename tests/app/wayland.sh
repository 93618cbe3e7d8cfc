#!/usr/bin/env bash
# Starts the game PROGRAM on a Wayland display alone (weston's headless
# backend, no X11 display) and expects the title window to show natively:
# the game sets the window's title and gives its surface a painted buffer,
# and is still running. Needs weston and Qt's Wayland platform (qt6-wayland).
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

env -i PATH="$PATH" HOME="${HOME:-/root}" XDG_RUNTIME_DIR="$scratch/runtime" WAYLAND_DISPLAY=wayland-havlo \
  "$program" >"$scratch/game.out" 2>&1 &
game=$!
pids+=("$game")

# A request in the log, as weston 10 writes it and weston 14:
#   [proto] client 0x55d0c8e0 rq xdg_toplevel@14.set_title("HAVLO")
#   [proto] client 0x55d0c8e0 (PID 4711) rq xdg_toplevel@15.set_title("HAVLO")
request='\[proto\] client (0x[0-9a-f]+)( \(PID [0-9]+\))? rq'
shown=
for _ in $(seq 300); do
  titled=$(sed -En "s/.*$request xdg_toplevel@[0-9]+\.set_title\(\"HAVLO\"\).*/\1/p" "$scratch/weston.log")
  painted=$(sed -En "s/.*$request wl_surface@[0-9]+\.attach\(wl_buffer@.*/\1/p" "$scratch/weston.log")
  if [[ -n $titled ]] && grep -qxF "${titled%%$'\n'*}" <<<"$painted"; then
    shown=yes
    break
  fi
  sleep 0.1
done
if [[ -z $shown ]] || ! kill -0 "$game" 2>/dev/null; then
  echo "FAIL: the title window did not show on Wayland (shown: ${shown:-no}); the game said:"
  sed 's/^/    /' "$scratch/game.out"
  exit 1
fi
echo "ok: the title window shows natively on a Wayland display alone"

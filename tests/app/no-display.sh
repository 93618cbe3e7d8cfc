#!/usr/bin/env bash
# Starts the game PROGRAM (built in a checkout) in each environment where no
# display can open, and expects exactly one line naming the virtual display's
# commands, and status 1: never Qt's abort.
#   no-display.sh PROGRAM
set -uo pipefail
program=$1

# A display number with no server behind it, by file or by abstract socket
# (a chroot shares the host's abstract sockets).
free=97
while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]] || grep -q "@/tmp/.X11-unix/X$free\$" /proc/net/unix; do
  free=$((free + 1))
done

failures=0
check() {
  local name=$1
  shift
  local output status lines
  output=$(env -i PATH="$PATH" HOME="${HOME:-/root}" "$@" timeout 30 "$program" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$output" | wc -l)
  if [[ $status -ne 1 || $lines -ne 1 || $output != *"'apt-get install xvfb'"* || $output != *"'xvfb-run make run'"* ]]; then
    echo "FAIL $name: status $status, $lines line(s):"
    printf '%s\n' "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok   $name: $output"
  fi
}

check no-display-set
check display-empty DISPLAY=
check display-without-server DISPLAY=:$free
check wayland-without-compositor WAYLAND_DISPLAY=havlo-no-compositor XDG_SESSION_TYPE=wayland
check unknown-platform QT_QPA_PLATFORM=no-such-platform
check unknown-platform-with-display DISPLAY=:$free QT_QPA_PLATFORM=no-such-platform

exit $((failures > 0))

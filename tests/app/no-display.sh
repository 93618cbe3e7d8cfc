#!/usr/bin/env bash
# Starts the game PROGRAM (built in a checkout) in each environment where no
# display can open, and expects exactly one line saying what failed and what
# helps, and status 1: never Qt's abort. Then asks it for its help and its
# version (VERSION), and gives it an unknown option, with and without a
# display: each is answered on the terminal without a window.
#   no-display.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
scratch=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$scratch"' EXIT

# A display number with no server behind it, by file or by abstract socket
# (a chroot shares the host's abstract sockets).
free=97
while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]] || grep -q "@/tmp/.X11-unix/X$free\$" /proc/net/unix; do
  free=$((free + 1))
done

# A working X display, for the platforms that fail beside one; -noreset, as in
# the end-to-end tests' session.sh.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
x11=:$(head -n1 "$scratch/display")

# An X server that lets in only the holder of its cookie, as a display does
# for another user or with a stale XAUTHORITY; on its sockets here and on
# TCP, as an X display forwarded by ssh is reached.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -f "$scratch/cookie" add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$scratch/cookie" -listen tcp -noreset -screen 0 640x480x24 3>"$scratch/locked" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s $scratch/locked ]] && break; sleep 0.1; done
locked=:$(head -n1 "$scratch/locked")
xauth -f "$scratch/cookie" add "$locked" . "$cookie" # the server knows the cookie; a client looks it up by display

# A socket where a Wayland compositor would answer: enough for the game to
# know that one is there, as long as Qt lacks the platform to talk to it.
mkdir -m 700 "$scratch/runtime"
/usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(); time.sleep(300)' "$scratch/runtime/wayland-havlo" &
pids+=($!)
for _ in $(seq 100); do [[ -S $scratch/runtime/wayland-havlo ]] && break; sleep 0.1; done

failures=0
# check NAME 'WORDS|WORDS…' [VARIABLE=VALUE…]: each of WORDS must be in the
# line, and none of those written !WORDS.
check() {
  local name=$1 expected=$2
  shift 2
  local output status lines words missing=
  output=$(env -i PATH="$PATH" HOME="${HOME:-/root}" "$@" timeout 30 "$program" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$output" | wc -l)
  IFS='|' read -ra words <<<"$expected"
  for w in "${words[@]}"; do
    if [[ $w == !* ]]; then [[ $output != *"${w#!}"* ]] || missing+=" none of \"${w#!}\"";
    else [[ $output == *"$w"* ]] || missing+=" \"$w\""; fi
  done
  if [[ $status -ne 1 || $lines -ne 1 || -n $missing ]]; then
    echo "FAIL $name: status $status, $lines line(s), missing:${missing:- nothing}"
    printf '%s\n' "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok   $name: $output"
  fi
}

xvfb="no graphical display could be opened|'apt-get install xvfb'|'xvfb-run make run'"
check no-display-set "$xvfb"
check display-empty "$xvfb" DISPLAY=
# A display named that does not open is named, and no virtual one is offered.
deadx11="the X display ':$free' did not answer|!XAUTHORITY|!xvfb"
deadwayland="the Wayland display 'havlo-no-compositor' did not answer|!xvfb"
check display-without-server "$deadx11" DISPLAY=:$free
check wayland-without-compositor "$deadwayland" WAYLAND_DISPLAY=havlo-no-compositor XDG_SESSION_TYPE=wayland
check wayland-without-runtime-folder "$deadwayland" WAYLAND_DISPLAY=havlo-no-compositor
check wayland-and-x11-without-servers "$deadx11|; $deadwayland" WAYLAND_DISPLAY=havlo-no-compositor DISPLAY=:$free
# The server's own refusal ("Authorization required …") is not shown beside the line.
refused="the X display '$locked' did not let the game in|XAUTHORITY|!xvfb|!uthori|!'$locked' did not answer"
check display-refusing "$refused" DISPLAY=$locked XAUTHORITY="$scratch/no-cookie"
check display-refusing-by-tcp "the X display 'localhost$locked' did not let the game in|!uthori" \
  DISPLAY=localhost$locked XAUTHORITY="$scratch/no-cookie"
check display-by-tcp-without-server "the X display 'localhost:$free' did not answer" DISPLAY=localhost:$free
check display-refusing-beside-dead-wayland "$refused|; $deadwayland" DISPLAY=$locked XAUTHORITY="$scratch/no-cookie" \
  WAYLAND_DISPLAY=havlo-no-compositor
# Installed, outside any checkout: the command that starts the installed game.
mkdir -p "$scratch/usr/bin"
cp "$program" "$scratch/usr/bin/havlo"
program=$scratch/usr/bin/havlo check installed "no graphical display could be opened|'xvfb-run havlo'|!make run"
# In the desktop's language, the commands as they are typed: LANGUAGE before
# the locale's own, Nynorsk read as Bokmål, and LANGUAGE left aside where the
# messages' locale is C, as gettext leaves it.
danish="ingen grafisk skærm kunne åbnes|'apt-get install xvfb'|'xvfb-run make run'"
bokmaal="ingen grafisk skjerm kunne åpnes|'apt-get install xvfb'|'xvfb-run make run'"
check no-display-danish "$danish" LANGUAGE=da LANG=en_GB.UTF-8
check no-display-bokmaal "$bokmaal" LANG=nb_NO.UTF-8
check no-display-nynorsk "$bokmaal" LANG=nn_NO.UTF-8
check no-display-icelandic "enginn myndrænn skjár opnaðist|'apt-get install xvfb'|'xvfb-run make run'" LANG=is_IS.UTF-8
check no-display-swedish "ingen grafisk skärm kunde öppnas|'apt-get install xvfb'|'xvfb-run make run'" LANG=sv_SE.UTF-8
check no-display-language-in-c "$xvfb" LANGUAGE=da LC_ALL=C.UTF-8 LANG=da_DK.UTF-8
# Each display that did not open, in Danish and Icelandic.
danishx11="X-skærmen ':$free' svarede ikke|!XAUTHORITY|!xvfb"
check display-without-server-danish "$danishx11" LANGUAGE=da LANG=en_GB.UTF-8 DISPLAY=:$free
check display-refusing-danish "X-skærmen '$locked' lukkede ikke spillet ind|XAUTHORITY|!uthori" \
  LANGUAGE=da LANG=en_GB.UTF-8 DISPLAY=$locked XAUTHORITY="$scratch/no-cookie"
check wayland-without-compositor-danish "Wayland-skærmen 'havlo-no-compositor' svarede ikke|!xvfb" \
  LANGUAGE=da LANG=en_GB.UTF-8 WAYLAND_DISPLAY=havlo-no-compositor
check wayland-and-x11-without-servers-icelandic \
  "X-skjárinn ':$free' svaraði ekki|; Wayland-skjárinn 'havlo-no-compositor' svaraði ekki|!xvfb" \
  LANG=is_IS.UTF-8 WAYLAND_DISPLAY=havlo-no-compositor DISPLAY=:$free

unknown="'no-such-platform' named in QT_QPA_PLATFORM is unknown|the available ones are |xcb"
check unknown-platform "$unknown" QT_QPA_PLATFORM=no-such-platform
check unknown-platform-with-dead-display "$unknown" DISPLAY=:$free QT_QPA_PLATFORM=no-such-platform
check unknown-platform-with-display "$unknown" DISPLAY=$x11 QT_QPA_PLATFORM=no-such-platform

# linuxfb starts without a screen where it finds no frame buffer; where the
# machine has one, a missing device stands in for it.
framebuffer=linuxfb
[[ -e /dev/fb0 ]] && framebuffer=linuxfb:fb=/dev/havlo-no-framebuffer
noscreen="'linuxfb' named in QT_QPA_PLATFORM opened no screen|leave QT_QPA_PLATFORM unset"
check linuxfb "$noscreen" QT_QPA_PLATFORM=$framebuffer
check linuxfb-with-display "$noscreen" DISPLAY=$x11 QT_QPA_PLATFORM=$framebuffer

# Whether Qt has its Wayland platform decides what the Wayland cases say.
available=$(env -i PATH="$PATH" QT_QPA_PLATFORM=no-such-platform "$program" 2>&1 | sed -n 's/.*the available ones are //p')
if [[ ", $available," == *", wayland,"* ]]; then
  check wayland-chosen-with-display "'wayland' named in QT_QPA_PLATFORM opened no screen" \
    DISPLAY=$x11 QT_QPA_PLATFORM=wayland
  echo "skip wayland-only: Qt has its Wayland platform, so app.wayland runs it under a real compositor"
else
  plugin="not installed|'apt-get install qt6-wayland'"
  check wayland-chosen-with-display "Wayland platform is not installed|'apt-get install qt6-wayland'" \
    DISPLAY=$x11 QT_QPA_PLATFORM=wayland
  check wayland-only "Wayland display 'wayland-havlo' needs Qt's Wayland platform|$plugin" \
    XDG_RUNTIME_DIR="$scratch/runtime" WAYLAND_DISPLAY=wayland-havlo
  check wayland-only-by-path "Wayland display '$scratch/runtime/wayland-havlo'|$plugin" \
    WAYLAND_DISPLAY="$scratch/runtime/wayland-havlo"
fi

# answers NAME STATUS 'WORDS|WORDS…' [VARIABLE=VALUE…] -- [ARGUMENT…]: the
# game ends with STATUS at once, without a window (one would keep it running
# until the timeout), and each of WORDS is in its answer: on the standard
# output for status 0, else in one line on the standard error; the other
# stream stays empty.
answers() {
  local name=$1 expected=$3 want=$2 status words missing= answer other
  shift 3
  local variables=()
  while [[ $1 != -- ]]; do variables+=("$1"); shift; done
  shift
  env -i PATH="$PATH" HOME="${HOME:-/root}" "${variables[@]}" timeout 30 "$program" "$@" \
    >"$scratch/out" 2>"$scratch/err"
  status=$?
  answer=$scratch/out other=$scratch/err
  [[ $want -ne 0 ]] && answer=$scratch/err other=$scratch/out
  IFS='|' read -ra words <<<"$expected"
  for w in "${words[@]}"; do grep -qF -- "$w" "$answer" || missing+=" \"$w\""; done
  if [[ $status -ne $want || -n $missing || -s $other ]] || { [[ $want -ne 0 ]] && [[ $(wc -l <"$answer") -ne 1 ]]; }; then
    echo "FAIL $name: status $status, missing:${missing:- nothing}"
    sed 's/^/    out: /' "$scratch/out"
    sed 's/^/    err: /' "$scratch/err"
    failures=$((failures + 1))
  else
    echo "ok   $name: $(head -n1 "$answer")"
  fi
}

help="Usage: havlo [option]|  -h, --help     Shows this help.|  -v, --version  Shows the game's version."
hjaelp="Brug: havlo [tilvalg]|Driv en gård i en nordatlantisk bygd i år 1050.|  -h, --help     Viser denne hjælp."
bogus="havlo: unknown option '--bogus'; 'havlo --help' lists the options"
answers help-without-display 0 "$help" -- --help
answers help-with-display 0 "$help" DISPLAY=$x11 -- --help
answers help-danish-without-display 0 "$hjaelp" LANGUAGE=da LANG=en_GB.UTF-8 -- --help
answers help-danish-with-display 0 "$hjaelp" LANGUAGE=da LANG=en_GB.UTF-8 DISPLAY=$x11 -- -h
answers version-without-display 0 "havlo $version" -- --version
answers version-with-display 0 "havlo $version" DISPLAY=$x11 -- -v
answers unknown-option-without-display 2 "$bogus" -- --bogus
answers unknown-option-with-display 2 "$bogus" DISPLAY=$x11 -- --bogus
answers unknown-option-danish-with-display 2 "havlo: ukendt tilvalg '--bogus'; 'havlo --help' viser tilvalgene" \
  LANGUAGE=da LANG=en_GB.UTF-8 DISPLAY=$x11 -- --bogus
answers argument-with-display 2 "havlo: unexpected argument 'saved.game'; 'havlo --help'" DISPLAY=$x11 -- saved.game

# unwritten NAME 'WORDS' REDIRECTION [VARIABLE=VALUE…] -- ARGUMENT: an answer
# that cannot be written (a full disk, a closed output) ends with status 1 and
# WORDS in one line on the standard error, where that is open ("" for none).
unwritten() {
  local name=$1 expected=$2 redirection=$3 status
  shift 3
  local variables=()
  while [[ $1 != -- ]]; do variables+=("$1"); shift; done
  shift
  rm -f "$scratch/err"
  case $redirection in
    full) env -i PATH="$PATH" "${variables[@]}" "$program" "$@" >/dev/full 2>"$scratch/err" ;;
    closed) env -i PATH="$PATH" "${variables[@]}" "$program" "$@" >&- 2>"$scratch/err" ;;
    both-closed) env -i PATH="$PATH" "${variables[@]}" "$program" "$@" >&- 2>&- ;;
  esac
  status=$?
  if [[ $status -ne 1 ]] || { [[ -n $expected ]] && { [[ $(wc -l <"$scratch/err") -ne 1 ]] || ! grep -qF -- "$expected" "$scratch/err"; }; }; then
    echo "FAIL $name: status $status, expected \"$expected\""
    [[ -f $scratch/err ]] && sed 's/^/    err: /' "$scratch/err"
    failures=$((failures + 1))
  else
    echo "ok   $name: status 1${expected:+, $(cat "$scratch/err")}"
  fi
}

unwritable="havlo: the answer could not be written: "
unwritten help-to-full-disk "${unwritable}No space left on device" full -- --help
unwritten version-to-full-disk "${unwritable}No space left on device" full -- --version
unwritten help-to-closed-output "${unwritable}Bad file descriptor" closed -- --help
unwritten version-to-closed-output "$unwritable" closed -- -v
unwritten help-to-full-disk-danish "havlo: svaret kunne ikke skrives: " full LANGUAGE=da LANG=en_GB.UTF-8 -- --help
unwritten help-with-both-closed "" both-closed -- --help

# plays NAME ERRORS [VARIABLE=VALUE…]: the game shows its title on the
# display named, says nothing, and its standard error is where it was
# started with it (ERRORS "file"), or leads nowhere where it was started
# without one ("closed"); nothing is left on what held it during the start.
plays() {
  local name=$1 errors=$2 display=$x11 game shown= fd2 fds want=$scratch/err
  shift 2
  for v in "$@"; do [[ $v == DISPLAY=* ]] && display=${v#DISPLAY=}; done
  : >"$scratch/err"
  if [[ $errors == closed ]]; then
    want=/dev/null
    env -i PATH="$PATH" HOME="${HOME:-/root}" XDG_RUNTIME_DIR="$scratch/runtime" "$@" "$program" >/dev/null 2>&- &
  else
    env -i PATH="$PATH" HOME="${HOME:-/root}" XDG_RUNTIME_DIR="$scratch/runtime" "$@" "$program" >/dev/null \
      2>"$scratch/err" &
  fi
  game=$!
  pids+=("$game")
  for _ in $(seq 300); do
    DISPLAY=$display XAUTHORITY="$scratch/cookie" xdotool search --pid "$game" --name '^HAVLO$' >/dev/null 2>&1 &&
      { shown=yes; break; }
    sleep 0.1
  done
  fd2=$(readlink "/proc/$game/fd/2")
  fds=$(ls -l "/proc/$game/fd/")
  kill "$game"
  wait "$game" 2>/dev/null
  if [[ -z $shown || $fd2 != "$want" || $fds == *havlo-opening* || -s $scratch/err ]]; then
    echo "FAIL $name: shown: ${shown:-no}, standard error on $fd2 (not $want), descriptors:"
    printf '%s\n' "$fds" | sed 's/^/    /'
    sed 's/^/    said: /' "$scratch/err"
    failures=$((failures + 1))
  else
    echo "ok   $name: shown, standard error on $fd2"
  fi
}

# Qt is never made to try a display that does not open, so the fallback is quiet.
plays x11-beside-dead-wayland file DISPLAY=$x11 WAYLAND_DISPLAY=havlo-no-compositor
plays x11-with-cookie-beside-dead-wayland file DISPLAY=$locked XAUTHORITY="$scratch/cookie" \
  WAYLAND_DISPLAY=havlo-no-compositor
plays standard-error-closed closed DISPLAY=$x11

exit $((failures > 0))

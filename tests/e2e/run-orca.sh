#!/usr/bin/env bash
# Plays the road of a game by keyboard alone under Orca, and checks what a
# blind player hears (orca_road.py):
#   tests/e2e/run-orca.sh BINARY [--language LANG]
# It starts a private Xvfb, a private D-Bus session with the AT-SPI bus in it,
# metacity, speech-dispatcher writing every text it is given to a file through
# its generic module, Orca and the game, each with a home and runtime folder
# of the scratch folder's, so that nothing of the user's is read or touched,
# and ends each of them again, whatever happens.
# `orca --replace` ends every other Orca of the same user: as root, the play
# runs in a process namespace of its own, so that it ends no one else's; two
# of these never run at once besides (the e2e tests' RESOURCE_LOCK).
# Orca runs in the game's locale, as a player's desktop runs both, and every
# text must have been sent for the player's language.
# With HAVLO_TRANSCRIPT set, everything Orca said is copied to that file, each
# text after the language it was sent for; with HAVLO_ORCA_DEBUG, Orca writes
# its debug log there.
# Needs: xvfb, dbus, at-spi2-core, metacity, xdotool, orca, speech-dispatcher,
# python3-gi, gir1.2-atspi-2.0, locales.
if [[ $(id -u) == 0 && -z ${HAVLO_ORCA_NAMESPACE:-} ]] && unshare --pid --fork --mount-proc true 2>/dev/null; then
  HAVLO_ORCA_NAMESPACE=1 exec unshare --pid --fork --kill-child --mount-proc "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/session.sh" "$@"

source "$here/language.sh"
[[ $# == 0 ]] || { echo "usage: $0 BINARY [--language LANG]" >&2; exit 2; }
limit=${ROAD_TIMEOUT:-120}
in_session $((limit + 30))

# Private folders for everything Orca and speech-dispatcher keep or read.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory

# The player's locale, for Orca and the game alike, made here: a pristine
# Debian has none but C.
case $language in
  en) locale=en_GB ;;
  da) locale=da_DK ;;
  nb) locale=nb_NO ;;
  is) locale=is_IS ;;
  sv) locale=sv_SE ;;
esac
export LOCPATH=$work/locale
mkdir -p "$LOCPATH"
localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" >"$work/localedef.log" 2>&1 ||
  fail "localedef could not make $locale.UTF-8"

# speech-dispatcher with one module, which appends each text it is to say
# to the speech file, a line each, in UTF-8, after the language it was sent
# for and a tab.
speech=$work/speech.txt
: >"$speech"
speechd=$work/speechd
mkdir -p "$speechd/modules"
cat >"$speechd/speechd.conf" <<EOF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "$language"
LogLevel 3
LogDir "$work"
AudioOutputMethod "libao"
EOF
# The module opens a sound device that it never plays on: libao's null one.
echo default_driver=null >"$HOME/.libao"
cat >"$speechd/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' \'\$LANGUAGE\' \'\$DATA\' >>$speech"
DefaultVoice "$language"
EOF
for code in en da nb is sv; do
  echo "GenericLanguage \"$code\" \"$code\" \"utf-8\"" >>"$speechd/modules/file.conf"
  echo "AddVoice \"$code\" \"MALE1\" \"$code\"" >>"$speechd/modules/file.conf"
done
export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/speechd.sock
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd" --communication-method unix_socket \
  --socket-path "$XDG_RUNTIME_DIR/speechd.sock" >"$work/speechd.log" 2>&1 &
pids+=($!)
await test -S "$XDG_RUNTIME_DIR/speechd.sock" || fail "speech-dispatcher did not start"

start_manager metacity
start_accessibility_bus

env -u LC_ALL -u LC_MESSAGES LANG=$locale.UTF-8 LANGUAGE=$language orca --replace ${HAVLO_ORCA_DEBUG:+--debug-file "$HAVLO_ORCA_DEBUG"} >"$work/orca.log" 2>&1 &
pids+=($!)
orca=$!
# Orca says that it is on once it listens.
spoke() { kill -0 "$orca" 2>/dev/null || fail "Orca ended"; [[ -s $speech ]]; }
AWAIT_TENTHS=300 await spoke || fail "Orca said nothing as it started"

# The game in its language, as run-road.sh starts it.
env -u LC_ALL -u LC_MESSAGES LANG=$locale.UTF-8 LANGUAGE=$language QT_QPA_PLATFORM=xcb \
  "$binary" >"$work/game.log" 2>&1 &
pids+=($!)
game=$!

status=0
/usr/bin/python3 "$here/orca_road.py" --speech "$speech" --orca "$orca" --game "$game" --language "$language" \
  --timeout "$limit" || status=$?
# What Orca said, whole, for a listener to read.
[[ -z ${HAVLO_TRANSCRIPT:-} ]] || cp "$speech" "$HAVLO_TRANSCRIPT"
((status == 0)) || fail "--- Orca said:
$(cat "$speech")"
exit 0

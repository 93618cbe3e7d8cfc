#!/usr/bin/env bash
# The "Farm Type?" chooser is an ordinary window of the game, kept above none
# of the others, under a window manager that keeps a program's dialogs above
# all its windows (metacity, as GNOME's mutter does):
#   tests/e2e/run-stacking.sh BINARY [metacity|openbox]
# The chooser must be framed as a normal window that names no window it
# belongs to (no WM_TRANSIENT_FOR), with a close button and neither a
# minimise nor a maximise one; the community window that the bishop's
# household opens must come over it, and so must the household window when
# the player clicks it after the chooser, in the window manager's stacking
# order (_NET_CLIENT_LIST_STACKING, bottom first).
# Needs: xvfb, dbus, xdotool, x11-utils (xprop, xwininfo) and the window manager.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh" "$@"
source "$here/to-chooser.sh" "$@"

# above UPPER LOWER: the window manager stacks UPPER's window over LOWER's.
above() {
  local upper lower
  upper=$(window "$1") lower=$(window "$2")
  [[ -n $upper && -n $lower ]] || return 1
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' |
    while read -r id; do printf '%d\n' "$id"; done >"$work/stacking"
  awk -v upper="$upper" -v lower="$lower" '$1 == upper {u = NR} $1 == lower {l = NR} END {exit !(u && l && u > l)}' \
    "$work/stacking"
}
stacking() { # the visible windows, bottom first, by caption
  local id
  while read -r id; do
    xdotool getwindowname "$id" 2>/dev/null | sed 's/^$/(map)/'
  done <"$work/stacking" | paste -sd '|'
}
# A left click at a point of a window's client area, as the player's mouse
# gives it: no activation asked of the window manager beforehand.
press() {
  local id
  id=$(window "$1")
  [[ -n $id ]] || fail "no window '$1' to click in"
  xdotool mousemove --window "$id" "$2" "$3" click 1
}


chooser=$(window "Farm Type?")
xprop -id "$chooser" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_ALLOWED_ACTIONS >"$work/chooser"
grep -q '^WM_TRANSIENT_FOR:.*not found' "$work/chooser" || fail "the chooser belongs to a window: $(cat "$work/chooser")"
grep -q '^_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL$' "$work/chooser" ||
  fail "the chooser is no normal window: $(cat "$work/chooser")"
read -r _ _ _ _ title_bar < <(frame "Farm Type?") || fail "the chooser is not framed"
((title_bar > 0)) || fail "the chooser has no title bar"
if [[ $manager == metacity ]]; then # openbox names no allowed actions
  actions() { grep -q '_NET_WM_ACTION_CLOSE' "$work/chooser"; }
  refresh() { xprop -id "$chooser" _NET_WM_ALLOWED_ACTIONS >"$work/chooser"; actions; }
  await refresh || fail "the chooser cannot be closed: $(cat "$work/chooser")"
  ! grep -Eq '_NET_WM_ACTION_(MINIMIZE|MAXIMIZE)' "$work/chooser" ||
    fail "the chooser can be minimised or maximised: $(cat "$work/chooser")"
fi

press "Farm Type?" 56 56 # "Bishop"
await shows "Bishop Household" || fail "the bishop's household did not show"
click "Bishop Household" 172 460 # "View Your Community"
await shows "Your Community" || fail "the community did not show"
await above "Your Community" "Farm Type?" ||
  fail "the community stays under the chooser: $(stacking)"
echo "the community over the chooser: $(stacking)"

# The chooser brought up again (the community covers most of it), then the
# household clicked where neither covers it.
xdotool windowactivate --sync "$chooser"
await above "Farm Type?" "Bishop Household" || fail "the chooser did not come up when activated: $(stacking)"
press "Bishop Household" 20 500 # an empty part of the household
await above "Bishop Household" "Farm Type?" ||
  fail "a click on the household did not bring it over the chooser: $(stacking)"
echo "the household clicked over the chooser: $(stacking)"

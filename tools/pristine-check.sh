#!/usr/bin/env bash
# Proves the README's promise on pristine roots of Debian 12 (bookworm),
# Debian 13 (trixie) and Debian testing (forky), as root; for each release:
#   1. a root with only `make` added gets a clean clone of this checkout and
#      runs `apt-get install xvfb` and `xvfb-run make run` until the title
#      window "HAVLO" is mapped, then `make test` and `make package`;
#   2. a second root installs only that package with `apt-get install
#      ./havlo_*.deb`, shows the title window with `xvfb-run havlo`, removes
#      the package and finds nothing of it left;
#   3. tools/check-reproducible.sh, in the first root, makes the package
#      twice, from clones in two folders a minute apart, and finds the two
#      byte-identical;
#   4. `make package-check`, in the first root, judges the package with that
#      release's lintian and piuparts;
#   5. the Windows build, in the first root: `make windows` and `make
#      test-windows` (the tests and the road under Wine, the installer
#      installed into a fresh Wine prefix and uninstalled without a trace).
# Prints each step's wall time; exits 0 only when every step held.
#   tools/pristine-check.sh [--keep] [SUITE...]
# SUITE is bookworm, trixie or forky (testing names it too), all three by
# default (one after the other); --keep
# leaves the roots for a look. Two runs of different suites may run at once:
# each has its own roots, base tarball and display.
# The debootstrap base of each suite is cached as a tarball for the next run:
#   HAVLO_PRISTINE_CACHE   folder of the tarballs (/var/cache/havlo-pristine)
#   HAVLO_PRISTINE_SCRATCH folder of the roots    ($HAVLO_PRISTINE_CACHE/scratch)
#   DEBIAN_MIRROR          the Debian mirror      (this machine's apt's)
#   DEBIAN_SECURITY        its security suite's mirror, empty for none
#                          (this machine's apt's, else none)
set -euo pipefail

keep=false
[[ ${1:-} == --keep ]] && keep=true && shift
if [[ $(id -u) -ne 0 ]]; then
  echo "$0: run as root (it makes chroots)" >&2
  exit 2
fi
suites=("$@")
(($#)) || suites=(bookworm trixie forky)
for i in "${!suites[@]}"; do
  [[ ${suites[i]} == testing ]] && suites[i]=forky
  [[ ${suites[i]} =~ ^(bookworm|trixie|forky)$ ]] ||
    { echo "usage: $0 [--keep] [bookworm|trixie|forky|testing]..." >&2; exit 2; }
done
if ((${#suites[@]} > 1)); then
  # Each suite a run of its own; a signal here ends the one running.
  status=0 run=""
  trap '[[ -z $run ]] || { kill -TERM "$run"; wait "$run"; }; exit 130' INT
  trap '[[ -z $run ]] || { kill -TERM "$run"; wait "$run"; }; exit 143' TERM
  for suite in "${suites[@]}"; do
    "$0" $($keep && echo --keep) "$suite" &
    run=$!
    wait "$run" || status=1
  done
  exit "$status"
fi

suite=${suites[0]}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mirror=${DEBIAN_MIRROR:-$("$here/apt-mirror.sh" "$suite" || true)}
[[ -n $mirror ]] || { echo "$0: no apt source names $suite here; set DEBIAN_MIRROR" >&2; exit 2; }
security=${DEBIAN_SECURITY-$("$here/apt-mirror.sh" "$suite-security" || true)}
cache=${HAVLO_PRISTINE_CACHE:-/var/cache/havlo-pristine}
scratch=${HAVLO_PRISTINE_SCRATCH:-$cache/scratch}
tarball=$cache/$suite-minbase.tar.gz
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && git rev-parse --show-toplevel)
run_id=$suite-$$
build_root=$scratch/build-$run_id
install_root=$scratch/install-$run_id
deb=""

roots=()      # every root made, removed when nothing is mounted in it
started=()    # process groups started here, ended by their id

cleanup() {
  local status=$?
  set +e
  if [[ -n $current_step ]]; then
    echo "== $current_step: FAILED after $((SECONDS - step_start)) s"
  fi
  for group in "${started[@]}"; do
    kill -TERM -- "-$group" 2>/dev/null
  done
  for root in "${roots[@]}"; do
    end_processes_in "$root"
  done
  sleep 2 # for them to let go of the mounts
  # Every mount in a root, this script's and those of piuparts's own root
  # inside the first, the deepest first, the root's own last.
  for root in "${roots[@]}"; do
    findmnt -rn -o TARGET | grep -E "^$root(/|\$)" | sort -r | while read -r target; do
      umount "$target" 2>/dev/null || umount -l "$target"
    done
  done
  for root in "${roots[@]}"; do
    if findmnt -rn -o TARGET | grep -qE "^$root(/|\$)"; then
      echo "!! $root still has mounts; left in place" >&2
      status=1
    elif ! $keep; then
      rm -rf --one-file-system "$root"
    fi
  done
  $keep && echo "roots kept: ${roots[*]}"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Processes whose root is a chroot of this run, or one inside it (a daemon a
# package started, piuparts's own root).
end_processes_in() {
  local root=$1 pid in
  for pid in /proc/[0-9]*; do
    in=$(readlink "$pid/root" 2>/dev/null)
    if [[ $in == "$root" || $in == "$root"/* ]]; then
      kill -TERM "${pid#/proc/}" 2>/dev/null
    fi
  done
}

# step NAME COMMAND…: runs it and prints its wall time. A failing command
# ends the script (errexit), and the exit trap names the step.
current_step=""
step_start=0
step() {
  current_step=$1
  step_start=$SECONDS
  shift
  echo "== $current_step"
  "$@"
  echo "== $current_step: ok, $((SECONDS - step_start)) s"
  current_step=""
}

base_tarball() {
  if [[ -f $tarball ]]; then
    echo "cached: $tarball"
    return
  fi
  local base=$scratch/base-$run_id
  mkdir -p "$cache"
  roots+=("$base")
  # A debootstrap older than the suite knows it by the script of every suite
  # since sid's.
  local script=/usr/share/debootstrap/scripts/$suite
  [[ -e $script ]] || script=/usr/share/debootstrap/scripts/sid
  debootstrap --variant=minbase "$suite" "$base" "$mirror" "$script"
  tar -C "$base" -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
  rm -rf --one-file-system "$base"
}

# A root unpacked from the base, with the kernel's file systems, the host's
# name service, the suites a Debian install lists, and the host's word on
# the dates of the suites' Release files (a mirror that serves testing past
# its Release file's Valid-Until date is trusted by the host's apt alone).
make_root() {
  local root=$1
  mkdir -p "$root"
  roots+=("$root")
  tar -C "$root" -xzf "$tarball"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  {
    echo "deb $mirror $suite main"
    echo "deb $mirror $suite-updates main"
    [[ -n $security ]] && echo "deb $security $suite-security main"
  } >"$root/etc/apt/sources.list"
  apt-config dump Acquire::Check-Valid-Until Acquire::Check-Date | grep -E '^Acquire::Check-(Valid-Until|Date) ' \
    >"$root/etc/apt/apt.conf.d/99release-dates" || true
  # As in any chroot: packages do not start their services.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
  # The root a mount of its own, as a machine's root is: a test that starts a
  # process namespace with its own /proc (unshare --mount-proc, the Orca
  # road's) cannot change the propagation of a root that is no mount.
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs tmpfs "$root/dev/shm"
}

# inside ROOT COMMAND: root's shell in ROOT runs COMMAND in the clone (in
# /root where there is none).
inside() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    CMAKE_BUILD_PARALLEL_LEVEL=2 \
    /bin/bash -c "cd /root && { [[ ! -d havlo ]] || cd havlo; } && $*" &
  # Waiting lets a signal to this script end the step at once.
  wait $!
}

# A display number that no server here or in a root uses. Every root has
# its own /tmp, so a server's abstract socket is what all of them see.
free_display() {
  local n=90
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; do
    n=$((n + 1))
  done
  echo "$n"
}

# Held from choosing a display until its server listens, so that a run of
# the other suite at the same time cannot choose the same one.
display_lock=/run/lock/havlo-pristine-display

# show_title ROOT COMMAND: runs COMMAND under xvfb-run in ROOT until the title
# window "HAVLO" is mapped (at most LIMIT seconds), then ends it.
show_title() {
  local root=$1 command=$2 limit=${3:-3600} display auth group start=$SECONDS lock
  exec {lock}>"$display_lock"
  flock "$lock"
  display=$(free_display)
  auth=/root/.xvfb-auth
  # -noreset: a server that resets as each xwininfo poll leaves could drop the
  # game while it connects.
  setsid bash -c "$(declare -f inside); inside '$root' 'xvfb-run -n $display -s \"-screen 0 1280x1024x24 -noreset\" -f $auth $command'" {lock}>&- &
  group=$!
  started+=("$group")
  while ((SECONDS - start < 60)) && kill -0 "$group" 2>/dev/null &&
      ! grep -q "@/tmp/.X11-unix/X$display\$" /proc/net/unix; do
    sleep 0.2
  done
  exec {lock}>&-
  while ((SECONDS - start < limit)); do
    if ! kill -0 "$group" 2>/dev/null; then
      local status=0
      wait "$group" || status=$?
      echo "'$command' ended with status $status before its window showed"
      return 1
    fi
    if DISPLAY=:$display XAUTHORITY=$root$auth xwininfo -name HAVLO 2>/dev/null |
        grep -q 'Map State: IsViewable'; then
      echo "title window mapped after $((SECONDS - start)) s:"
      DISPLAY=:$display XAUTHORITY=$root$auth xwininfo -name HAVLO | grep -E 'xwininfo|Width|Height'
      kill -TERM -- "-$group"
      wait "$group" 2>/dev/null || true
      return 0
    fi
    sleep 2
  done
  echo "no title window after $limit s"
  return 1
}

clone_checkout() {
  git clone --quiet --no-hardlinks "$checkout" "$build_root/root/havlo"
  git -C "$build_root/root/havlo" log -1 --format='clone of %h %s'
}

apt_install() {
  local root=$1
  shift
  inside "$root" "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $*"
}

copy_package() {
  local made=$build_root/root/havlo/build-package
  deb=$(cd "$made" && ls havlo_*.deb)
  cp "$made/$deb" "$build_root/root/$deb"
  cp "$made/$deb" "$install_root/root/$deb"
  echo "$deb"
}

copy_tarball() {
  cp "$tarball" "$build_root/root/"
}

# Every file that the package put on the system, gone after the removal,
# and no path named after the game left outside root's home (what playing
# leaves there is the player's, not the package's).
removed_without_trace() {
  local root=$1 files left
  files=$(inside "$root" 'dpkg -L havlo | while read -r path; do [ -d "$path" ] || echo "$path"; done')
  inside "$root" "DEBIAN_FRONTEND=noninteractive apt-get remove -y -q havlo"
  left=$(while read -r path; do if [[ -e $root$path || -L $root$path ]]; then echo "$path"; fi; done <<<"$files")
  left+=$(inside "$root" "dpkg-query -W -f='\${Status}' havlo 2>/dev/null | grep -v '^unknown ok not-installed' || true")
  left+=$(find "$root" -xdev \( -path "$root/root" -o -path "$root/tmp" \) -prune -o -iname '*havlo*' -printf '/%P\n')
  if [[ -n $left ]]; then
    echo "left behind:"
    echo "$left"
    return 1
  fi
  echo "$(wc -l <<<"$files") files of the package, none left"
}

# Without a display the installed program says how to get one, in one line.
no_display_line() {
  local out status=0
  out=$(inside "$install_root" havlo 2>&1) || status=$?
  echo "status $status: $out"
  [[ $status -eq 1 && $out == *"'xvfb-run havlo'"* && $(wc -l <<<"$out") -eq 1 ]]
}

# The Windows game, built in the build root from its own Debian sources: the
# zip and the installer, then the tests under Wine and a fresh prefix's
# install, play and uninstall (make test-windows does all of that).
windows_steps() {
  step "build root: make windows" inside "$build_root" "make windows"
  inside "$build_root" "ls -l build-windows/HAVLO-*-win64.zip build-windows/HAVLO-*-setup.exe"
  # A release without Wine (Debian testing, at times) builds the Windows game
  # but cannot run it.
  # apt-cache shows a package that is only referred to; a simulated install
  # needs one to install.
  if inside "$build_root" "apt-get --simulate install wine >/dev/null 2>&1"; then
    step "build root: make test-windows" inside "$build_root" "make test-windows"
  else
    echo "== build root: make test-windows: not run, $suite has no Wine"
  fi
}

echo "pristine-system check of $checkout on $suite, $(date -u '+%F %T') UTC"
total=$SECONDS
step "base tarball ($suite minbase)" base_tarball

step "build root: unpack the base" make_root "$build_root"
step "build root: apt-get install make" apt_install "$build_root" make
step "build root: clean clone of the checkout" clone_checkout
step "build root: apt-get install xvfb" apt_install "$build_root" xvfb
step "build root: xvfb-run make run, until the title window shows" \
  show_title "$build_root" "make run"
step "build root: make test" inside "$build_root" "make test"
step "build root: make package" inside "$build_root" "make package"

step "install root: unpack the base" make_root "$install_root"
step "install root: copy the package in" copy_package
step "install root: apt-get install ./havlo_*.deb" apt_install "$install_root" "./havlo_*.deb"
step "install root: apt-get install xvfb" apt_install "$install_root" xvfb
step "install root: xvfb-run havlo, until the title window shows" show_title "$install_root" havlo 120
step "install root: no display, one line and status 1" no_display_line
step "install root: apt-get remove havlo leaves nothing" removed_without_trace "$install_root"

# The last two steps run in the build root, so that the package is built
# and judged by the release's own tools.
step "build root: apt-get install git (the reproducibility check clones)" apt_install "$build_root" git
step "build root: two package builds, two folders, a minute apart: byte-identical" \
  inside "$build_root" tools/check-reproducible.sh

step "build root: the base tarball in for piuparts" copy_tarball
step "build root: lintian and piuparts (make package-check)" \
  inside "$build_root" "make --no-print-directory package-check DEB=/root/$deb BASE_TARBALL=/root/$(basename "$tarball") DEBIAN_MIRROR=$mirror"

windows_steps

echo "== every step held on $suite, $((SECONDS - total)) s in all"

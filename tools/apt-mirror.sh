#!/usr/bin/env bash
# Prints the mirror that this machine's apt takes a Debian suite from, so that
# the pristine roots come from where the machine's own packages come from:
#   tools/apt-mirror.sh SUITE        (e.g. bookworm, bookworm-security)
# Reads the one-line sources.list form and the deb822 .sources form. Debian
# testing answers to its codename (forky) and to "testing" alike. A suite
# that no source names (trixie on a Debian 12 machine) comes from the mirror
# of this machine's own release, which serves every suite of Debian: its
# security suite's for SUITE-security, its main one's for any other. Prints
# nothing and exits 1 when neither is named.
set -euo pipefail
suite=${1:?usage: $0 SUITE}
# The other name of the same suite, where it has one.
case $suite in
  forky*) alias=testing${suite#forky} ;;
  testing*) alias=forky${suite#testing} ;;
  *) alias=$suite ;;
esac

shopt -s nullglob
lists=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f $file ]] && lists+=("$file")
done
stanzas=(/etc/apt/sources.list.d/*.sources)

mirror=$(
  {
    # deb [options] URI SUITE COMPONENT...
    if ((${#lists[@]})); then awk -v suite="$suite" -v alias="$alias" '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) == suite || $(i + 1) == alias) print $i
      }' "${lists[@]}"; fi
    # Blank-line separated stanzas with Types:, URIs: and Suites: fields.
    if ((${#stanzas[@]})); then awk -v suite="$suite" -v alias="$alias" '
      BEGIN { RS = ""; FS = "\n" }
      {
        uri = ""; deb = 0; named = 0
        for (f = 1; f <= NF; f++) {
          if ($f ~ /^Types:/ && $f ~ /[ \t]deb([ \t]|$)/) deb = 1
          if ($f ~ /^URIs:/) { split($f, u, /[ \t]+/); uri = u[2] }
          if ($f ~ /^Suites:/) { n = split($f, s, /[ \t]+/); for (k = 2; k <= n; k++) if (s[k] == suite || s[k] == alias) named = 1 }
        }
        if (deb && named && uri != "") print uri
      }' "${stanzas[@]}"; fi
  } | head -n1
)
if [[ -z $mirror ]]; then
  own=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [[ -n $own && $suite != "$own" && $suite != "$own-security" && $alias != "$own" && $alias != "$own-security" ]] || exit 1
  [[ $suite == *-security ]] && own+=-security
  exec "$0" "$own"
fi
echo "$mirror"

# The first arguments of a play in one of the game's languages, sourced after
# session.sh with the script's own: BINARY [--language LANG]. Sets `binary`
# and `language` (en without --language, else en or a language of
# translations/havlo_LANG.ts) and shifts both off the script's arguments.
binary=$(realpath "$1")
shift
language=en
if [[ ${1:-} == --language ]]; then
  language=${2:-}
  [[ $language == en || -f $here/../../translations/havlo_$language.ts ]] ||
    { echo "the game does not speak '$language'" >&2; exit 2; }
  shift 2
fi

# bash completion for fontrel-cli. The commands and their options come from the program's own
# help, so they are always those of the installed version.

_fontrel_cli() {
  local program=${COMP_WORDS[0]} current=${COMP_WORDS[COMP_CWORD]}
  local previous=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()

  # The commands: the overview's lines "  name   SYNOPSIS".
  if [ "$COMP_CWORD" -eq 1 ]; then
    local commands
    commands=$("$program" help 2>/dev/null | sed -n 's/^  \([a-z][a-z]*\)  .*/\1/p')
    if [[ $current == -* ]]; then
      commands="-h --help --version"
    fi
    mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$current")
    return
  fi

  local command=${COMP_WORDS[1]} options
  if [ "$command" = help ]; then
    [ "$COMP_CWORD" -eq 2 ] &&
      mapfile -t COMPREPLY < <(compgen -W "$("$program" help 2>/dev/null |
        sed -n 's/^  \([a-z][a-z]*\)  .*/\1/p')" -- "$current")
    return
  fi
  # The command's options: its help's lines "  -h, --help" and "  --scale N   ...".
  options=$("$program" "$command" --help 2>/dev/null |
    sed -n 's/^  \(-h, \)\{0,1\}\(--[a-z][a-z-]*\)\( [A-Z][A-Z-]*\)\{0,1\}   .*/\2\3/p')
  # An option that takes a value (its help names one): the value is the user's to type.
  if grep -qx -- "$previous [A-Z-]*" <<<"$options"; then
    return
  fi
  if [[ $current == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$(cut -d' ' -f1 <<<"$options") -h" -- "$current")
    return
  fi
  mapfile -t COMPREPLY < <(compgen -f -- "$current")
  compopt -o filenames 2>/dev/null
}

complete -F _fontrel_cli fontrel-cli

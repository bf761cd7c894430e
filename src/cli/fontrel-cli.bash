# bash completion for fontrel-cli. The commands and their options come from the program's own
# help, so they are always those of the installed version.

_fontrel_cli() {
  local program=${COMP_WORDS[0]} current=${COMP_WORDS[COMP_CWORD]}
  local previous=${COMP_WORDS[COMP_CWORD - 1]} command=${COMP_WORDS[1]}
  COMPREPLY=()

  # The commands, first or after help: the overview's lines "  name   SYNOPSIS".
  if [ "$COMP_CWORD" -eq 1 ] || { [ "$command" = help ] && [ "$COMP_CWORD" -eq 2 ]; }; then
    local commands
    commands=$("$program" help 2>/dev/null | sed -n 's/^  \([a-z][a-z]*\)  .*/\1/p')
    if [ "$COMP_CWORD" -eq 1 ] && [[ $current == -* ]]; then
      commands="-h --help --version"
    fi
    mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$current")
    return
  fi
  if [ "$command" = help ]; then
    return
  fi
  local options
  # The command's options: its help's lines "  -h, --help", "  --scale N   ...",
  # "  --font FONT.bdf   ..." and "  --codes name|encoding   ...".
  options=$("$program" "$command" --help 2>/dev/null |
    sed -n 's/^  \(-h, \)\{0,1\}\(--[a-z][a-z-]*\)\( [A-Z][A-Z-]*\(\.[a-z]*\)\{0,1\}\| [a-z][a-z|]*\)\{0,1\}   .*/\2\3/p')
  # An option that takes a value (its help names one): the value is the user's to type, or one of
  # the words its help lists.
  if grep -qx -- "$previous [A-Z-]*" <<<"$options"; then
    return
  fi
  local choices
  choices=$(sed -n "s/^$previous \([a-z|]*\)$/\1/p" <<<"$options")
  if [ -n "$choices" ]; then
    mapfile -t COMPREPLY < <(compgen -W "${choices//|/ }" -- "$current")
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

#!/bin/sh
# Strips as Debian's own packages are stripped: no symbols, no compiler notes.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"

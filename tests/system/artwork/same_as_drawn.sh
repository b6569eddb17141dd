#!/usr/bin/env bash
# same_as_drawn.sh GENERATOR FOLDER: runs the artwork generator into a fresh folder and checks that FOLDER,
# the committed sources, holds exactly what it draws, byte for byte and file for file. A picture edited by
# hand, or a generator changed without being run, would otherwise ship artwork nobody can draw again.
set -euo pipefail
generator=$1
committed=${2%/}
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT

python3 "$generator" "$drawn"
if differences=$(diff -r -q "$committed" "$drawn"); then
    echo "$committed: what $generator draws"
    exit 0
fi
while read -r line; do
    case "$line" in
    Files\ *) file=${line#Files }
              echo "${file%% and *}: not what $generator draws" ;;
    Only\ in\ "$committed"*) where=${line#Only in }
              echo "${where%%: *}/${where#*: }: committed, but $generator does not draw it" ;;
    Only\ in\ *) where=${line#Only in "$drawn"}
              echo "$committed${where%%: *}/${where#*: }: drawn by $generator, but not committed" ;;
    esac
done <<< "$differences"
echo "Run $generator and commit what it writes. The differences:"
diff -r -u "$committed" "$drawn" | head -n 60
exit 1

#!/usr/bin/env bash
# Fails when docs/GLOSSARY.md falls behind the screens: a form of src/screens/forms.h that the glossary
# does not name, or a form or control the glossary names that no screen source holds any more (a
# renamed or removed control).
set -euo pipefail
root="$1"
glossary="$root/docs/GLOSSARY.md"
status=0
for form in $(sed -n 's/^class \([A-Za-z0-9_]*\);$/\1/p' "$root/src/screens/forms.h"); do
  if ! grep -q "\`$form\`" "$glossary"; then
    echo "the glossary does not name the form $form"
    status=1
  fi
done
# The names in the tables' first two columns: forms and controls, one or more a cell.
names=$(grep '^| ' "$glossary" | grep -v '^| Form' | awk -F'|' '{print $2 $3}' | grep -o '`[A-Za-z0-9_]*`' |
        tr -d '`' | sort -u)
for name in $names; do
  if ! grep -rqw -- "$name" "$root/src/screens"; then
    echo "the glossary names $name, which no screen holds"
    status=1
  fi
done
exit $status

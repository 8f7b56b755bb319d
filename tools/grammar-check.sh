#!/usr/bin/env bash
# Reads the French texts with Debian's French grammar checker (grammalecte-cli, installed by
# scripts/install-deps.sh) and prints what it finds, one line each: file, line, message, the
# words it underlines and its suggestions. A writer's aid, not part of the build: the checker
# can be wrong, so read each finding and mend what is a real fault.
#   tools/grammar-check.sh [FILE...]   default: every French list and the French interface table
# Typography (no-break spaces, apostrophes, "…", spaces before units) is left out, as the build applies it, and so is
# spelling, which the build checks with hunspell. Exits with 1 when something was found.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v grammalecte-cli >/dev/null || { echo "grammalecte-cli is missing: run scripts/install-deps.sh" >&2; exit 2; }
[ $# -gt 0 ] || set -- content/fr/*.txt texts/fr.txt

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
found=0
for file in "$@"; do
  # Comments, joke separators and the table's [key] lines become empty lines, so that each
  # remaining line is read as a paragraph of its own and keeps its line number.
  sed -e 's/^#.*//' -e 's/^%$//' -e 's/^\[[A-Za-z0-9_]*\]$//' "$file" > "$work/text.txt"
  grammalecte-cli -f "$work/text.txt" -j -ctx -off nbsp apos typo unit > "$work/result.json" 2>/dev/null
  count=$(python3 - "$file" "$work/result.json" <<'PY'
import json, sys
name, path = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
data = json.loads(text[text.index("{"):])
count = 0
for paragraph in data["data"]:
    for error in paragraph["lGrammarErrors"]:
        suggestions = ", ".join(error["aSuggestions"])
        print(f'{name}:{paragraph["iParagraph"]}: {error["sMessage"]} «{error["sUnderlined"]}»'
              + (f" → {suggestions}" if suggestions else ""), file=sys.stderr)
        count += 1
print(count)
PY
)
  found=$((found + count))
done
echo "Grammar check: $found findings in $# files." >&2
[ "$found" -eq 0 ]

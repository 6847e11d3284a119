#!/usr/bin/env bash
# Checks which library folder includes which. From the bottom up:
#   services/            the platform only
#   report/, document/   services/ (and not each other)
#   pmi/                 services/, report/, document/
#   module/              every library folder: start-up builds each folder's statics
#   resources/           services/ (the message ids its texts are keyed by)
# Every folder may include the platform (platform/, never platform/standin/)
# and itself. Prints each include that breaks the rule and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [services]="services"
  [report]="services report"
  [document]="services document"
  [pmi]="services report document pmi"
  [module]="services report document pmi module"
  [resources]="services resources"
)

status=0
for folder in services report document pmi module resources; do
  [[ -d $folder ]] || continue
  while IFS= read -r hit; do
    target=$(sed -E 's/^[^:]*:[0-9]+:[^"]*"([^"/]+)\/.*/\1/' <<<"$hit")
    [[ $target == platform && $hit != *'"platform/standin/'* ]] && continue
    [[ " ${allowed[$folder]} " == *" $target "* ]] && continue
    echo "$hit" >&2
    status=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"/]+/' "$folder" || true)
done
if ((status)); then
  echo "library folders include only the folders below them (scripts/check-layering.sh)" >&2
fi
exit "$status"

#!/usr/bin/env bash
# Checks the format, the lint and the direction of includes. Needs the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
need_packages "${LINT_PACKAGES[@]}"

sources() { git ls-files --cached --others --exclude-standard "$@"; }

# The folder may include only from the folders that the pattern names.
only_includes() {
  if grep -rn '#include "' "$1" | grep -vE "#include \"($2)/"; then
    echo "$1 may include only from: $2"
    exit 1
  fi
}

only_includes engine 'engine'
only_includes host 'engine|host'
only_includes shell 'engine|shell'
for game in games/*/; do only_includes "$game" "engine|shell|games/drag|${game%/}"; done

sources '*.h' '*.cpp' | xargs clang-format --dry-run --Werror
sources '*.cpp' | xargs -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet 2>&1 |
  { grep -v 'warnings generated' || true; }
echo "Format and lint are clean."

#!/usr/bin/env bash
# Builds everything and runs the tests, without a display or a sound card.
# `./test.sh sanitize` does the same under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
preset=${1:-release}

need_packages "${BUILD_PACKAGES[@]}"
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"

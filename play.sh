#!/usr/bin/env bash
# Builds the game and runs it. Any arguments are settings for CMake (see cmake/Settings.cmake).
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

need_packages "${BUILD_PACKAGES[@]}"
cmake --preset release --log-level=WARNING -DPLAYROOM_ADVERT_STAND_IN=OFF "$@"
cmake --build --preset release --target playroom
exec build/release/playroom

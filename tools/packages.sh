# shellcheck shell=bash
# The Debian packages that the scripts need, and how they get them. Sourced, not run.

BUILD_PACKAGES=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libwebp-dev
  librsvg2-dev libvorbis-dev fontconfig fonts-sil-andika
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
)
WINDOW_PACKAGES=(xvfb xauth xdotool imagemagick)
LINT_PACKAGES=(git clang-format clang-tidy)

# Installs those of the named packages that are missing.
need_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Make sure that you have your system's versions of: $*"
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

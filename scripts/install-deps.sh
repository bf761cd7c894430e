#!/usr/bin/env bash
# Installs what building, running and testing Fontrel needs on Debian 12. Quick when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev fonts-ipafont-gothic
  libpng-dev
  xfonts-shinonome xfonts-efont-unicode pcf2bdf locales
  xvfb xdotool x11-utils imagemagick
  clang libclang-rt-14-dev valgrind clang-format
  gcc-avr avr-libc binutils-avr simavr libsimavr-dev libelf-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

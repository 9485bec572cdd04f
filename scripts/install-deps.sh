#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run both programs.
# Idempotent: it asks dpkg what is missing and only then touches apt.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-image-formats-plugins
  libgl-dev
  libproj-dev proj-data
  libshp-dev
  libzip-dev zipcmp zipmerge ziptool
  libpugixml-dev
  libpolyclipping-dev
  libdxflib-dev
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  tzdata locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

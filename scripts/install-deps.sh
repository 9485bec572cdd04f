#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run both programs.
# Idempotent: it asks dpkg what is missing and only then touches apt.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins
  qt6-translations-l10n
  libgl-dev
  libproj-dev proj-data
  libshp-dev
  libzip-dev zipcmp zipmerge ziptool
  libpugixml-dev
  libpolyclipping-dev
  libdxflib-dev
  libeigen3-dev
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  poppler-utils libreoffice-writer-nogui
  python3-ezdxf
  tzdata locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale, so that the tests can show that numbers in files
# and texts keep the C conventions whatever the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

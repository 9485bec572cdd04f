#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run both programs.
# Idempotent: it asks dpkg what is missing and only then touches apt, and
# it never removes a package the machine has (apt refuses any removal).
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
  fonts-noto-cjk
  poppler-utils
  python3-ezdxf
  tzdata locales
  clang libclang-rt-14-dev
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for p in "${packages[@]}"; do
  if ! installed "$p"; then
    missing+=("$p")
  fi
done
# The documents are converted by LibreOffice Writer: a full Writer serves
# as well as the one without a user interface, which conflicts with it.
if ! installed libreoffice-writer && ! installed libreoffice-writer-nogui; then
  missing+=(libreoffice-writer-nogui)
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}"
fi

# A comma-decimal locale, so that the tests can show that numbers in files
# and texts keep the C conventions whatever the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Zorbel-Vendrak needs.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi

PACKAGES=(
  build-essential clang cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev qt6-svg-dev
  qt6-pdf-dev qt6-translations-l10n qt6-l10n-tools libqt6sql6-sqlite
  libsqlite3-dev sqlite3
  libcurl4-openssl-dev libssl-dev libxml2-dev libxml2-utils
  libktoblzcheck1-dev ktoblzcheck
  mdbtools-dev mdbtools libshp-dev pxlib-dev libxlsxwriter-dev
  libreoffice-calc-nogui libreoffice-base-drivers gnumeric python3-dbf
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation fonts-liberation2 fonts-crosextra-caladea fonts-dejavu-core
  xvfb xauth poppler-utils python3-aiosmtpd python3-stdnum openssl unzip
  libreoffice-writer-nogui pandoc
  adwaita-icon-theme imagemagick openbox
  libgl-dev libxkbcommon-dev
)

# Skip the package lists when everything is already there.
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

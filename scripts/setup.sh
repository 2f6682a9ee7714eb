#!/usr/bin/env bash
# Installs what the build, the tests, the fuzz harnesses and the program need (Debian 12, as root).
set -euo pipefail
PACKAGES=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libgl1-mesa-dev
          libfontconfig-dev libzip-dev zip fonts-noto-cjk fonts-liberation2 libbenchmark-dev
          clang libclang-rt-14-dev
          xvfb xauth imagemagick poppler-utils desktop-file-utils
          libcups2-dev cups-daemon cups-client cups-filters)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs what the build, the tests, the fuzz harnesses and the program need (Debian 12, as root).
# Packages are named as dpkg lists them once installed, so a machine that has
# everything runs no package manager at all.
set -euo pipefail
PACKAGES=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl1-mesa-dev
          libfontconfig-dev libfreetype-dev libzip-dev zip fonts-noto-cjk fonts-liberation2 fonts-urw-base35 libbenchmark-dev
          clang libclang-rt-14-dev
          xvfb xauth imagemagick poppler-utils desktop-file-utils
          libcups2-dev cups-daemon cups-client cups-filters)
missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(missing_of "${PACKAGES[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  # Another installation running on the machine holds apt's locks: wait for it
  # a few minutes rather than fail at once.
  WAIT=(-o DPkg::Lock::Timeout=600 -o Acquire::Retries=3)
  # The package lists have a lock of their own, which DPkg::Lock::Timeout does not cover:
  # while another package manager holds it, apt-get update fails at once. Try again for
  # up to ten minutes.
  waited=0
  until out=$(LC_ALL=C $SUDO apt-get "${WAIT[@]}" update -qq 2>&1); do
    if ! grep -q "Could not get lock" <<<"$out" || [ "$waited" -ge 600 ]; then
      echo "$out" >&2
      exit 1
    fi
    sleep 5
    waited=$((waited + 5))
  done
  [ -z "$out" ] || echo "$out"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${WAIT[@]}" install -y -qq --no-install-recommends "${missing[@]}"
  # A name apt resolves to another package would send every run back here.
  mapfile -t still < <(missing_of "${missing[@]}")
  if [ ${#still[@]} -gt 0 ]; then
    echo "setup: installed, but dpkg does not list these names: ${still[*]}" >&2
    exit 1
  fi
fi

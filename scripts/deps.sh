#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kestrum need,
# those that are missing only.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git lld
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libqt6opengl6-dev
  libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc tdsodbc unixodbc
  libgl-dev libgl1-mesa-dri libglx-mesa0
  libsodium-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-lmodern qt6-translations-l10n
)
if [ "${1:-}" = "--test" ]; then
  packages+=(postgresql clang libclang-rt-14-dev clang-format-14 xvfb xauth x11-utils unzip python3)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

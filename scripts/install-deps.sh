#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent: it asks apt only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libwxgtk-webview3.2-dev libgtk-3-dev libwebkit2gtk-4.0-dev
  liblua5.1-0-dev
  libglib2.0-dev
  libzip-dev libcurl4-openssl-dev
  libgraphicsmagick++1-dev
  libhunspell-dev hunspell-en-us
  libpugixml-dev libxml2-dev
  gcc-mingw-w64-i686 binutils-mingw-w64-i686 icoutils
  libfontconfig-dev libfreetype-dev fonts-dejavu-core
  lzma-alone xz-utils liblzma-dev osslsigncode openssl
  xvfb xauth xdg-utils libx11-dev
  python3 python3-pyatspi at-spi2-core dbus-daemon dbus-bin xdotool x11-utils openbox imagemagick
  clang libclang-rt-14-dev clang-format-14
)
# node-pkware runs on node; a machine that already has node and npm keeps its own.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The outside implode decoder the tests cross-check with, pinned by tools/npm/package-lock.json.
here=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -d "$here/tools/npm/node_modules/node-pkware" ]; then
  npm ci --prefix "$here/tools/npm" --no-audit --no-fund --loglevel=error
fi

#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing.
# As root it runs apt-get; otherwise it prints the exact command and stops.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
  libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev openssl libcli11-dev
  libzip-dev libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libjpeg62-turbo-dev libcpp-httplib-dev
  libepoxy-dev
  libegl-dev
  libegl-mesa0
  libgl1-mesa-dri
  libsdl2-dev
  xvfb
  xdotool
  x11-utils
  libsndfile1-dev
  libfreetype-dev
  libharfbuzz-dev
  libfontconfig-dev
  fonts-dejavu-core
  fonts-noto-cjk
  fonts-noto-color-emoji
  fonts-opendyslexic
  libdbus-1-dev dbus
  libbullet-dev
  libbox2d-dev
  libpolyclipping-dev
  libavformat-dev
  libavcodec-dev
  libswscale-dev
  libavutil-dev
  librecast-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js and npm for the loopback object store of the tests: any installation that gives both
# commands will do (Debian's packages, or a Node.js build that brings its own npm).
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"

#!/bin/sh
# Installs what building, running and testing the program need on Debian:
# the compiler, CMake, Qt 6, the fonts the pages are drawn in, the X server,
# window manager and tools of the window-manager tests, the system-call
# tracer that shows the program reads none of its content from disk, and
# NASA's map of the Earth that the content generator draws the globe from.
set -eu

packages="
  g++ cpp cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  fontconfig fonts-liberation2 fonts-dejavu-core fonts-comic-neue fonts-urw-base35 fonts-gfs-theokritos
  xvfb xauth openbox x11-utils xdotool wmctrl strace
  binutils binutils-mingw-w64-x86-64
  xplanet-images
"

missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run=""
else
  run="sudo"
fi
echo "Installing:$missing"
$run apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $run apt-get install -y -qq --no-install-recommends $missing

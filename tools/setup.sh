#!/usr/bin/env bash
# Installs the Debian packages the program needs (only those missing), then
# configures and builds the program in build/ (the program folder is
# build/bin); with --tests, it builds the test programs instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(cmake g++ ninja-build pkg-config qt6-base-dev libqt6sql6-sqlite
          libxlsxwriter-dev zlib1g-dev fonts-wqy-microhei fonts-arphic-uming qt6-translations-l10n
          xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$root/build" -G Ninja
case "${1:-}" in
  "") cmake --build "$root/build" --target qvnr_dlt ;;   # the program and its folder
  --tests) cmake --build "$root/build" --target tests ;;  # every test program
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

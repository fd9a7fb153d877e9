#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its tools need.
# Only what is missing is installed, so a second run costs a few dpkg queries.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libjpeg-dev libdxflib-dev nlohmann-json3-dev
  python3-ezdxf python3-matplotlib
  libgtest-dev libgmock-dev libbenchmark-dev
  clang
  qt6-base-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgl-dev libxcb1-dev
  libfontconfig-dev
  fonts-liberation2
  xvfb xauth openbox xdotool poppler-utils
  dpkg-dev desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
  cups cups-client libcups2-dev x11-apps x11-utils netpbm librsvg2-bin
)

missing=()
if command -v dpkg-query >/dev/null 2>&1; then
  for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
  done
else
  missing=("${packages[@]}")
fi

[[ ${#missing[@]} -eq 0 ]] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "This system has no apt-get. Install these packages (Debian 12 names) and run again:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null 2>&1 || { echo "Run as root or install sudo: missing ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

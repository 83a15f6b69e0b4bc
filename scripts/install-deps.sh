#!/usr/bin/env bash
# Installs the Debian packages that Tavik builds and tests with. Safe to run again.
set -euo pipefail
packages=(
  g++ cmake ninja-build ccache mold clang-format clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev libzstd-dev
  nlohmann-json3-dev libcli11-dev libfmt-dev libboost-context1.81-dev libboost1.81-dev libspdlog-dev libtomlplusplus-dev
  python3-websockets
  ghdl-common
  libasmjit-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

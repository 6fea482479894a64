#!/usr/bin/env bash
# Installs what is missing, builds Voltrix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
voltrix_install_packages

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTRIX_WERROR=OFF
cmake --build build -j"$(nproc)" --target voltrix voltrix-calc

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Voltrix is built, but there is no display to show it on; run it on a virtual one: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
exec build/bin/voltrix

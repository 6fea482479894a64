#!/usr/bin/env bash
# Installs what is missing, builds Voltrix for installation and makes its Debian package,
# build-package/voltrix_<version>_<architecture>.deb; install it with
#   apt-get install ./build-package/voltrix_*.deb
#
#   bash scripts/package.sh [BUILD_DIR]
# Given the folder of a build already made (as the tests make one), it packs that build instead
# of making a release build of its own; the package lands in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
voltrix_install_packages

build=${1:-build-package}
if [ $# -eq 0 ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVOLTRIX_WERROR=OFF -DBUILD_TESTING=OFF \
        -DVOLTRIX_BENCHMARKS=OFF
fi
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/voltrix_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/voltrix_*.deb

#!/usr/bin/env bash
# Installs what is missing, builds Voltrix for installation and makes its Debian package,
# build-package/voltrix_<version>_<architecture>.deb; install it with
#   apt-get install ./build-package/voltrix_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
voltrix_install_packages

cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DVOLTRIX_WERROR=OFF -DBUILD_TESTING=OFF \
      -DVOLTRIX_BENCHMARKS=OFF
cmake --build build-package -j"$(nproc)"
rm -f build-package/voltrix_*.deb
(cd build-package && cpack -G DEB)
ls build-package/voltrix_*.deb

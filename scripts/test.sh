#!/usr/bin/env bash
# Installs what is missing, builds Voltrix with warnings as errors, runs every test, runs them
# all once more under AddressSanitizer and UndefinedBehaviorSanitizer (the windows offscreen),
# and fuzzes the project-file path for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
voltrix_install_packages

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTRIX_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVOLTRIX_WERROR=ON -DVOLTRIX_SANITIZE=ON \
      -DVOLTRIX_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

bash scripts/fuzz.sh 60

# The Debian package of the build tested above, installed into this machine and removed again.
bash scripts/package.sh build
bash tests/install/package-test.sh build/voltrix_*.deb build/tests/install_InstalledProgramTest .
echo "All tests passed."

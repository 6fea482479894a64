#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes the project-file path for a bounded time
# (default 60 seconds). A crash, a sanitizer report or a failed round trip ends it non-zero
# and leaves the input as build-fuzz/crash-*.
#   bash scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

CXX=clang++ CC=clang cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTRIX_WERROR=ON \
      -DVOLTRIX_FUZZ=ON -DVOLTRIX_WINDOWS=OFF -DVOLTRIX_BENCHMARKS=OFF -DBUILD_TESTING=OFF
cmake --build build-fuzz -j"$(nproc)" --target voltrix_fuzz_project_file

# New inputs go to the build folder's corpus; the seeds (real project files) stay as they are.
mkdir -p build-fuzz/corpus/project-file
build-fuzz/fuzz/voltrix_fuzz_project_file build-fuzz/corpus/project-file \
    fuzz/corpus/project-file tests/files/fixtures tests/cli/fixtures \
    -dict=fuzz/project-file.dict -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -artifact_prefix=build-fuzz/ -print_final_stats=1

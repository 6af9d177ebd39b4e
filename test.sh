#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test in the release and the sanitize build.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages game test
tools/format --check

for preset in release sanitize; do
    cmake --preset "$preset" -DPERKWELL_TESTS=ON --log-level=WARNING
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

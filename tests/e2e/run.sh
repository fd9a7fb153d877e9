#!/usr/bin/env bash
# The end-to-end stage: the Release program of ./run.sh walked on a private X server with
# its sheets printed through a private print server. Needs root for the print server.
# Screenshots and the printed jobs land in build/e2e/. Then the command line's files on a
# disk that fills up.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target hob-calculator
tools/cups.sh tests/e2e/walk.sh build/release/app/hob-calculator build/e2e
tests/e2e/full-disk.sh build/release/app/hob-calculator

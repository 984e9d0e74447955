#!/usr/bin/env bash
# Installs, builds and runs every test (on the offscreen platform; no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Two tests per core: most of a test's time is spent waiting on sockets and timers, not on the processor.
ctest --test-dir build --output-on-failure -j"$(( $(nproc) * 2 ))" --timeout 600

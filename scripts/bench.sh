#!/usr/bin/env bash
# Builds and runs every benchmark and prints their figures, one table per benchmark (medians of several runs;
# steps go to standard error). Options: --quick for fewer runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
runs=7; merges=40; polls=(2000 10000); rounds=5
if [[ "${1:-}" == "--quick" ]]; then runs=3; merges=20; polls=(2000); rounds=2; fi

echo "## Start: the app with a stored session against a bare Qt Quick window (first frame; home shell with its first tab drawn)"
build/bench/app/bench_start "$runs" 2>/dev/null
echo
echo "## Chat room of 10 000 messages"
build/bench/chat/bench_chat 10000 "$merges" 2>/dev/null
echo
echo "## Local hub: held event long-polls woken at once"
first=1
for n in "${polls[@]}"; do
  if [[ $first == 1 ]]; then
    build/bench/hub/bench-hub-udalosti --n "$n" --kola "$rounds" 2>/dev/null
    first=0
  else
    build/bench/hub/bench-hub-udalosti --n "$n" --kola "$rounds" --bez-hlavicky 2>/dev/null
  fi
done
echo
echo "## At rest under Xvfb: CPU of the app on every tab (share of one core over 8 s), memory after every tab"
bash scripts/bench_klid.sh

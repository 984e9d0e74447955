#!/usr/bin/env bash
# Builds the chat record fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs it
# for a bounded time on the recorded replies as its seed corpus. Not part of the test suite.
#   bench/chat/fuzz.sh [seconds=60] [out dir=/tmp/korvale-fuzz-chat]
set -euo pipefail
cd "$(dirname "$0")/../.."
SEKUND=${1:-60}
VEN=${2:-/tmp/korvale-fuzz-chat}
mkdir -p "$VEN/korpus" "$VEN/nalezy"
cp tests/data/chat/*.json "$VEN/korpus/"

QT_CFLAGS=$(pkg-config --cflags Qt6Core Qt6Qml)
QT_LIBS=$(pkg-config --libs Qt6Core Qt6Qml)
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Iapp $QT_CFLAGS \
  bench/chat/fuzz_zaznamy.cpp bench/chat/fuzz_slova.cpp app/chat/chat_zaznamy.cpp app/core/json_cteni.cpp \
  $QT_LIBS -o "$VEN/fuzz_zaznamy"

"$VEN/fuzz_zaznamy" -max_total_time="$SEKUND" -max_len=4096 -artifact_prefix="$VEN/nalezy/" \
  -print_final_stats=1 "$VEN/korpus"
echo "corpus: $(ls "$VEN/korpus" | wc -l) inputs; findings: $(ls "$VEN/nalezy" | wc -l) in $VEN/nalezy"

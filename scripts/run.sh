#!/usr/bin/env bash
# Builds the app and the local hub, starts the hub with its demo community unless one already answers on
# 127.0.0.1:47800, and runs the app against it. Extra arguments go to the app (see: korvale --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
PORT=47800
HUB_BIN=$(find build -type f -name korvale-hub -perm -u+x 2>/dev/null | head -n 1 || true)
if [ -n "$HUB_BIN" ] && ! (exec 3<>/dev/tcp/127.0.0.1/$PORT) 2>/dev/null; then
  # The logs, the store and the mail hold sign-in material: they live in a folder only this user can read.
  KV_DIR="${XDG_STATE_HOME:-$HOME/.local/state}/korvale"
  mkdir -p "$KV_DIR"
  chmod 700 "$KV_DIR"
  touch "$KV_DIR/hub.log" "$KV_DIR/janus.log"
  chmod 600 "$KV_DIR/hub.log" "$KV_DIR/janus.log"
  # The demo is seeded only into an empty store. Voice: our own Janus (signalling and admin API on 127.0.0.1,
  # a fresh admin secret each run) when installed.
  HLAS=()
  JANUS_PID=""
  if command -v janus >/dev/null && ! (exec 3<>/dev/tcp/127.0.0.1/8188) 2>/dev/null; then
    JANUS_DIR=$(mktemp -d /tmp/korvale-janus.XXXXXX)
    head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n' > "$JANUS_DIR/secret"
    chmod 600 "$JANUS_DIR/secret"
    hub/janus/start-janus.sh "$JANUS_DIR/conf" 8188 7088 "$JANUS_DIR/secret" > "$KV_DIR/janus.log" 2>&1 &
    JANUS_PID=$!
    HLAS=(--janus-ws ws://127.0.0.1:8188/ --janus-admin http://127.0.0.1:7088/admin --janus-secret-file "$JANUS_DIR/secret")
    echo "Janus for voice (log: $KV_DIR/janus.log)"
  fi
  # The ready sign-in link goes to this terminal only (fd 3); everything else the hub says goes to its log.
  exec 3>&1
  "$HUB_BIN" --port "$PORT" --seed demo --db "$KV_DIR/hub.sqlite" --mail-dir "$KV_DIR/mail" "${HLAS[@]}" \
    > >(while IFS= read -r l; do case $l in *kv://*) printf '  %s\n' "$l" >&3 ;; *) printf '%s\n' "$l" ;; esac; done \
      > "$KV_DIR/hub.log") 2>&1 &
  HUB_PID=$!
  trap 'kill $HUB_PID ${JANUS_PID:-} 2>/dev/null || true' EXIT
  for _ in $(seq 1 50); do (exec 3<>/dev/tcp/127.0.0.1/$PORT) 2>/dev/null && break; sleep 0.1; done
  echo "Local hub on http://127.0.0.1:$PORT (log: $KV_DIR/hub.log; store: $KV_DIR/hub.sqlite; e-mails with sign-in codes: $KV_DIR/mail/)"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running under xvfb-run." >&2
  exec xvfb-run -a build/bin/korvale "$@"
fi
build/bin/korvale "$@"

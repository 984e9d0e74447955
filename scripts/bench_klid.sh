#!/usr/bin/env bash
# The app at rest: CPU of the app process over 10 s on its first screen after signing in, under a real X
# display (Xvfb: the software renderer draws every frame, as on a machine without a GPU), with motion on and
# off, at a phone and a desktop size. Prints one table; the figure is the share of one core (100 % = a core).
# Run by bench.sh after the build; needs Xvfb and the built app and local hub.
set -euo pipefail
cd "$(dirname "$0")/.."
APP=build/bin/korvale
HUB=$(find build -type f -name korvale-hub -perm -u+x 2>/dev/null | head -n 1)
TICK=$(getconf CLK_TCK)
PORT=47930
DISPLEJ=:93

mereni() { # width height motion(on|off) -> percent of a core
  local w=$1 h=$2 pohyb=$3 dir app hub xv t1 t2 odkaz
  dir=$(mktemp -d /tmp/korvale-klid.XXXXXX)
  chmod 700 "$dir"
  mkdir -m 700 "$dir/profil"
  # A language is chosen and the welcome seen: the app opens straight on the home shell's first tab.
  printf '[General]\njazyk=en\nuvitani_ukazano=true\n' > "$dir/profil/korvale.ini"
  "$HUB" --port "$PORT" --seed demo --db "$dir/hub.sqlite" --mail-dir "$dir/mail" > "$dir/hub.log" 2>&1 &
  hub=$!
  for _ in $(seq 1 50); do (exec 3<>/dev/tcp/127.0.0.1/$PORT) 2>/dev/null && break; sleep 0.1; done
  odkaz=$(grep -o 'kv://prihlaseno?t=[0-9a-f]*' "$dir/hub.log" | head -n 1)
  Xvfb "$DISPLEJ" -screen 0 "${w}x${h}x24" -nolisten tcp > /dev/null 2>&1 &
  xv=$!
  sleep 1
  local prostredi=(DISPLAY="$DISPLEJ" QT_QPA_PLATFORM=xcb)
  [[ $pohyb == off ]] && prostredi+=(KORVALE_REDUCED_MOTION=1)
  env "${prostredi[@]}" "$APP" --profile "$dir/profil" --hub "http://127.0.0.1:$PORT/hub" \
    --api-root "http://127.0.0.1:$PORT" --site "http://127.0.0.1:$PORT" --island "http://127.0.0.1:$PORT/ostrov/" \
    "$odkaz" > "$dir/app.log" 2>&1 &
  app=$!
  sleep 12 # signed in, first tab loaded and settled
  t1=$(awk '{print $14+$15}' "/proc/$app/stat")
  sleep 10
  t2=$(awk '{print $14+$15}' "/proc/$app/stat")
  kill "$app" "$hub" "$xv" 2>/dev/null || true
  wait "$app" "$hub" "$xv" 2>/dev/null || true
  rm -rf "$dir"
  awk -v d=$((t2 - t1)) -v t="$TICK" 'BEGIN { printf "%.1f", 100 * d / (10 * t) }'
}

echo "| size | motion on | motion off |"
echo "|---|---|---|"
for velikost in 420x800 1280x800 1920x1080; do
  w=${velikost%x*}; h=${velikost#*x}
  echo "| $velikost | $(mereni "$w" "$h" on) % | $(mereni "$w" "$h" off) % |"
done

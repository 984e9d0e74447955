#!/usr/bin/env bash
# The app at rest under a real X display (Xvfb: the software renderer draws every frame, as on a machine
# without a GPU). One app per size and motion setting signs in against the local hub and visits every tab
# (Ctrl+1 … Ctrl+8; the narrow bar has seven), then sits still: the CPU of the app process over 8 s on each tab,
# as a share of one core (100 % = a core). After the walk, the resident memory of the app beside a bare Qt Quick
# window's on the same display. Prints two tables. Run by bench.sh after the build; needs Xvfb and xdotool
# (installed here when missing), the built app, the bare window and the local hub.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v xdotool > /dev/null || ! command -v Xvfb > /dev/null; then
  echo "installing Xvfb and xdotool for the at-rest figures" >&2
  SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO=sudo
  $SUDO apt-get install -y -qq xvfb xdotool > /dev/null
fi
APP=build/bin/korvale
HUB=$(find build -type f -name korvale-hub -perm -u+x 2>/dev/null | head -n 1)
HOLE=build/bench/app/bench_hole_okno
TICK=$(getconf CLK_TCK)
PORT=47930
DISPLEJ=:93
NAZVY=(arena office play live friends rewards world chat)
USADIT=6 # s on a tab before measuring: its data loaded, its entry transitions over
MERIT=8 # s measured

rss() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }
tiky() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One app at a size with motion on or off: prints "tab percent" lines, then "rss MiB" after the walk, then
# "bare MiB" for the bare window on the same display.
prochazka() {
  local w=$1 h=$2 pohyb=$3 dir app hub xv odkaz taby t1 t2 okno hole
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
  sleep 10 # signed in, first tab loaded
  # The window fills the display (no window manager places it), and the pointer rests outside the content.
  okno=$(DISPLAY="$DISPLEJ" xdotool search --pid "$app" 2>/dev/null | tail -n 1 || true)
  if [[ -n $okno ]]; then
    DISPLAY="$DISPLEJ" xdotool windowmove "$okno" 0 0 windowsize "$okno" "$w" "$h" mousemove "$((w - 2))" 2
  fi
  taby=8; (( w < 900 )) && taby=7
  for ((i = 0; i < taby; i++)); do
    # Escape closes what a tab may show over itself on a first visit (the office's news), which would hold the
    # keyboard.
    if [[ -n $okno ]]; then
      DISPLAY="$DISPLEJ" xdotool windowfocus "$okno" key "ctrl+$((i + 1))"
      sleep $((USADIT - 2))
      DISPLAY="$DISPLEJ" xdotool windowfocus "$okno" key Escape
      sleep 2
    else
      sleep "$USADIT"
    fi
    t1=$(tiky "$app"); sleep "$MERIT"; t2=$(tiky "$app")
    awk -v n="${NAZVY[$i]}" -v d=$((t2 - t1)) -v t="$TICK" -v s="$MERIT" 'BEGIN { printf "%s %.1f\n", n, 100 * d / (s * t) }'
  done
  echo "rss $(rss "$app")"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  DISPLAY="$DISPLEJ" QT_QPA_PLATFORM=xcb "$HOLE" "http://127.0.0.1:$PORT/snimek" > /dev/null 2>&1 &
  hole=$!
  sleep 3
  # The same size as the app's window: what a window of that size costs is not the app's own.
  okno=$(DISPLAY="$DISPLEJ" xdotool search --pid "$hole" 2>/dev/null | tail -n 1 || true)
  [[ -n $okno ]] && DISPLAY="$DISPLEJ" xdotool windowmove "$okno" 0 0 windowsize "$okno" "$w" "$h"
  sleep 2
  echo "bare $(rss "$hole")"
  kill "$hole" "$hub" "$xv" 2>/dev/null || true
  wait "$hole" "$hub" "$xv" 2>/dev/null || true
  rm -rf "$dir"
}

declare -A cpu
declare -A pamet
for velikost in 420x800 1280x800; do
  w=${velikost%x*}; h=${velikost#*x}
  for pohyb in on off; do
    echo "at rest: $velikost, motion $pohyb" >&2
    while read -r klic hodnota; do
      case $klic in
        rss | bare) pamet[$velikost,$pohyb,$klic]=$hodnota ;;
        *) cpu[$velikost,$pohyb,$klic]=$hodnota ;;
      esac
    done < <(prochazka "$w" "$h" "$pohyb")
  done
done

echo "| tab | phone 420×800, motion on | motion off | desktop 1280×800, motion on | motion off |"
echo "|---|---|---|---|---|"
for n in "${NAZVY[@]}"; do
  radek="| $n |"
  for velikost in 420x800 1280x800; do
    for pohyb in on off; do
      v=${cpu[$velikost,$pohyb,$n]:-}
      if [[ -n $v ]]; then radek+=" $v % |"; else radek+=" — |"; fi
    done
  done
  echo "$radek"
done
echo
echo "| after every tab, motion on | resident MiB: app / bare window | ratio |"
echo "|---|---|---|"
for velikost in 420x800 1280x800; do
  a=${pamet[$velikost,on,rss]:-0}; b=${pamet[$velikost,on,bare]:-0}
  awk -v v="$velikost" -v a="$a" -v b="$b" 'BEGIN { printf "| %s | %s / %s | %.2f× |\n", v, a, b, (b > 0 ? a / b : 0) }'
done

#!/usr/bin/env bash
# Writes Korvale's Janus configuration into DIR and runs Janus in the foreground with it.
#   start-janus.sh DIR WS_PORT ADMIN_PORT SECRET_FILE [ICE_LIST]
# SECRET_FILE holds the admin secret (also the rooms' admin key); ICE_LIST names the interfaces or addresses
# media may use (empty = every interface that is not loopback).
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 DIR WS_PORT ADMIN_PORT SECRET_FILE [ICE_LIST]" >&2; exit 2; }
DIR=$1 WS_PORT=$2 ADMIN_PORT=$3 SECRET_FILE=$4 ICE=${5:-}
HERE=$(cd "$(dirname "$0")" && pwd)
JANUS=$(command -v janus || true)
[ -n "$JANUS" ] || { echo "janus is not installed" >&2; exit 3; }
LIBDIR=""
for d in /usr/lib/*/janus /usr/lib/janus /usr/local/lib/janus; do
  [ -d "$d/plugins" ] && { LIBDIR=$d; break; }
done
[ -n "$LIBDIR" ] || { echo "janus plugins not found" >&2; exit 3; }
SECRET=$(tr -d '\n' < "$SECRET_FILE")
case "$SECRET" in *[!A-Za-z0-9_-]*|"") echo "the admin secret must be letters, digits, - or _" >&2; exit 2;; esac
mkdir -p "$DIR"
chmod 700 "$DIR"
for f in "$HERE"/*.jcfg.in; do
  out="$DIR/$(basename "${f%.in}")"
  sed -e "s|@DIR@|$DIR|g" -e "s|@LIBDIR@|$LIBDIR|g" -e "s|@SECRET@|$SECRET|g" -e "s|@WS_PORT@|$WS_PORT|g" \
      -e "s|@ADMIN_PORT@|$ADMIN_PORT|g" -e "s|@ICE@|$ICE|g" "$f" > "$out"
  chmod 600 "$out"
done
exec "$JANUS" --configs-folder="$DIR" --config="$DIR/janus.jcfg" --disable-colors

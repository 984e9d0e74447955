#!/usr/bin/env bash
# Makes korvale the handler of kv:// links for the current user: installs host/korvale.desktop into
# ~/.local/share/applications (or $XDG_DATA_HOME/applications) with Exec pointing at the built program, then
# registers it with xdg-mime and refreshes the desktop database where those tools exist.
#   bash scripts/install-desktop.sh [path to korvale]
# A given path is taken from where the script is run; without one it is build/bin/korvale in the repository.
set -euo pipefail
REPO=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)

PROGRAM=${1:-$REPO/build/bin/korvale}
if [ ! -x "$PROGRAM" ]; then
  echo "No program at $PROGRAM: build it first (bash scripts/build.sh) or give its path." >&2
  exit 1
fi
PROGRAM=$(realpath -- "$PROGRAM")
cd "$REPO"

# Exec quoting of the desktop entry format: inside double quotes escape " ` $ and \ with a backslash, then
# double every backslash (string escaping), and write a literal % as %%.
quoted=$PROGRAM
quoted=${quoted//\\/\\\\}
quoted=${quoted//\"/\\\"}
quoted=${quoted//\`/\\\`}
quoted=${quoted//\$/\\\$}
quoted=${quoted//\\/\\\\}
quoted=${quoted//%/%%}

APPS=${XDG_DATA_HOME:-$HOME/.local/share}/applications
mkdir -p "$APPS"
TARGET=$APPS/korvale.desktop
while IFS= read -r line || [ -n "$line" ]; do
  case $line in
    Exec=*) printf 'Exec="%s" %%u\n' "$quoted" ;;
    *) printf '%s\n' "$line" ;;
  esac
done < host/korvale.desktop > "$TARGET"

if command -v xdg-mime >/dev/null 2>&1; then
  xdg-mime default korvale.desktop x-scheme-handler/kv || echo "xdg-mime could not set the kv handler." >&2
fi
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$APPS" || true
fi
echo "Installed $TARGET: kv:// links now open $PROGRAM"

#!/usr/bin/env bash
# Makes the Debian packages korvale_<version>_amd64.deb (the program, its modules, desktop entry, icons, software
# centre entry, manual page) and korvale-hub_<version>_amd64.deb (the local hub, its manual page and an example
# user unit) in dist/, then checks them: lintian (no errors), desktop-file-validate, appstreamcli validate.
#   bash scripts/package.sh
# Dependencies come from the shared libraries the binaries link (dpkg-shlibdeps) plus what the program loads at
# run time by name (QML modules, Qt plugins, GStreamer elements), listed below.
set -euo pipefail
cd "$(dirname "$0")/.."
REPO=$(pwd)

bash scripts/install-deps.sh
TOOLS=(dpkg-dev lintian appstream help2man librsvg2-bin desktop-file-utils file)
missing=()
for p in "${TOOLS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null
  apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi

# The build the tests use: the program and the hub are the same binaries, stripped on install.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target korvale korvale_zvuk korvale_hlas korvale-hub -- -j"$(nproc)"
VERSION=$(sed -n 's/^project(Korvale VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
ARCH=$(dpkg --print-architecture)
MAINTAINER="Korvale developers <dev@korvale.example>"
DATE=$(date -R -u -d "@$(git log -1 --format=%ct 2>/dev/null || date +%s)")

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p dist

# doc/<package>: copyright and a Debian changelog, as every package carries them.
docs() { # package, root
  local d="$2/usr/share/doc/$1"
  install -d -m 755 "$d"
  install -m 644 scripts/package/copyright "$d/copyright"
  printf '%s (%s) unstable; urgency=medium\n\n  * Release %s.\n\n -- %s  %s\n' \
    "$1" "$VERSION" "$VERSION" "$MAINTAINER" "$DATE" | gzip -9n > "$d/changelog.gz"
  chmod 644 "$d/changelog.gz"
}

# A manual page from the program's --help.
manual() { # program, name, description, output
  install -d -m 755 "$(dirname "$4")"
  QT_QPA_PLATFORM=offscreen help2man --no-info --no-discard-stderr --version-string="$VERSION" \
    --name="$3" --section=1 "$1" | gzip -9n > "$4"
  chmod 644 "$4"
}

# Control file with Depends from the binaries' shared libraries and the run-time list.
control() { # package, root, run-time depends, recommends, description (first line, then body lines)
  local pkg=$1 root=$2 extra=$3 recommends=$4 summary=$5 body=$6
  mkdir -p "$WORK/$pkg-shlibs/debian" "$root/DEBIAN"
  printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$pkg" "$pkg" > "$WORK/$pkg-shlibs/debian/control"
  local bins
  mapfile -t bins < <(find "$root/usr" -type f \( -perm -u+x -o -name '*.so' \) -exec sh -c 'file -b "$1" | grep -q ELF' _ {} \; -print)
  local shlibs
  shlibs=$(cd "$WORK/$pkg-shlibs" && dpkg-shlibdeps -O "${bins[@]}" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
  local size
  size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
  {
    echo "Package: $pkg"
    echo "Version: $VERSION"
    echo "Architecture: $ARCH"
    echo "Maintainer: $MAINTAINER"
    echo "Installed-Size: $size"
    echo "Depends: $shlibs${extra:+, $extra}"
    [ -n "$recommends" ] && echo "Recommends: $recommends"
    echo "Section: net"
    echo "Priority: optional"
    echo "Description: $summary"
    printf '%s\n' "$body" | sed 's/^/ /'
  } > "$root/DEBIAN/control"
}

build_deb() { # package, root
  find "$2" -type d -exec chmod 755 {} +
  (cd "$2" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums)
  chmod 644 "$2/DEBIAN/md5sums"
  dpkg-deb --root-owner-group -Zxz --build "$2" "dist/${1}_${VERSION}_${ARCH}.deb" >/dev/null
  echo "dist/${1}_${VERSION}_${ARCH}.deb"
}

# --- korvale
ROOT=$WORK/korvale
DESTDIR=$ROOT cmake --install build --component korvale --prefix /usr --strip >/dev/null
install -d -m 755 "$ROOT/usr/share/icons/hicolor/256x256/apps"
rsvg-convert -w 256 -h 256 host/korvale.svg -o "$ROOT/usr/share/icons/hicolor/256x256/apps/korvale.png"
chmod 644 "$ROOT/usr/share/icons/hicolor/256x256/apps/korvale.png"
manual "$ROOT/usr/bin/korvale" korvale "companion app of the Korvale community" "$ROOT/usr/share/man/man1/korvale.1.gz"
docs korvale "$ROOT"
# What the program loads by name: its QML modules, the X11/Wayland and picture plugins (libqt6gui6 and
# libqt6svg6 come with the libraries), GStreamer's elements for sound and voice.
KORVALE_RUNTIME="qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-shapes, \
qml6-module-qt5compat-graphicaleffects, qml6-module-qtqml-workerscript, \
gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-nice"
KORVALE_RECOMMENDS="qml6-module-qtwebengine, qml6-module-qtwebchannel, qt6-wayland, qt6-image-formats-plugins, \
fonts-noto-color-emoji, xdg-utils"
control korvale "$ROOT" "$KORVALE_RUNTIME" "$KORVALE_RECOMMENDS" \
  "companion app of the Korvale community" \
"Queue for a 5v5 match on the community's own game island and confirm it
when it is found, go through the lobby (vote on the split, captains' draft,
map vote, island PIN, result, rating), chat in rooms, talk in voice rooms
with live subtitles, follow duels, tournaments and leaderboards, and open the
community's pages. Registers itself for kv:// sign-in links."
APP_DEB=$(build_deb korvale "$ROOT")

# --- korvale-hub
ROOT=$WORK/korvale-hub
DESTDIR=$ROOT cmake --install build --component hub --prefix /usr --strip >/dev/null
manual "$ROOT/usr/bin/korvale-hub" korvale-hub "local stand-in for the Korvale community's hub and web site" \
  "$ROOT/usr/share/man/man1/korvale-hub.1.gz"
docs korvale-hub "$ROOT"
# Its store is SQLite through Qt's driver plugin.
control korvale-hub "$ROOT" "libqt6sql6-sqlite" "" "local stand-in for the Korvale community's hub and site" \
"Answers the hub API under /hub and the site's pages under / on
127.0.0.1:47800, with a demo community and simulated members who fill
queues and play whole matches: for trying the Korvale app, demos and tests.
An example user unit runs it: systemctl --user enable --now korvale-hub"
HUB_DEB=$(build_deb korvale-hub "$ROOT")

# --- checks
status=0
desktop-file-validate "$WORK/korvale/usr/share/applications/korvale.desktop" || status=1
appstreamcli validate --no-net "$WORK/korvale/usr/share/metainfo/cz.korvale.Korvale.metainfo.xml" >/dev/null || {
  appstreamcli validate --no-net "$WORK/korvale/usr/share/metainfo/cz.korvale.Korvale.metainfo.xml"; status=1; }
for deb in "$APP_DEB" "$HUB_DEB"; do
  if lintian --fail-on error "$deb" > "$WORK/lintian.txt" 2>&1; then
    echo "$deb: lintian: no errors ($(grep -c '^[WIP]:' "$WORK/lintian.txt" || true) warnings and notes)"
  else
    cat "$WORK/lintian.txt"; status=1
  fi
done
[ $status -eq 0 ] && echo "Packages in dist/: $(basename "$APP_DEB") $(basename "$HUB_DEB")"
exit $status

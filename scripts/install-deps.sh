#!/usr/bin/env bash
# Installs every Debian package the build, the app, the local hub and the tests need.
# Idempotent: when everything is present it prints nothing and exits at once.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build ccache pkg-config git
  # Qt 6.4 and friends
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-svg-dev qt6-multimedia-dev qt6-httpserver-dev qt6-websockets-dev
  qt6-image-formats-plugins qt6-qpa-plugins libqt6sql6-sqlite libqt6opengl6-dev
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qml6-module-qt5compat-graphicaleffects
  qml6-module-qtmultimedia qml6-module-qtquick-dialogs
  qcoro-qt6-dev qtkeychain-qt6-dev
  qt6-webengine-dev qml6-module-qtwebengine qml6-module-qtwebchannel
  libgl-dev libvulkan-dev
  # sound: Qt Multimedia plays through GStreamer (playbin, mp3 decoding, audio sinks)
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # voice: Janus (AudioBridge, TextRoom) and the WebRTC client on GStreamer's webrtcbin; the media test runs in a
  # private network namespace and speaks a generated sentence
  janus gstreamer1.0-plugins-bad gstreamer1.0-nice libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  libgstreamer-plugins-bad1.0-dev libnice-dev espeak-ng iproute2 util-linux
  # tests and looking at the app
  libqrencode-dev
  libgtest-dev libgmock-dev xvfb xauth dbus
  # the chat record fuzzer (bench/chat/fuzz.sh): clang with libFuzzer and the sanitizers
  clang libclang-rt-14-dev
  # the Windows-only source compiled by the tests; the kv:// desktop entry and its installer's tools
  g++-mingw-w64-x86-64-posix desktop-file-utils xdg-utils
  # fonts
  fonts-inter fonts-dejavu-core fonts-noto-color-emoji
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

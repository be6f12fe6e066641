#!/bin/sh
# Installs the Debian packages the build, the tests and the gallery need, when they are missing.
set -e
packages="cmake ninja-build g++ pkg-config ccache qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
qt6-l10n-tools libqt6svg6 qt6-svg-dev libxkbcommon-dev libgl-dev fonts-dejavu-core xvfb xauth x11-utils
xfonts-base tzdata locales shared-mime-info at-spi2-core dbus-x11 python3-pyatspi doxygen qhelpgenerator-qt5
libqt6help6 libqt6sql6-sqlite libqt6opengl6-dev designer-qt6"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

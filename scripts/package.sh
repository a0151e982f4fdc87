#!/usr/bin/env bash
# Builds the Debian packages in build-deb/: lexorin-cli_VERSION_ARCH.deb (the
# command-line tool), lexorin_VERSION_ARCH.deb (the desktop program) and
# python3-lexorin_VERSION_ARCH.deb (the Python module).
# Installs what is missing, builds the programs with Debian's hardening flags
# (LEXORIN_DEBIAN_FLAGS, from dpkg-buildflags) and packs them with CPack.
#   package.sh               all three packages
#   package.sh lexorin-cli   the command-line tool's alone (no Qt needed)
# Install them with
#   sudo apt install ./build-deb/lexorin-cli_*.deb ./build-deb/lexorin_*.deb ./build-deb/python3-lexorin_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-deb
gui=ON
python=ON
if [ "$*" = lexorin-cli ]; then
  gui=OFF
  python=OFF
  scripts/install-deps.sh cli packaging
elif [ $# -eq 0 ]; then
  scripts/install-deps.sh window packaging python
else
  echo "usage: package.sh [lexorin-cli]" >&2
  exit 2
fi
scripts/configure.sh $build -DCMAKE_BUILD_TYPE=Release -DLEXORIN_BUILD_TESTS=OFF -DLEXORIN_BUILD_BENCH=OFF \
  -DLEXORIN_DEBIAN_FLAGS=ON -DLEXORIN_BUILD_GUI=$gui -DLEXORIN_BUILD_PYTHON=$python
scripts/quiet_build.sh $build
rm -f $build/*.deb
(cd $build && cpack -G DEB >cpack.log 2>&1) || { cat $build/cpack.log >&2; echo "package.sh: cpack failed" >&2; exit 1; }
echo "Built:"
ls $build/*.deb

#!/bin/sh
# Installs what is needed, builds, and prints the chart of the present moment
# at the main place. Extra arguments go to `tarkon-cli chart`.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec ./build/tarkon-cli chart "$@"

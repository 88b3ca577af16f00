#!/bin/sh
# Installs every Debian package the build, the tests and the benchmarks need.
set -e
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
    build-essential cmake ninja-build pkg-config \
    googletest libgtest-dev libgmock-dev libbenchmark-dev \
    libswe-dev swe-basic-data nlohmann-json3-dev \
    qt6-base-dev \
    clang libclang-rt-14-dev \
    locales-all >/dev/null

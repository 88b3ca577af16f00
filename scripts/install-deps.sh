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
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-liberation \
    texlive-latex-recommended texlive-lang-cyrillic cm-super poppler-utils \
    hunspell hunspell-ru \
    libhowardhinnant-date-dev tzdata libgeonames-dev \
    clang libclang-rt-14-dev clang-format clang-tidy \
    xvfb xauth \
    locales-all >/dev/null

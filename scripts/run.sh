#!/bin/sh
# Installs what is needed, builds, and starts the desktop program `tarkon`;
# arguments go to it (a chart file to open). Without a display it says so and
# shows the chart of the present moment with tarkon-cli instead.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh tarkon tarkon-cli
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec ./build/tarkon "$@"
fi
cat >&2 <<'NOTE'
tarkon: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the desktop
program cannot open its window. Everything it computes is also at hand without a window:

  ./build/tarkon-cli chart                          the chart of the present moment (below)
  ./build/tarkon-cli chart --file CHART.ast         a saved chart
  ./build/tarkon-cli report basic --file CHART.ast --utf8
                                                    a report as the text window shows it
  ./build/tarkon-cli draw --page 0 --file CHART.ast --format pdf --out page.pdf
                                                    a chart page as the window draws it
  ./build/tarkon-cli --help                         every command and option

or start the program on a virtual display: xvfb-run -a ./build/tarkon [CHART.ast]

NOTE
if [ -n "$1" ] && [ -f "$1" ]; then
  exec ./build/tarkon-cli chart --file "$1"
fi
exec ./build/tarkon-cli chart

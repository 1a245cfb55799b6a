#!/bin/sh
# Start-up to the main window loads no image format plugin: the program
# draws its icon, pictures and the menu bar's arrows from its own pixel data.
#
#   no_image_plugins_test.sh <orvalia-startup-probe>
set -eu
log=$(mktemp)
trap 'rm -f "$log"' EXIT
QT_QPA_PLATFORM=offscreen QT_DEBUG_PLUGINS=1 "$1" >"$log" 2>&1
if grep -q 'platforms/.*loaded library' "$log"; then :; else
  echo "the plugin log shows no platform plugin; is QT_DEBUG_PLUGINS honoured?"
  exit 1
fi
if grep 'imageformats/.*loaded library' "$log"; then
  echo "start-up loaded the image format plugins above"
  exit 1
fi
echo "no image format plugin loaded"

#!/bin/sh
# Runs a test program where a screen reader listens: on an X server of its own, with an AT-SPI
# bus in the D-Bus session it is started in (dbus-run-session), so that Qt's bridge is active
# and passes accessibility events on.
# Usage: dbus-run-session -- atspisession.sh XVFB BUS_LAUNCHER PROGRAM [ARGUMENT...]
xvfb=$1
launcher=$2
shift 2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/display" || exit 1
# The server names its display once it takes clients: no free number guessed, nothing waited for.
"$xvfb" -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
read -r number <"$dir/display"
if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
"$launcher" --launch-immediately &
bus=$!
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GLOWTAG_ATSPI_SESSION=1 "$@"
status=$?
kill "$bus" "$server"
exit "$status"

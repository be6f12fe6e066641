#!/bin/sh
# Runs a command the way it runs in a desktop session with a screen reader: inside a private
# D-Bus session (started by the caller, e.g. dbus-run-session) with the AT-SPI bus up and
# accessibility switched on. Asking the bus launcher for the address starts it and the registry.
set -e
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ -n "${TANDRIL_TEST_XDG_DATA_DIRS:-}" ]; then
    export XDG_DATA_DIRS="$TANDRIL_TEST_XDG_DATA_DIRS"
fi
exec "$@"

"""Listens to the game as a screen reader does: says on the session bus that
a screen reader runs (org.a11y.Status.ScreenReaderEnabled), registers with
the accessibility registry for every object, window and focus event, and
takes each as it comes. Prints "ready" once it is registered and, when it
is ended (SIGTERM), how many events it took."""
import signal

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
    "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
    GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
    None, Gio.DBusCallFlags.NONE, -1, None)
heard = 0


def take(_event):
    global heard
    heard += 1


def end():
    print(f"the listener took {heard} events", flush=True)
    Atspi.event_quit()
    return GLib.SOURCE_REMOVE


listener = Atspi.EventListener.new(take)
for kind in ("object:", "window:", "focus:"):
    listener.register(kind)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, end)
print("ready", flush=True)
Atspi.event_main()

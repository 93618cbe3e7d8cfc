#!/usr/bin/python3
"""A panel along the bottom of the screen, as a desktop's task bar is: a dock
window that reserves its height with _NET_WM_STRUT_PARTIAL, so that a window
manager takes it out of the work area. It stays until it is ended:
    panel.py HEIGHT
It speaks to libX11 through ctypes, so that it needs nothing beyond the X
library every X client here already has.
"""

import ctypes
import signal
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XRootWindow.restype = ctypes.c_ulong
x11.XRootWindow.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

PROP_MODE_REPLACE = 0


def main():
    height = int(sys.argv[1])
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("panel: no X display")
    screen = x11.XDefaultScreen(display)
    root = x11.XRootWindow(display, screen)
    width, screen_height = x11.XDisplayWidth(display, screen), x11.XDisplayHeight(display, screen)

    window = x11.XCreateSimpleWindow(display, root, 0, screen_height - height, width, height, 0, 0, 0x404040)
    atom = lambda name: x11.XInternAtom(display, name.encode(), 0)  # noqa: E731

    def cardinals(name, kind, values):
        array = (ctypes.c_long * len(values))(*values)
        x11.XChangeProperty(display, window, atom(name), atom(kind), 32, PROP_MODE_REPLACE, array, len(values))

    # The type and the struts must be there before the window maps: a window
    # manager reads them when it takes the window on.
    cardinals("_NET_WM_WINDOW_TYPE", "ATOM", [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom, then the start and end of each along its edge.
    cardinals("_NET_WM_STRUT_PARTIAL", "CARDINAL", [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
    cardinals("_NET_WM_STRUT", "CARDINAL", [0, 0, 0, height])
    # The place and size are the program's own (PPosition, PSize), with no
    # room to change the size: else openbox places the panel like any new
    # window, in the middle of the screen. The fields: flags, x, y, width,
    # height, the least and the greatest size, then the increments, the
    # aspects, the base size and the gravity, unused.
    fixed = [0, screen_height - height, width, height, width, height, width, height]
    cardinals("WM_NORMAL_HINTS", "WM_SIZE_HINTS", [4 | 8 | 16 | 32, *fixed] + [0] * 9)
    x11.XStoreName(display, window, b"panel")
    x11.XMapWindow(display, window)
    x11.XSync(display, 0)
    print(f"panel 0x{window:x}: {width}x{height} at the bottom", flush=True)

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        signal.pause()


if __name__ == "__main__":
    main()

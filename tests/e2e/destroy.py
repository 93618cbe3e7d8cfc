#!/usr/bin/python3
"""Destroys the game's X11 windows from outside, as another program may
(`xdotool windowclose`, that is XDestroyWindow), and checks that each counts as
closed: the game goes on while a window is visible, a destroyed window comes
back on its next show, and the game ends when the last visible one is gone.
On the way it checks that the map's title is empty for the window manager.
Run by run-destroy.sh, which gives it a display, the accessibility bus and the
running game.

It acts on the game through the accessibility tree, as road.py does, and
reaches the X11 windows by the game's process id and their titles.
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from road import Road, RoadError, played, step  # noqa: E402


def xdotool(*args):
    run = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    return run.stdout.strip() if run.returncode == 0 else None


class Destroyer:
    def __init__(self, road, pid):
        self.road = road
        self.pid = pid

    def running(self):
        """The game still runs (a process that has ended but is not yet
        reaped by its parent counts as ended)."""
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
        except OSError:
            return False

    def visible(self):
        """The game's mapped X11 windows, by id, with their titles."""
        shown = {}
        for window in (xdotool("search", "--onlyvisible", "--pid", str(self.pid)) or "").split():
            name = xdotool("getwindowname", window)
            if name is not None:
                shown[window] = name
        return shown

    def window(self, title):
        """The one mapped X11 window of the game with this title."""
        def probe():
            found = [window for window, name in self.visible().items() if name == title]
            return found[0] if len(found) == 1 else None

        return self.road.wait_for(f"one X11 window titled '{title}'", probe)

    def destroy(self, window, name):
        """Destroys the X11 window; the game must treat its window, by the
        accessible name `name`, as closed and go on."""
        if xdotool("windowclose", window) is None:
            raise RoadError(f"xdotool could not destroy the window of '{name}'")
        self.road.window_hidden(name)
        self.road.wait_for(f"the X11 window of '{name}' to be gone", lambda: window not in self.visible())
        if not self.running():
            raise RoadError(f"the game ended when '{name}' was destroyed while other windows showed")

    def check_empty_title(self, window):
        """The window manager reads an empty title, and shows one where it
        says what it shows (openbox does, and puts "Unnamed Window" in place
        of a title of no bytes)."""
        run = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME", "WM_NAME", "_NET_WM_VISIBLE_NAME"],
                             capture_output=True, text=True, check=True)
        values = {}
        for line in run.stdout.splitlines():
            name, _, value = line.partition("=")
            values[name.split("(")[0].split(":")[0].strip()] = value.strip() if _ else None
        # xprop shows one empty string as "" and a title of no bytes as nothing.
        empty = ("", '""')
        if values.get("_NET_WM_NAME") not in empty or values.get("WM_NAME") not in empty:
            raise RoadError(f"the map's title properties are {run.stdout.splitlines()}, not empty")
        if values.get("_NET_WM_VISIBLE_NAME") not in (None, *empty):
            raise RoadError(f"the window manager shows the map's title as {values['_NET_WM_VISIBLE_NAME']}")

    def play(self):
        road = self.road
        road.application()
        title = road.window("HAVLO")
        title_window = self.window("HAVLO")
        road.press(title, "Enter")
        world = road.window("Map of the North Atlantic")
        world_window = self.window("")
        self.check_empty_title(world_window)
        step("the map has an empty title")

        # The title, hidden now, keeps its X11 window, unmapped; destroyed,
        # it must leave the game going, which the road on shows.
        road.window_hidden("HAVLO")
        if xdotool("windowclose", title_window) is None:
            raise RoadError("xdotool could not destroy the hidden title's window")

        def start():
            road.press(world, "Map of the North Atlantic: set the key variables")
            inputs = road.window("Input Form")
            road.press(inputs, "Apply Default Values")
            road.press(inputs, "Start")
            road.window_hidden("Input Form")
            return road.window("Farm Type?")

        start()
        if not self.running() or world_window not in self.visible():
            raise RoadError("destroying the hidden title ended the game or hid the map")
        step("the hidden title, destroyed, leaves the game going")
        lost = self.window("Farm Type?")
        self.destroy(lost, "Farm Type?")
        step("the chooser, destroyed, counts as closed; the game goes on")
        chooser = start()
        if self.window("Farm Type?") == lost:
            raise RoadError("the chooser came back in its destroyed X11 window")
        step("a successful 'Start' shows the destroyed chooser again")

        road.choose(chooser, "Bishop")
        household = road.window("Bishop Household")
        road.press(household, "View Stock Details")
        road.window("Your Stock")
        lost = self.window("Your Stock")
        self.destroy(lost, "Your Stock")
        step("the stock window, destroyed, counts as closed")
        road.press(household, "View Stock Details")
        road.window("Your Stock")
        if self.window("Your Stock") == lost:
            raise RoadError("the stock window came back in its destroyed X11 window")
        step("'View Stock Details' shows the destroyed stock window again")

        self.destroy(world_window, "Map of the North Atlantic")
        step("the map, destroyed while others show, counts as closed")

        # The others, the chooser last: the game ends with the last of them.
        shown = self.visible()
        if "Farm Type?" not in shown.values():
            raise RoadError(f"the chooser is not among the windows shown: {sorted(shown.values())}")
        last = [window for window, name in shown.items() if name == "Farm Type?"]
        for window, name in shown.items():
            if window not in last:
                if xdotool("windowclose", window) is None:
                    raise RoadError(f"xdotool could not destroy the window '{name}'")
                road.wait_for(f"the X11 window '{name}' to be gone", lambda w=window: w not in self.visible())
                if not self.running():
                    raise RoadError(f"the game ended when '{name}' was destroyed while the chooser showed")
        xdotool("windowclose", last[0])
        deadline = time.monotonic() + 10
        while self.running():
            if time.monotonic() > deadline:
                raise RoadError(f"the game went on with no window visible: {self.visible()}")
            time.sleep(0.1)
        step("the last visible window destroyed, the game ended")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--timeout", type=float, default=60, help="seconds for the whole run")
    parser.add_argument("--pid", type=int, required=True, help="process id of the game")
    args = parser.parse_args()

    return played(lambda: Destroyer(Road(args.timeout, args.pid), args.pid).play())


if __name__ == "__main__":
    sys.exit(main())

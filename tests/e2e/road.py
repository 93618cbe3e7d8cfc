#!/usr/bin/python3
"""Plays the road of a game of HAVLO through the accessibility tree alone, as a
screen reader user would: title, map, key variables, farm type, the bishop's
household and two of its years. Run by run-road.sh, which gives it a display,
the accessibility bus and the running game.

With --shots DIR it goes on to the households of the other three ranks, with
their stock and land, and saves a picture of each of the seventeen windows on
the way, as the player sees it, in DIR.

It finds every control by its role and the name a screen reader speaks, acts
on it with the action the control offers, and reads the texts the game writes
back. The tree fills and changes asynchronously, so every look-up is retried
until the run's time is up.
"""

import argparse
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Its successor, get_name, is hidden behind Accessible.get_name in the bindings.
warnings.filterwarnings("ignore", "Atspi.Action.get_action_name is deprecated", DeprecationWarning)

Role = Atspi.Role
State = Atspi.StateType

# The thirteen key variables as "Apply Default Values" fills them, by the name
# of their text box.
DEFAULTS = {
    "Cattle fodder, kg/year for a mature lactating adult": "4400",
    "Sheep and goat fodder, kg/year per mature lactating adult": "700",
    "Stock fertility rate, %": "75",
    "Pasture area, % of maximum possible pasture area": "100",
    "Pasture yield, % of maximum normal yield": "100",
    "Household floor area, square metres per person of the hall": "1.5",
    "Number of chief households": "1",
    "Chief households' share, % of farm rents": "40",
    "Number of bondi households": "9",
    "Bondi households' share, % of farm rents": "60",
    "Number of tenant households": "15",
    "Community tithe level, % of domestic production": "10",
    "Community rent level, % of domestic production": "10",
}


# The ranks after the bishop, each with the caption of its household and the
# stem of its pictures.
OTHER_RANKS = (("Chief", "Chief Household", "chief"), ("Bondi", "Bondi Household", "bondi"),
               ("Poor", "Poor Household", "poor"))


class RoadError(Exception):
    pass


class Camera:
    """Saves pictures of the game's windows, each by its own X window id.

    Several windows share a caption (every rank has a "Your Land"), and each
    window the game shows it also activates, so the window to picture is the
    visible one of the game's process with exactly the caption asked for and
    the input focus.
    """

    def __init__(self, folder, pid):
        self.folder = folder
        self.pid = pid

    @staticmethod
    def xdotool(*args):
        run = subprocess.run(["xdotool", *args], capture_output=True, text=True)
        return run.stdout.strip() if run.returncode == 0 else ""

    def focused(self, caption):
        focus = self.xdotool("getwindowfocus", "-f")
        ids = self.xdotool("search", "--onlyvisible", "--pid", str(self.pid)).split()
        return focus if focus in ids and self.xdotool("getwindowname", focus) == caption else None

    def save(self, road, caption, stem):
        window = road.wait_for(f"the window '{caption}' of the game to have the focus",
                               lambda: self.focused(caption))
        # Activated through a window manager, the frame comes up with the
        # window; with none to ask, the window is raised itself.
        if subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True).returncode != 0:
            subprocess.run(["xdotool", "windowraise", window], check=True)
        # Time to draw what it has just been given.
        time.sleep(0.5)
        path = os.path.join(self.folder, f"{stem}.png")
        # With -frame the picture holds the manager's frame, where there is one.
        subprocess.run(["/usr/bin/import", "-frame", "-window", window, path], check=True)
        print(f"picture: {path}", flush=True)


class Road:
    def __init__(self, timeout, pid, camera=None):
        self.deadline = time.monotonic() + timeout
        self.pid = pid
        self.app = None
        self.camera = camera

    # --- looking -----------------------------------------------------------

    def wait_for(self, what, probe):
        """probe() until it gives something; objects may vanish meanwhile."""
        last_error = None
        while True:
            try:
                found = probe()
                if found:
                    return found
            except GLib.Error as error:
                last_error = error
            if time.monotonic() > self.deadline:
                detail = f" (last error: {last_error.message})" if last_error else ""
                raise RoadError(f"gave up waiting for {what}{detail}")
            time.sleep(0.1)

    @staticmethod
    def children(accessible):
        for index in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(index)
            if child is not None:
                yield child

    @classmethod
    def descendants(cls, accessible):
        stack = list(cls.children(accessible))
        while stack:
            node = stack.pop(0)
            yield node
            stack.extend(cls.children(node))

    @staticmethod
    def showing(accessible):
        return accessible.get_state_set().contains(State.SHOWING)

    def fresh(self):
        """Drops what the client library remembers of the game's tree: names
        and states change under it."""
        self.app.clear_cache()

    def application(self):
        def probe():
            desktop = Atspi.get_desktop(0)
            for app in self.children(desktop):
                if app.get_name() == "havlo" and (self.pid is None or app.get_process_id() == self.pid):
                    return app
            return None

        self.app = self.wait_for("the application 'havlo' on the accessibility bus", probe)
        return self.app

    def window(self, name):
        def probe():
            self.fresh()
            for window in self.children(self.app):
                if window.get_name() == name and self.showing(window):
                    return window
            return None

        return self.wait_for(f"the window '{name}' to show", probe)

    def window_hidden(self, name):
        def probe():
            self.fresh()
            return all(not (w.get_name() == name and self.showing(w)) for w in self.children(self.app))

        self.wait_for(f"the window '{name}' to hide", probe)

    def control(self, window, role, name):
        def probe():
            self.fresh()
            for node in self.descendants(window):
                if node.get_role() == role and node.get_name() == name:
                    return node
            return None

        return self.wait_for(f"a {Atspi.Role.get_name(role)} '{name}' in '{window.get_name()}'", probe)

    def controls(self, window, role):
        self.fresh()
        return [node for node in self.descendants(window) if node.get_role() == role]

    @staticmethod
    def text(box):
        return Atspi.Text.get_text(box, 0, Atspi.Text.get_character_count(box))

    # --- acting ------------------------------------------------------------

    @staticmethod
    def actions(accessible):
        return [Atspi.Action.get_action_name(accessible, i) for i in range(Atspi.Action.get_n_actions(accessible))]

    def act(self, accessible, action):
        names = self.actions(accessible)
        if action not in names:
            raise RoadError(f"'{accessible.get_name()}' offers {names}, not '{action}'")
        if not Atspi.Action.do_action(accessible, names.index(action)):
            raise RoadError(f"'{accessible.get_name()}' refused '{action}'")

    def check_controls(self, window):
        """Every text box and button of a window says what it is, and every
        button can be pressed."""
        for node in self.controls(window, Role.TEXT) + self.controls(window, Role.PUSH_BUTTON):
            if not node.get_name():
                raise RoadError(f"a {node.get_role_name()} in '{window.get_name()}' has no name")
            if node.get_role() == Role.PUSH_BUTTON and "Press" not in self.actions(node):
                raise RoadError(f"'{node.get_name()}' in '{window.get_name()}' cannot be pressed")

    def press(self, window, name):
        button = self.control(window, Role.PUSH_BUTTON, name)
        self.act(button, "Press")

    def choose(self, chooser, name):
        self.act(self.control(chooser, Role.RADIO_BUTTON, name), "Toggle")

    def picture(self, caption, stem):
        if self.camera:
            self.camera.save(self, caption, stem)

    # --- the road ----------------------------------------------------------

    def play(self):
        self.application()

        title = self.window("HAVLO")
        # A label is read out by its name, which is its text.
        self.control(title, Role.LABEL, "HAVLO  The Beginning")
        self.check_controls(title)
        step("read the title 'HAVLO  The Beginning'")
        self.picture("HAVLO", "title")
        self.press(title, "Enter")

        world = self.window("Map of the North Atlantic")
        self.window_hidden("HAVLO")
        self.check_controls(world)
        step("'Enter' showed the map and hid the title")
        # The map has no caption.
        self.picture("", "map")
        self.press(world, "Map of the North Atlantic: set the key variables")

        inputs = self.window("Input Form")
        self.wait_for("the thirteen text boxes", lambda: len(self.controls(inputs, Role.TEXT)) == 13)
        names = sorted(box.get_name() for box in self.controls(inputs, Role.TEXT))
        if names != sorted(DEFAULTS):
            raise RoadError(f"the text boxes are named {names}")
        self.check_controls(inputs)
        step("the map showed the input form, its thirteen text boxes named")
        self.press(inputs, "Apply Default Values")

        def filled():
            texts = {box.get_name(): self.text(box) for box in self.controls(inputs, Role.TEXT)}
            return texts == DEFAULTS

        self.wait_for(f"the defaults {DEFAULTS}", filled)
        step("'Apply Default Values' filled the thirteen boxes")
        self.picture("Input Form", "input")
        self.press(inputs, "Start")

        chooser = self.window("Farm Type?")
        self.window_hidden("Input Form")
        step("'Start' took the key variables and showed the farm type chooser")
        self.picture("Farm Type?", "chooser")
        self.choose(chooser, "Bishop")

        bishop = self.window("Bishop Household")
        self.control(bishop, Role.LABEL, "The year is 1050")
        step("'Bishop' showed the bishop's household in the year 1050")
        for year in (1051, 1052):
            self.press(bishop, "Survive to next year ...?")
            self.control(bishop, Role.LABEL, f"The date is {year}")
            step(f"'Survive to next year ...?' moved the date on: 'The date is {year}'")
        self.check_controls(bishop)
        self.picture("Bishop Household", "bishop-household")

        for button, name, stem in (("View Stock Details", "Your Stock", "bishop-stock"),
                                   ("View Your Land", "Your Land", "bishop-land"),
                                   ("View Your Community", "Your Community", "community")):
            self.press(bishop, button)
            self.check_controls(self.window(name))
            step(f"'{button}' showed '{name}'")
            self.picture(name, stem)

    def other_ranks(self):
        """The household, stock and land of each other rank, as the chooser
        shows them."""
        chooser = self.window("Farm Type?")
        for rank, caption, stem in OTHER_RANKS:
            self.choose(chooser, rank)
            household = self.window(caption)
            self.check_controls(household)
            step(f"'{rank}' showed '{caption}'")
            self.picture(caption, f"{stem}-household")
            for button, name, kind in (("View Stock Details", "Your Stock", "stock"),
                                       ("View Your Land", "Your Land", "land")):
                self.press(household, button)
                self.check_controls(self.window(name))
                step(f"'{button}' of '{caption}' showed '{name}'")
                self.picture(name, f"{stem}-{kind}")


def step(text):
    print(f"ok: {text}", flush=True)


def played(play):
    """Plays a road through the accessibility tree once it is there: 0 when
    the road held, 1 with the reason on standard error when it did not."""
    Atspi.init()
    try:
        play()
    except RoadError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    except GLib.Error as error:
        print(f"FAILED: the accessibility bus answered: {error.message}", file=sys.stderr)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--timeout", type=float, default=60, help="seconds for the whole road")
    parser.add_argument("--pid", type=int, help="process id of the game, when several may run")
    parser.add_argument("--shots", metavar="DIR",
                        help="visit every window and save a picture of each in DIR (needs --pid, xdotool, imagemagick)")
    args = parser.parse_args()
    if args.shots and args.pid is None:
        parser.error("--shots needs the --pid of the game")

    def play():
        road = Road(args.timeout, args.pid, args.shots and Camera(args.shots, args.pid))
        road.play()
        if args.shots:
            road.other_ranks()

    try:
        if played(play):
            return 1
    except (OSError, subprocess.CalledProcessError) as error:
        print(f"FAILED: taking a picture: {error}", file=sys.stderr)
        return 1
    print("the road through the accessibility tree is open", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

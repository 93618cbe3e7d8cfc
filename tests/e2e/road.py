#!/usr/bin/python3
"""Plays the road of a game of HAVLO through the accessibility tree alone, as a
screen reader user would: title, map, key variables, farm type, the bishop's
household and two of its years. Run by run-road.sh, which gives it a display,
the accessibility bus and the running game.

It finds every control by its role and the name a screen reader speaks, acts
on it with the action the control offers, and reads the texts the game writes
back. The tree fills and changes asynchronously, so every look-up is retried
until the run's time is up.
"""

import argparse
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


class RoadError(Exception):
    pass


class Road:
    def __init__(self, timeout, pid):
        self.deadline = time.monotonic() + timeout
        self.pid = pid
        self.app = None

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

    # --- the road ----------------------------------------------------------

    def play(self):
        self.application()

        title = self.window("HAVLO")
        # A label is read out by its name, which is its text.
        self.control(title, Role.LABEL, "HAVLO  The Beginning")
        self.check_controls(title)
        step("read the title 'HAVLO  The Beginning'")
        self.press(title, "Enter")

        world = self.window("Map of the North Atlantic")
        self.window_hidden("HAVLO")
        self.check_controls(world)
        step("'Enter' showed the map and hid the title")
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
        self.press(inputs, "Start")

        chooser = self.window("Farm Type?")
        self.window_hidden("Input Form")
        step("'Start' took the key variables and showed the farm type chooser")
        bishop_button = self.control(chooser, Role.RADIO_BUTTON, "Bishop")
        self.act(bishop_button, "Toggle")

        bishop = self.window("Bishop Household")
        self.control(bishop, Role.LABEL, "The year is 1050")
        step("'Bishop' showed the bishop's household in the year 1050")
        for year in (1051, 1052):
            self.press(bishop, "Survive to next year ...?")
            self.control(bishop, Role.LABEL, f"The date is {year}")
            step(f"'Survive to next year ...?' moved the date on: 'The date is {year}'")
        self.check_controls(bishop)

        for button, name in (("View Stock Details", "Your Stock"), ("View Your Land", "Your Land"),
                             ("View Your Community", "Your Community")):
            self.press(bishop, button)
            self.check_controls(self.window(name))
            step(f"'{button}' showed '{name}'")


def step(text):
    print(f"ok: {text}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--timeout", type=float, default=60, help="seconds for the whole road")
    parser.add_argument("--pid", type=int, help="process id of the game, when several may run")
    args = parser.parse_args()

    Atspi.init()
    try:
        Road(args.timeout, args.pid).play()
    except RoadError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    except GLib.Error as error:
        print(f"FAILED: the accessibility bus answered: {error.message}", file=sys.stderr)
        return 1
    print("the road through the accessibility tree is open", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

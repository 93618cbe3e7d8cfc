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

With --language LANG it plays a game that speaks LANG: the road keeps its
English names, and words() gives each one as translations/havlo_LANG.ts has it.
"""

import argparse
import os
import subprocess
import sys
import time
import warnings
import xml.etree.ElementTree as ElementTree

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
    "Cattle fodder, kg a year for a mature lactating adult": "4400",
    "Sheep and goat fodder, kg a year per mature lactating adult": "700",
    "Stock fertility rate, %": "75",
    "Pasture area, % of maximum possible pasture area": "100",
    "Pasture yield, % of maximum normal yield": "100",
    "Household floor area, square metres for each person of the hall": "1.5",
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


# The game's words in the language it plays in: the English text, and the
# context it stands in, to its translation. Empty while it plays in English.
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
WORDS = {}

# What the game shows as it is in every language: its name, and the map's
# empty caption.
UNTRANSLATED = ("HAVLO", "")


def learn(language):
    """Reads the game's words in LANGUAGE from its .ts file; English has none."""
    WORDS.clear()
    if language == "en":
        return
    path = os.path.join(TRANSLATIONS, f"havlo_{language}.ts")
    try:
        tree = ElementTree.parse(path)
    except (OSError, ElementTree.ParseError) as error:
        raise RoadError(f"no words in '{language}': {error}") from error
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            # Words the code no longer has are not the game's.
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            WORDS[(name, message.findtext("source"), message.findtext("comment"))] = translation


def words(english, *numbers, context=None, form=None):
    """The text the game shows for ENGLISH in the language it plays in, with
    %1, %2, ... filled with NUMBERS as the game fills them. CONTEXT, the
    class or table the text stands in, tells apart texts that have more than
    one; FORM, the text's own other form ("spoken": as a screen reader says
    it), the forms of one text. A text missing from the .ts file, or not
    finished in it, is a fault of the translation, not English to fall back
    on."""
    text = english
    if WORDS and english not in UNTRANSLATED:
        found = [(name, translation) for (name, source, comment), translation in WORDS.items()
                 if source == english and context in (None, name) and comment == form]
        if not found:
            where = f" in '{context}'" if context else ""
            raise RoadError(f"'{english}'{where} is not among the game's words")
        texts = {translation.text or "" for _, translation in found}
        if len(texts) > 1:
            raise RoadError(f"'{english}' stands in {sorted(name for name, _ in found)}: say which")
        translation = found[0][1]
        if translation.get("type") == "unfinished" or not translation.text:
            raise RoadError(f"'{english}' has no finished translation")
        text = translation.text
    for place, number in enumerate(numbers, start=1):
        if f"%{place}" not in text:
            raise RoadError(f"'{text}' has no place for %{place}")
        text = text.replace(f"%{place}", str(number))
    return text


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

    # Every name below is the English one; words() gives what the game shows.

    def window(self, english):
        name = words(english)

        def probe():
            self.fresh()
            for window in self.children(self.app):
                if window.get_name() == name and self.showing(window):
                    return window
            return None

        return self.wait_for(f"the window '{name}' to show", probe)

    def window_hidden(self, english):
        name = words(english)

        def probe():
            self.fresh()
            return all(not (w.get_name() == name and self.showing(w)) for w in self.children(self.app))

        self.wait_for(f"the window '{name}' to hide", probe)

    def control(self, window, role, english, *numbers, context=None, spoken=False):
        name = words(english, *numbers, context=context)
        if spoken:
            name = " ".join(name.replace("...", "").split()).replace(" ?", "?")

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

    # The actions' names ("Press", "Toggle") are the accessibility bus's own,
    # the same in every language; a screen reader speaks their localized names.

    def press(self, window, english):
        # A button is named as it reads, without the dots of an ellipsis.
        button = self.control(window, Role.PUSH_BUTTON, english, spoken=True)
        self.act(button, "Press")

    def choose(self, chooser, english):
        self.act(self.control(chooser, Role.RADIO_BUTTON, english), "Toggle")

    def picture(self, caption, stem):
        if self.camera:
            self.camera.save(self, words(caption), stem)

    # --- the road ----------------------------------------------------------

    def defaults(self):
        """DEFAULTS by the names the text boxes have in the game's language;
        two boxes of one name could not be told apart by a screen reader."""
        named = {words(name): value for name, value in DEFAULTS.items()}
        if len(named) != len(DEFAULTS):
            raise RoadError(f"two of the thirteen text boxes share a name: {sorted(named)}")
        return named

    def play(self):
        self.application()
        defaults = self.defaults()

        title = self.window("HAVLO")
        # A label is read out by its name, which is its text.
        label = self.control(title, Role.LABEL, "HAVLO  The Beginning")
        self.check_controls(title)
        step(f"read the title '{label.get_name()}'")
        self.picture("HAVLO", "title")
        self.press(title, "Enter")

        world = self.window("Map of the North Atlantic")
        self.window_hidden("HAVLO")
        self.check_controls(world)
        step(f"'{words('Enter')}' showed the map and hid the title")
        # The map has no caption.
        self.picture("", "map")
        self.press(world, "Map of the North Atlantic: set the key variables")

        inputs = self.window("Input Form")
        self.wait_for("the thirteen text boxes", lambda: len(self.controls(inputs, Role.TEXT)) == 13)
        names = sorted(box.get_name() for box in self.controls(inputs, Role.TEXT))
        if names != sorted(defaults):
            raise RoadError(f"the text boxes are named {names}, not {sorted(defaults)}")
        self.check_controls(inputs)
        step("the map showed the input form, its thirteen text boxes named")
        self.press(inputs, "Apply Default Values")

        def filled():
            texts = {box.get_name(): self.text(box) for box in self.controls(inputs, Role.TEXT)}
            return texts == defaults

        self.wait_for(f"the defaults {defaults}", filled)
        step(f"'{words('Apply Default Values')}' filled the thirteen boxes")
        self.write_past_the_rule(inputs, defaults)
        self.picture("Input Form", "input")
        self.press(inputs, "Start")

        chooser = self.window("Farm Type?")
        self.window_hidden("Input Form")
        step(f"'{words('Start')}' took the key variables and showed the farm type chooser")
        self.picture("Farm Type?", "chooser")
        self.choose(chooser, "Bishop")

        bishop = self.window("Bishop Household")
        label = self.control(bishop, Role.LABEL, "The year is 1050", context="havlo::TFormFarmType")
        step(f"'{words('Bishop')}' showed the bishop's household in the year 1050: '{label.get_name()}'")
        for year in (1051, 1052):
            self.press(bishop, "Survive to next year ...?")
            label = self.control(bishop, Role.LABEL, "The date is %1", year, context="havlo::TFormBishopHousehold")
            step(f"'{words('Survive to next year ...?')}' moved the date on: '{label.get_name()}'")
        self.check_controls(bishop)
        self.picture("Bishop Household", "bishop-household")

        for button, name, stem in (("View Stock Details", "Your Stock", "bishop-stock"),
                                   ("View Your Land", "Your Land", "bishop-land"),
                                   ("View Your Community", "Your Community", "community")):
            self.press(bishop, button)
            self.check_controls(self.window(name))
            step(f"'{words(button)}' showed '{words(name)}'")
            self.picture(name, stem)

    def write_past_the_rule(self, inputs, defaults):
        """What an assistive program writes into a box passes the box's rule,
        as a player's paste does: past the box's limit, with a line break, or
        10 MB, it is refused whole; a write within the rule is taken."""
        boxes = {box.get_name(): box for box in self.controls(inputs, Role.TEXT)}
        area = words("Pasture area, % of maximum possible pasture area")
        fodder = words("Cattle fodder, kg a year for a mature lactating adult")
        huge = "9" * 10_000_000
        for name, write in ((area, lambda box: Atspi.EditableText.insert_text(box, 3, "0", 1)),
                            (area, lambda box: Atspi.EditableText.set_text_contents(box, "1000")),
                            (fodder, lambda box: Atspi.EditableText.insert_text(box, 4, "1\n2", 3)),
                            (fodder, lambda box: Atspi.EditableText.insert_text(box, 4, huge, len(huge))),
                            (fodder, lambda box: Atspi.EditableText.set_text_contents(box, huge))):
            write(boxes[name])
            held = {box.get_name(): self.text(box) for box in boxes.values()}
            if held != defaults:
                changed = {name: len(text) for name, text in held.items() if text != defaults[name]}
                raise RoadError(f"a write past the rule changed boxes (their lengths now): {changed}")
        Atspi.EditableText.set_text_contents(boxes[area], "90")
        if self.text(boxes[area]) != "90":
            raise RoadError(f"setting '{area}' to 90 left '{self.text(boxes[area])}'")
        Atspi.EditableText.set_text_contents(boxes[area], defaults[area])
        step("writes past a box's rule through the accessibility bus were refused whole, one within it taken")

    def other_ranks(self):
        """The household, stock and land of each other rank, as the chooser
        shows them."""
        chooser = self.window("Farm Type?")
        for rank, caption, stem in OTHER_RANKS:
            self.choose(chooser, rank)
            household = self.window(caption)
            self.check_controls(household)
            step(f"'{words(rank)}' showed '{words(caption)}'")
            self.picture(caption, f"{stem}-household")
            for button, name, kind in (("View Stock Details", "Your Stock", "stock"),
                                       ("View Your Land", "Your Land", "land")):
                self.press(household, button)
                self.check_controls(self.window(name))
                step(f"'{words(button)}' of '{words(caption)}' showed '{words(name)}'")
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
    parser.add_argument("--language", default="en",
                        help="the language the game speaks, as in translations/havlo_LANGUAGE.ts (default: en)")
    parser.add_argument("--shots", metavar="DIR",
                        help="visit every window and save a picture of each in DIR (needs --pid, xdotool, imagemagick)")
    args = parser.parse_args()
    if args.shots and args.pid is None:
        parser.error("--shots needs the --pid of the game")

    def play():
        learn(args.language)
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

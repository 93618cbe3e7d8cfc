#!/usr/bin/python3
"""Plays the road of a game of HAVLO running under Wine by the mouse, as a
player would, and checks it by what the X11 display shows: each window's
caption and place, and that a press changed what the window shows. Run by
run-road.sh, which gives it the display, a window manager and the game.

    road.py [--language da] [--shots DIR] [--timeout SECONDS]

Wine's windows have no accessibility tree on X11, so the controls are found at
their places in the design (client coordinates at scale 1, QT_SCALE_FACTOR
times them at another scale); with --shots DIR a picture of each window is
saved in DIR.
"""

import argparse
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")

# Where each window's frame stands on the screen (left, top), as the game
# places them; the title is centred instead.
PLACES = {"": (337, 216), "Input Form": (375, 82), "Farm Type?": (566, 98), "Bishop Household": (215, 351),
          "Chief Household": (227, 191), "Bondi Household": (299, 301), "Poor Household": (188, 63),
          "Your Community": (369, 146)}

# The middle of each control the road presses, in its window's client area.
ENTER = (274 + 66, 568 + 20)
MAP = (228, 144)
DEFAULTS = (352 + 84, 8 + 12)
START = (184 + 37, 568 + 12)
RANKS = {"Bishop": (48 + 30, 48 + 8), "Chief": (48 + 30, 80 + 8), "Bondi": (48 + 30, 112 + 8),
         "Poor": (48 + 30, 144 + 8)}
NEXT_YEAR = (336 + 64 + 76, 24 + 400 + 12)
DATE = (336, 476, 360, 40)  # below the decisions, where the household shows its date: left, top, width, height
BUTTONS = {"View Stock Details": ((88 + 84, 368 + 12), "Your Stock"),
           "View Your Land": ((88 + 84, 408 + 12), "Your Land"),
           "View Your Community": ((88 + 84, 448 + 12), "Your Community")}


class RoadError(Exception):
    pass


WORDS = {}


def learn(language):
    """The game's captions in LANGUAGE, from its .ts file."""
    if language == "en":
        return
    tree = ElementTree.parse(os.path.join(TRANSLATIONS, f"havlo_{language}.ts"))
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.text and translation.get("type") not in ("obsolete", "vanished"):
            WORDS.setdefault(message.findtext("source"), translation.text)


def words(english):
    return WORDS.get(english, english) if english not in ("HAVLO", "") else english


def x(*args, check=True):
    run = subprocess.run(list(args), capture_output=True, text=True)
    if check and run.returncode != 0:
        raise RoadError(f"{' '.join(args)}: {run.stderr.strip()}")
    return run.stdout.strip()


class Road:
    def __init__(self, timeout, scale, shots):
        self.deadline = time.monotonic() + timeout
        self.scale = scale
        self.shots = shots
        self.misplaced = []
        self.seen = set()
        self.frame_offset = None

    def wait_for(self, what, probe):
        while True:
            found = probe()
            if found:
                return found
            if time.monotonic() > self.deadline:
                raise RoadError(f"gave up waiting for {what}")
            time.sleep(0.2)

    @staticmethod
    def visible(caption):
        """The game's visible windows (Wine names their class after the
        program) whose name is CAPTION exactly."""
        ids = x("xdotool", "search", "--onlyvisible", "--class", "havlo", check=False).split()
        return [w for w in ids if x("xdotool", "getwindowname", w, check=False) == caption
                and "IsViewable" in x("xwininfo", "-id", w, check=False)]

    def window(self, english):
        """The window that shows ENGLISH's caption; where windows of several
        ranks share it, the one that was not there before."""
        caption = words(english)
        found = self.wait_for(f"the window '{caption}'",
                              lambda: self.visible(caption) if len(self.visible(caption)) == 1
                              else [w for w in self.visible(caption) if w not in self.seen])
        if len(found) != 1:
            raise RoadError(f"{len(found)} new windows show '{caption}'")
        self.seen.add(found[0])
        return found[0]

    def hidden(self, english):
        self.wait_for(f"'{words(english)}' to hide", lambda: not self.visible(words(english)))

    @staticmethod
    def geometry(window):
        info = x("xwininfo", "-id", window)
        value = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
        return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
                int(value["Width"]), int(value["Height"]))

    @staticmethod
    def frame(window):
        """The window manager's frame around WINDOW: left, right, top, bottom."""
        extents = x("xprop", "-id", window, "_NET_FRAME_EXTENTS", check=False)
        if "=" not in extents:
            return (0, 0, 0, 0)
        return tuple(int(n) for n in extents.split("=")[1].split(","))

    def check_place(self, english, window):
        """Wine keeps a window's client area where Windows' own frame would
        put it, and the window manager frames that: each client area stands
        off its design place by one and the same frame, the map's."""
        left, top, width, height = self.geometry(window)
        if english == "HAVLO":
            screen = [int(n) for n in x("xdotool", "getdisplaygeometry").split()]
            off = (2 * left + width - screen[0], 2 * top + height - screen[1])
            # Centred, but for the half of the caption's height above the client area.
            if abs(off[0]) > 2 or not 0 <= off[1] <= 2 * 30:
                self.misplaced.append(f"the title's client area stands {off} off the screen's centre, twice")
            step(f"the title's client area stands at {(left, top)}, centred")
        elif english in PLACES:
            place = PLACES[english]
            frame = (left - round(place[0] * self.scale), top - round(place[1] * self.scale))
            self.frame_offset = self.frame_offset or frame
            # At another scale than 1 Qt places a window by its logical size,
            # and Wine's frame of 23 device pixels rounds to half a logical one.
            slack = 0 if self.scale == 1 else 1
            if max(abs(frame[0] - self.frame_offset[0]), abs(frame[1] - self.frame_offset[1])) > slack:
                self.misplaced.append(f"'{words(english)}' stands {frame} off its place, not {self.frame_offset}")
            step(f"'{words(english)}' stands at {(left, top)}, its place and the frame {frame}")

    def press(self, window, place):
        x("xdotool", "windowactivate", "--sync", window, check=False)
        px, py = (round(n * self.scale) for n in place)
        x("xdotool", "mousemove", "--window", window, str(px), str(py), "click", "1")

    def picture(self, window, stem):
        if not self.shots:
            return
        time.sleep(0.5)
        path = os.path.join(self.shots, f"{stem}.png")
        x("/usr/bin/import", "-frame", "-window", window, path)
        print(f"picture: {path}", flush=True)

    def crop(self, window, box):
        left, top, width, height = (round(n * self.scale) for n in box)
        return subprocess.run(["/usr/bin/import", "-window", window, "-crop", f"{width}x{height}+{left}+{top}",
                               "rgb:-"], capture_output=True, check=True).stdout

    def opens(self, english, stem):
        window = self.window(english)
        self.check_place(english, window)
        self.picture(window, stem)
        return window

    def play(self):
        title = self.opens("HAVLO", "title")
        self.press(title, ENTER)
        world = self.opens("", "map")
        self.hidden("HAVLO")
        step("'Enter' showed the map, with no caption, and hid the title")
        self.press(world, MAP)
        inputs = self.window("Input Form")
        self.check_place("Input Form", inputs)
        before = self.crop(inputs, (200, 40, 40, 500))
        self.press(inputs, DEFAULTS)
        self.wait_for("the defaults in the boxes", lambda: self.crop(inputs, (200, 40, 40, 500)) != before)
        step("'Apply Default Values' filled the boxes")
        self.picture(inputs, "input")
        self.press(inputs, START)
        chooser = self.opens("Farm Type?", "chooser")
        self.hidden("Input Form")
        step("'Start' took the key variables and showed the chooser")
        for rank in ("Bishop", "Chief", "Bondi", "Poor"):
            self.press(chooser, RANKS[rank])
            household = self.opens(f"{rank} Household", f"{rank.lower()}-household")
            if rank == "Bishop":
                for year in (1051, 1052):
                    date = self.crop(household, DATE)
                    self.press(household, NEXT_YEAR)
                    self.wait_for(f"the date {year}", lambda: self.crop(household, DATE) != date)
                    step(f"'Survive to next year ...?' moved the date on to {year}")
            for button, (place, english) in BUTTONS.items():
                if button == "View Your Community" and rank != "Bishop":
                    continue
                self.press(household, place)
                shown = self.opens(english, f"{rank.lower()}-{english.split()[-1].lower()}")
                step(f"'{button}' of '{words(rank + ' Household')}' showed '{words(english)}'")
                x("xdotool", "windowactivate", "--sync", shown, check=False)
            step(f"the {rank.lower()}'s household, stock and land")
        if self.misplaced:
            raise RoadError("; ".join(self.misplaced))


def step(text):
    print(f"ok: {text}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--language", default="en")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--shots", metavar="DIR")
    args = parser.parse_args()
    learn(args.language)
    try:
        Road(args.timeout, args.scale, args.shots).play()
    except (RoadError, subprocess.CalledProcessError) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    print("the road under Wine is open", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

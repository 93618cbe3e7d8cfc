#!/usr/bin/python3
"""Plays the road of a game of HAVLO by keyboard alone, as a blind player
does with Orca, and checks what Orca says at every step: the boxes' names,
the error, the defaults' confirmation, the bishop's date and its years, and
each information window's figures with their meanings. Run by run-orca.sh,
which gives it a display, the buses, Orca writing its speech to a file, and
the running game.

Every key is pressed once the speech it answers has been heard; every step
waits for what is said, until the run's time is up.
"""

import argparse
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from road import DEFAULTS, RoadError, learn, words  # noqa: E402

# Speech is matched loosely, by its words and figures alone: screen readers
# and their releases differ in how they read punctuation ("75%" is "75
# percent", "kg/year" may be "kg slash year"), in the role words they add
# ("push button" or "button") and in where they break a text. Up to GAP such
# words may stand between two words of a text; nothing else may.
GAP = 3


def spoken_words(text):
    return re.findall(r"\w+", text.lower())


def said(heard, text, start):
    """Where the words of TEXT end in the words HEARD when they are said from
    START on; -1 when they are not."""
    wanted = spoken_words(text)
    for first in range(start, len(heard)):
        if heard[first] != wanted[0]:
            continue
        at = first
        for word in wanted[1:]:
            window = heard[at + 1:at + 2 + GAP]
            if word not in window:
                break
            at += 1 + window.index(word)
        else:
            return at + 1
    return -1

# The thirteen boxes in the input form's tab order, from its first focus.
BOXES_IN_TAB_ORDER = (
    "Cattle fodder, kg a year for a mature lactating adult",
    "Sheep and goat fodder, kg a year per mature lactating adult",
    "Pasture area, % of maximum possible pasture area",
    "Pasture yield, % of maximum normal yield",
    "Household floor area, square metres for each person of the hall",
    "Number of chief households",
    "Number of bondi households",
    "Number of tenant households",
    "Chief households' share, % of farm rents",
    "Bondi households' share, % of farm rents",
    "Community tithe level, % of domestic production",
    "Community rent level, % of domestic production",
)


def sent(lines):
    """The (language, text) of each line of the speech file."""
    return [tuple(line.split("\t", 1)) if "\t" in line else ("", line) for line in lines.splitlines()]


class Listener:
    def __init__(self, speech, pids, timeout):
        self.speech = speech
        self.pids = pids  # name: process id, each of which must live on
        self.deadline = time.monotonic() + timeout
        self.mark = 0

    def since_mark(self):
        """The texts said since the last key, a line each."""
        with open(self.speech, "rb") as speech:
            speech.seek(self.mark)
            return "\n".join(text for _, text in sent(speech.read().decode("utf-8", "replace")))

    def all_sent_in(self, language):
        """Every text was sent to be said in LANGUAGE, the player's."""
        with open(self.speech, encoding="utf-8", errors="replace") as speech:
            others = [(sent_in, text) for sent_in, text in sent(speech.read()) if sent_in != language]
        if others:
            listed = "\n".join(f"{sent_in!r}: {text}" for sent_in, text in others)
            raise RoadError(f"{len(others)} texts were not sent for '{language}':\n{listed}")

    def alive(self):
        for name, pid in self.pids.items():
            try:
                os.kill(pid, 0)
            except ProcessLookupError:
                raise RoadError(f"{name} ended") from None

    def act(self, *keys):
        """Presses the keys, one after the other, each held down as long as a
        player holds a key (a tenth of a second: a screen reader hears of a
        key later than the game does; a chord such as Alt+F4 longer), and
        listens from here on."""
        self.mark = os.path.getsize(self.speech)
        strokes = []
        for key in keys:
            held = "0.3" if "+" in key else "0.1"
            strokes += ["keydown", key, "sleep", held, "keyup", key, "sleep", "0.06"]
        subprocess.run(["xdotool", *strokes], check=True)

    def active(self, caption, step):
        """Waits until the window manager's active window is the game's
        window of that caption: the one that has the keyboard."""
        while True:
            self.alive()
            active = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                                    capture_output=True, text=True, check=False).stdout.strip()
            if active == caption:
                return
            if time.monotonic() > self.deadline:
                raise RoadError(f"{step}: the active window is '{active}', not '{caption}'")
            time.sleep(0.1)

    def settled(self):
        """What was said since the last key, once a moment has passed
        without anything more: what a player hears before pressing on."""
        size = -1
        while size != os.path.getsize(self.speech):
            size = os.path.getsize(self.speech)
            time.sleep(0.6)
        return self.since_mark()

    def figures_only(self, figure, step):
        """The one figure said since the last key is FIGURE, whole and once:
        not cut short, not said again, none of another box."""
        heard = re.findall(r"\d+(?:\.\d+)?", self.settled())
        if heard != [figure]:
            raise RoadError(f"{step}: Orca said the figures {heard}, not {figure}; it said:\n{self.since_mark()}")

    def once(self, text, step, besides=""):
        """TEXT has been said exactly once since the last key, leaving out
        where it is part of the text BESIDES."""
        heard = " ".join(spoken_words(self.settled()))
        heard = heard.replace(" ".join(spoken_words(besides)), "").split() if besides else heard.split()
        count = 0
        at = said(heard, text, 0)
        while at >= 0:
            count += 1
            at = said(heard, text, at)
        if count != 1:
            raise RoadError(f"{step}: Orca said '{text}' {count} times; it said:\n{self.since_mark()}")

    def never(self, text, step):
        """TEXT has not been said since the last key."""
        if said(spoken_words(self.settled()), text, 0) >= 0:
            raise RoadError(f"{step}: Orca said '{text}'; it said:\n{self.since_mark()}")

    def hear(self, *texts, step):
        """Waits until each text has been said, in this order, since the
        last key."""
        while True:
            self.alive()
            heard = spoken_words(self.since_mark())
            at = 0
            for text in texts:
                at = said(heard, text, at)
                if at < 0:
                    break
            else:
                return
            if time.monotonic() > self.deadline:
                raise RoadError(f"{step}: Orca did not say {texts!r}; it said:\n{self.since_mark()}")
            time.sleep(0.1)


def play(listen):
    listen.hear(words("Enter"), step="the title")
    listen.act("Return")
    listen.hear(words("Map of the North Atlantic: set the key variables"), step="the map")
    listen.act("Return")
    listen.hear(words(BOXES_IN_TAB_ORDER[0]), step="the input form")
    for box in BOXES_IN_TAB_ORDER[1:]:
        listen.act("Tab")
        listen.hear(words(box), step="the boxes")
    listen.act("Tab")
    listen.hear(words("Start"), step="the start button")
    listen.act("Return")
    # The error's words as a voice reads them: its abbreviation in words.
    listen.hear(words("Error", context="havlo::TFormInput"),
                words("Please fill all the boxes with numbers!", form="spoken"), step="the error box")
    # The error leads to the first box that does not hold a number.
    listen.act("Return")
    listen.hear(words(BOXES_IN_TAB_ORDER[0]), step="back from the error box")
    listen.active(words("Input Form"), step="back from the error box")
    listen.act("shift+Tab")
    listen.hear(words("Apply Default Values"), step="the defaults' button")
    listen.act("space")
    listen.hear(words("Every box holds its default value."), step="the defaults")
    # Every box heard with its figure whole, as it stands in the box.
    for box in BOXES_IN_TAB_ORDER:
        listen.act("Tab")
        listen.hear(words(box), DEFAULTS[box], step=f"the default of '{box}'")
        listen.figures_only(DEFAULTS[box], step=f"the default of '{box}'")
    listen.act("Tab")
    listen.hear(words("Start"), step="the start button")
    listen.act("Tab")
    fertility = "Stock fertility rate, %"
    listen.hear(words(fertility), DEFAULTS[fertility], step="the fertility box")
    listen.figures_only(DEFAULTS[fertility], step="the fertility box")
    listen.act("shift+Tab")
    listen.hear(words("Start"), step="the start button")
    # Return, which a sighted player would press as well: the chooser must be
    # heard whole, its name and its question.
    listen.act("Return")
    listen.hear(words("Farm Type?"), words("Choose Your Farm Type:"), words("Bishop"), step="the chooser")
    listen.act("space")
    listen.hear(words("Bishop Household"), words("The year is 1050"), step="the bishop's household")
    listen.never(words("House Image"), step="the bishop's household")
    # Orca's title command says the window's title.
    listen.act("KP_Insert+KP_Enter")
    listen.hear(words("Bishop Household"), step="the title command")

    listen.act(*["Tab"] * 7)
    listen.hear(words("Survive to next year ...?"), step="the year button")
    for year in (1051, 1052):
        listen.act("space")
        listen.hear(words("The date is %1", year), step=f"the year {year}")

    listen.act(*["shift+Tab"] * 4)
    listen.hear(words("View Stock Details"), step="the stock button")
    listen.act("space")
    herd_need = words("Your herd needs %1 kg of fodder a year").split("%1")
    listen.hear(words("Your Stock"), words("You have the following stock:"),
                words("%1    Cattle").replace("%1", "121"), words("%1    Sheep and Goats").replace("%1", "50"),
                words("Your animals have a fertility rate of:"), "75",
                words("Your stock requires the following fodder:"),
                words("Cattle"), "4400", words("kg a year"), words("Sheep and Goats"), "700", words("kg a year"),
                *(part for part in herd_need if part.strip()),
                words("Stock Production"), step="the stock window")
    # The caption around the focus said once, by Orca as the focus comes into it.
    listen.once(words("Stock Production"), besides=words("Help on stock production"), step="the stock window")

    # Each information window is left as a player leaves it, by keyboard, and
    # the household comes back, heard with its name and its date, with the
    # keyboard in it again.
    listen.act("Escape")
    back_in_household(listen, "the stock window")
    listen.act("shift+Tab", "shift+Tab")
    listen.hear(words("View Your Land"), step="the land button")
    listen.act("space")
    listen.hear(words("Your Land"), words("Your pasture consists of"), words("800 hectares of land, of which"),
                "40", words("Infield (Best Pasture)"), "50", words("Good Outfield"),
                "10", words("Average Outfield"), "0", words("Poor Outfield"), step="the land window")
    listen.act("alt+F4")
    back_in_household(listen, "the land window")
    listen.act("shift+Tab")
    listen.hear(words("View Your Community"), step="the community button")
    listen.act("space")
    listen.hear(words("Your Community"), "0", words("Bishop's Manor"), "1", words("District Chief"),
                "9", words("Free Farmers (Bondi)"), "15", words("Tenant Farmers"), words("Social Costs"),
                words("Social Tithes (tax): "), words("10% (of income)"),
                words("Rents (from tenants):"), words("10% (of income)"), step="the community window")
    listen.act("Escape")
    back_in_household(listen, "the community window")
    listen.act("Tab")
    listen.hear(words("View Your Land"), step="the household's keys after the community window")


def back_in_household(listen, left):
    step = f"back in the household from {left}"
    listen.hear(words("Bishop Household"), words("The date is %1", 1052), step=step)
    listen.active(words("Bishop Household"), step=step)
    listen.once(words("Bishop Household"), step=step)
    listen.never(words("House Image"), step=step)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--speech", required=True)
    parser.add_argument("--orca", type=int, required=True)
    parser.add_argument("--game", type=int, required=True)
    parser.add_argument("--language", default="en")
    parser.add_argument("--timeout", type=float, default=90)
    args = parser.parse_args()
    try:
        learn(args.language)
        listen = Listener(args.speech, {"Orca": args.orca, "the game": args.game}, args.timeout)
        play(listen)
        listen.all_sent_in(args.language)
    except RoadError as error:
        print(f"road failed: {error}", file=sys.stderr)
        return 1
    print(f"Orca said all of the road in '{args.language}'")
    return 0


if __name__ == "__main__":
    sys.exit(main())

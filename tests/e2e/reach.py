#!/usr/bin/python3
"""Plays the road to the bishop's household and its three windows with mouse
clicks alone, as a player on a small screen would, and checks that every
control clicked on the way lies within the mouse's reach: wholly inside the
screen's work area (the screen less its panels) and inside the visible part
of its window, that every window's frame lies wholly on the work area, in
the screen's pixels as the window manager frames it, and that a window
scrolls one way only where the work area has no more room that way. Run by
run-reach.sh, which gives it a display with a window manager and a panel,
the accessibility bus and the running game.

The accessibility tree only tells where each control is; every act on the
game is a click (or a turn of the wheel, to scroll a control into view) at a
point of the screen, through xdotool. The tree gives places in the game's
logical pixels, the X tools in the screen's: --scale is the game's
QT_SCALE_FACTOR between the two, which may be fractional. A control out of
reach, a frame off the work area, or a window that scrolls where it had room
to grow, is a fault: it is told at once, the road goes on through the
control's accessible action, and the run fails at its end with every fault
met, so that one run shows all that a player cannot reach.
"""

import argparse
import faulthandler
import math
import subprocess
import sys
import time

import road  # asks for the Atspi version it needs
from gi.repository import Atspi  # noqa: E402
from road import Role, RoadError, played, step

# Turns of the wheel given to bring one control into view before giving up.
MOST_TURNS = 60


class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, max(width, 0), max(height, 0)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def empty(self):
        return self.width <= 0 or self.height <= 0

    def __and__(self, other):
        x, y = max(self.x, other.x), max(self.y, other.y)
        return Rect(x, y, min(self.right, other.right) - x, min(self.bottom, other.bottom) - y)

    def contains(self, other):
        return (other.x >= self.x and other.y >= self.y
                and other.right <= self.right and other.bottom <= self.bottom)

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def __eq__(self, other):
        return vars(self) == vars(other)

    def __str__(self):
        return f"{self.width}x{self.height} at {self.x},{self.y}"


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True, timeout=10).stdout


def numbers(text):
    return [int(word) for word in text.split("=", 1)[1].replace(",", " ").split()]


def work_area():
    """The first desktop's work area, as the window manager gives it."""
    x, y, width, height = numbers(run("xprop", "-root", "_NET_WORKAREA"))[:4]
    return Rect(x, y, width, height)


class Reach(road.Road):
    def __init__(self, timeout, pid, scale, shots):
        super().__init__(timeout, pid)
        self.scale = scale
        self.shots = shots
        self.area = work_area()
        self.shot = 0
        self.faults = []

    def fault(self, text):
        """A control or title bar out of reach: said at once, and the road goes
        on, so that one run tells every such place."""
        self.faults.append(text)
        print(f"FAULT: {text}", flush=True)
        self.picture("fault")

    # --- where things are on the screen -------------------------------------

    def on_screen(self, accessible):
        """The accessible's rectangle in the screen's pixels, its edges rounded
        as Qt rounds them."""
        box = accessible.get_extents(Atspi.CoordType.SCREEN)

        def pixel(logical):
            return math.floor(logical * self.scale + 0.5)

        x, y = pixel(box.x), pixel(box.y)
        return Rect(x, y, pixel(box.x + box.width) - x, pixel(box.y + box.height) - y)

    @staticmethod
    def client(x_id):
        """The client area of an X window on the screen, and its frame extents
        (left, right, top, bottom) when a window manager framed it."""
        info = run("xwininfo", "-id", x_id)
        field = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
        client = Rect(int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"]),
                      int(field["Width"]), int(field["Height"]))
        extents = subprocess.run(["xprop", "-id", x_id, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
        return client, (numbers(extents) if "=" in extents else None)

    def x_window(self, window):
        """The game's visible X window whose client area is where the tree puts
        the window (the captions do not tell the windows apart, nor name the
        map), with its client area and frame extents."""
        self.fresh()
        want = self.on_screen(window)
        slack = math.ceil(self.scale) + 1  # a logical pixel rounded on the way is up to `scale` of the screen's
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                             capture_output=True, text=True).stdout.split()
        for x_id in ids:
            client, extents = self.client(x_id)
            if all(abs(a - b) <= slack for a, b in zip(vars(client).values(), vars(want).values())):
                return x_id, client, extents
        return None

    def settle(self, window):
        """Waits until the window's frame stays put (window managers place a
        window again once they have framed it), then checks that its title bar
        is on the work area. Gives the window's client area."""
        name = window.get_name()
        last = [None]

        def probe():
            found = self.x_window(window)
            if found is None or found[2] is None:
                last[0] = None
                return None
            now = (found[1], tuple(found[2]))
            if now == last[0]:
                return found
            last[0] = now
            time.sleep(0.2)
            return None

        _, client, (left, right, top, bottom) = self.wait_for(f"the window '{name}' to be framed and stay put", probe)
        frame_x, frame_y = client.x - left, client.y - top
        bar = Rect(frame_x, frame_y, client.width + left + right, top)
        if not (self.area.y <= frame_y and frame_y + top <= self.area.bottom
                and frame_x < self.area.right and bar.right > self.area.x):
            self.fault(f"the title bar of '{name}' is {bar}, not on the work area {self.area}")
        else:
            step(f"'{name}' shows, client area {client}, title bar {bar} on the work area {self.area}")
        frame = Rect(frame_x, frame_y, bar.width, client.height + top + bottom)
        if not self.area.contains(frame):
            self.fault(f"the frame of '{name}' is {frame}, not wholly on the work area {self.area}")
        self.check_scrolling(window, frame)
        self.picture(name)
        return client

    def check_scrolling(self, window, frame):
        """A window scrolls across only where its frame takes the work area's
        whole width, and up and down only where it takes its whole height: a
        window that could have been larger shows all it holds that way. A
        logical pixel's rounding on each edge and the frame's is let pass."""
        slack = 3 * math.ceil(self.scale)
        for bar in self.controls(window, Role.SCROLL_BAR):
            if not self.showing(bar):
                continue
            box = self.on_screen(bar)
            across = box.width > box.height
            length, room = (frame.width, self.area.width) if across else (frame.height, self.area.height)
            if length < room - slack:
                self.fault(f"'{window.get_name()}' scrolls {'across' if across else 'up and down'} in a frame of "
                           f"{frame}, though the work area {self.area} has room for more")

    def visible(self, window, control):
        """The part of the control that the player sees: within each of its
        ancestors (a scroll area's viewport among them), the window's client
        area on the screen and the work area."""
        part = self.on_screen(control) & self.client_area(window) & self.area
        node = control.get_parent()
        while node is not None and node != window and node.get_role() != Role.APPLICATION:
            part = part & self.on_screen(node)
            node = node.get_parent()
        return part

    def client_area(self, window):
        found = self.wait_for(f"the X window of '{window.get_name()}'", lambda: self.x_window(window))
        return found[1]

    def scroll_pane(self, control):
        """The scroll area round the control: a scroll pane, or what Qt shows
        of one, a node with a scroll bar among its children or theirs."""
        def has_bar(node, depth=2):
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is not None and (child.get_role() == Role.SCROLL_BAR or (depth > 1 and has_bar(child, depth - 1))):
                    return True
            return False
        node = control.get_parent()
        while node is not None and node.get_role() not in (Role.APPLICATION, Role.FRAME):
            if node.get_role() == Role.SCROLL_PANE or has_bar(node):
                return node
            node = node.get_parent()
        return None

    # --- acting with the mouse ----------------------------------------------

    def click(self, window, control, whole=True, action="Press"):
        """A left click on the control; where it is out of reach, a fault, and
        the control's accessible action takes the road on instead."""
        try:
            self.click_by_mouse(window, control, whole)
        except RoadError as error:
            self.fault(str(error))
            self.act(control, action)

    def click_by_mouse(self, window, control, whole):
        """A left click on the control, at the centre of its visible part. With
        `whole` the control must be seen whole; else any part of it will do.
        A control out of view in a scroll area is turned into it with the
        wheel, over the scroll area; one under another window is brought up
        with a click on its own window's title bar."""
        name = control.get_name()
        where = window.get_name()
        raised = False
        for _ in range(MOST_TURNS):
            self.fresh()
            rect, part = self.on_screen(control), self.visible(window, control)
            if part.empty() or (whole and part != rect):
                self.turn_into_view(window, control, rect, part)
                continue
            x, y = part.centre()
            x_id = self.x_window(window)[0]
            above = self.top_window_at(x, y)
            if above == x_id:
                break
            if raised:
                raise RoadError(f"'{name}' in '{where}' at {x},{y} stays under the window '{self.name_of(above)}' "
                                f"after a click on the title bar of '{where}'")
            self.raise_by_title_bar(window, x_id)
            raised = True
        else:
            raise RoadError(f"'{name}' in '{where}' stayed out of view after {MOST_TURNS} turns of the wheel")
        run("xdotool", "mousemove", str(x), str(y), "click", "1")
        step(f"clicked '{name}' at {x},{y}, inside its visible part {part}")

    def turn_into_view(self, window, control, rect, part):
        """One turn of the wheel over the scroll area round the control, the way
        that brings it into view; a control that no scroll area holds is out of
        reach."""
        name, where = control.get_name(), window.get_name()
        pane = self.scroll_pane(control)
        if pane is None:
            client = self.client_area(window)
            seen = "none" if part.empty() else f"only {part}"
            reach = client & self.area
            sides = [side for side, out in (("below", rect.bottom > reach.bottom), ("above", rect.y < reach.y),
                                            ("right of", rect.right > reach.right), ("left of", rect.x < reach.x))
                     if out]
            raise RoadError(f"'{name}' in '{where}' lies at {rect}, {' and '.join(sides)} what can be seen "
                            f"of its window, and {seen} of it can be seen: the window's client area is {client}, "
                            f"the work area {self.area}")
        view = self.visible(window, pane)
        if view.empty():
            raise RoadError(f"'{name}' in '{where}' lies at {rect} in a scroll area that is out of view")
        seen = view if part.empty() else part
        button = ("5" if rect.bottom > seen.bottom else "4" if rect.y < seen.y
                  else "7" if rect.right > seen.right else "6")
        # The wheel turns what lies on top at the pointer: over the part of
        # the control already seen (a control passes the wheel on to its
        # scroll area), else over the scroll area, its window raised first.
        x, y = seen.centre()
        x_id = self.x_window(window)[0]
        if self.top_window_at(x, y) != x_id:
            self.raise_by_title_bar(window, x_id)
        run("xdotool", "mousemove", str(x), str(y), "click", button)
        time.sleep(0.1)

    def top_window_at(self, x, y):
        """The managed window whose frame is uppermost at the point, by the
        window manager's stacking list (lowest first)."""
        stacking = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        for x_id in reversed(stacking.split("#", 1)[1].replace(",", " ").split()):
            x_id = str(int(x_id, 16))
            if "IsViewable" not in run("xwininfo", "-id", x_id):
                continue
            client, extents = self.client(x_id)
            left, right, top, bottom = extents or (0, 0, 0, 0)
            frame = Rect(client.x - left, client.y - top, client.width + left + right,
                         client.height + top + bottom)
            if frame.contains(Rect(x, y, 1, 1)):
                return x_id
        return None

    @staticmethod
    def name_of(x_id):
        return subprocess.run(["xdotool", "getwindowname", str(x_id)], capture_output=True, text=True).stdout.strip()

    def raise_by_title_bar(self, window, x_id):
        """A click on a free spot of the window's title bar, clear of the
        buttons at its ends, raises it, as a player would: along its middle,
        then along its upper and lower edges, which a window below may leave
        free of one that overlaps a tall title bar."""
        client, (left, right, top, _) = self.client(x_id)
        for y in (client.y - top + top // 2, client.y - top + 3, client.y - 3):
            for x in range(client.x + 40, client.x + client.width - 120, 20):
                if self.area.contains(Rect(x, y, 1, 1)) and self.top_window_at(x, y) == x_id:
                    run("xdotool", "mousemove", str(x), str(y), "click", "1")
                    step(f"clicked the title bar of '{window.get_name()}' at {x},{y} to raise it")
                    time.sleep(0.3)
                    return
        raise RoadError(f"no free spot on the title bar of '{window.get_name()}' to raise it by")

    def click_button(self, window, name, whole=True):
        self.click(window, self.control(window, Role.PUSH_BUTTON, name), whole)

    def picture(self, stem):
        if self.shots:
            self.shot += 1
            time.sleep(0.5)  # for the window to draw what it has just been given
            path = f"{self.shots}/{self.shot:02d}-{stem.replace(' ', '-').replace('?', '')}.png"
            subprocess.run(["/usr/bin/import", "-window", "root", path], check=True)
            print(f"picture: {path}", flush=True)

    # --- the road -------------------------------------------------------------

    def play(self):
        self.application()
        step(f"the work area is {self.area}")

        title = self.window("HAVLO")
        self.settle(title)
        self.click_button(title, "Enter")

        world = self.window("Map of the North Atlantic")
        self.window_hidden("HAVLO")
        self.settle(world)
        # The whole picture takes the click; any part of it will do.
        self.click_button(world, "Map of the North Atlantic: set the key variables", whole=False)

        inputs = self.window("Input Form")
        self.settle(inputs)
        self.click_button(inputs, "Apply Default Values")

        def filled():
            texts = {box.get_name(): self.text(box) for box in self.controls(inputs, Role.TEXT)}
            return texts == road.DEFAULTS

        self.wait_for("the defaults in the thirteen boxes", filled)
        step("'Apply Default Values' filled the thirteen boxes")
        self.click_button(inputs, "Start")

        chooser = self.window("Farm Type?")
        self.window_hidden("Input Form")
        self.settle(chooser)
        self.click(chooser, self.control(chooser, Role.RADIO_BUTTON, "Bishop"), action="Toggle")

        bishop = self.window("Bishop Household")
        self.control(bishop, Role.LABEL, "The year is 1050")
        self.settle(bishop)
        for button, name in (("View Stock Details", "Your Stock"), ("View Your Land", "Your Land"),
                             ("View Your Community", "Your Community")):
            self.click_button(bishop, button)
            self.settle(self.window(name))
        if self.faults:
            raise RoadError(f"{len(self.faults)} places out of the mouse's reach:\n  " + "\n  ".join(self.faults))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--timeout", type=float, default=40, help="seconds for the whole road")
    parser.add_argument("--pid", type=int, required=True, help="process id of the game")
    parser.add_argument("--scale", type=float, default=1, help="the game's QT_SCALE_FACTOR")
    parser.add_argument("--shots", metavar="DIR", help="save a picture of the screen as each window shows")
    args = parser.parse_args()

    # A call on the accessibility bus can block past every deadline of the
    # road's own: then say where, and end.
    faulthandler.dump_traceback_later(args.timeout + 5, exit=True)
    reach = Reach(args.timeout, args.pid, args.scale, args.shots)

    def play():
        try:
            reach.play()
        except RoadError:
            if not reach.faults:
                reach.picture("failed")
            raise

    if played(play):
        return 1
    print("every control of the road was within the mouse's reach", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

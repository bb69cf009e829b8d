"""The desktop as a user has it: what the windows show, and real key presses and mouse moves."""

import atexit
import io
import json
import re
import subprocess
from dataclasses import dataclass, field

from PIL import Image

from . import wine
from .waiting import PATIENCE, wait_until

SCREENSHOTS = wine.ROOT / "build/screenshots"


@dataclass
class Window:
    """A visible window, control, toolbar button or status bar part, as it was when looked at."""

    kind: str  # The window class, a toolbar's "button", a status bar's "part", a list's "line".
    id: int
    text: str
    rect: list  # Left, top, right, bottom on the screen.
    enabled: bool
    checked: bool
    handle: int = 0
    process: int = 0
    style: int = 0  # GWL_STYLE.
    focused: bool = False
    active: bool = False
    children: list = field(default_factory=list)  # All that are inside it, at any depth.

    @property
    def label(self):
        return re.sub("&(.)", r"\1", self.text)

    @property
    def center(self):
        return (self.rect[0] + self.rect[2]) // 2, (self.rect[1] + self.rect[3]) // 2

    def now(self):
        """The same top-level window as it is now, or None once it is gone or hidden."""
        return next((window for window in windows() if window.handle == self.handle), None)

    def child(self, key):
        """The first control with this id, or with this label or class."""
        for child in self.children:
            if key in (child.id, child.label, child.kind):
                return child
        raise AssertionError(f"No {key!r} in {self.text!r}, only {self.texts()}")

    def texts(self):
        return [child.label for child in self.children if child.text]

    def click(self):
        click(*self.center)


_probes = []


def _probe():
    """The window probe, started again when a restart of Wine has ended the one before."""
    if not _probes or _probes[-1].poll() is not None:
        probe = wine.start(wine.BUILD / "tests/system/window_probe.exe", stdin=subprocess.PIPE,
                           stdout=subprocess.PIPE, encoding="latin-1")
        atexit.register(probe.communicate)
        _probes.append(probe)
    return _probes[-1]


def windows():
    """The visible top-level windows, front first."""
    print(file=_probe().stdin, flush=True)
    return json.loads(_probe().stdout.readline(), object_hook=lambda fields: Window(**fields))


def describe():
    return "\n".join(f"  {window.text!r}: {window.texts()}" for window in windows())


def find_window(title):
    """The first window whose whole title matches a regular expression, or None."""
    return next((window for window in windows() if re.fullmatch(title, window.text)), None)


def wait_for_window(title, active=True, seconds=PATIENCE):
    """Waits until the window is there and, unless told otherwise, has the keyboard."""
    def ready():
        window = find_window(title)
        return window if window and (window.active or not active) else None

    return wait_until(ready, lambda: f"the window {title!r} among\n{describe()}", seconds)


def wait_until_gone(window):
    wait_until(lambda: not window.now(), lambda: f"{window.text!r} to go from\n{describe()}")


def answer(title, button="OK", active=True):
    """Waits for a message box, clicks one of its buttons and returns its text. A box that another
    program shows just after one of ours took the foreground may stay without the keyboard: Wine
    learns of the foreground from the window manager, later; the click is answered all the same."""
    box = wait_for_window(title, active)
    box.child(button).click()
    wait_until_gone(box)
    return "".join(child.text for child in box.children if child.kind == "Static")


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def press(*keys):
    """Keys by their X names: "Return", "ctrl+o", "Next", "F5"."""
    xdotool("key", "--delay", 40, *keys)


def type_text(text):
    xdotool("type", "--delay", 15, "--", text)


def click(x, y, button=1, times=1):
    xdotool("mousemove", x, y, "click", "--repeat", times, "--delay", 40, button)


def drag(start, end, release=True):
    middle = [(a + b) // 2 for a, b in zip(start, end)]
    xdotool("mousemove", *start, "mousedown", 1, "sleep", 0.1, "mousemove", *middle,
            "sleep", 0.1, "mousemove", *end, "sleep", 0.1, *(["mouseup", 1] if release else []))


def screenshot(window=None, name=None):
    """A picture of a window or the screen; with a name it is also kept in build/screenshots/."""
    data = subprocess.check_output(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"])
    picture = Image.open(io.BytesIO(data)).convert("RGB")
    if window:
        picture = picture.crop(window.rect)
    if name:
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        picture.save(SCREENSHOTS / f"{name}.png")
    return picture

"""Driving the previewer's main window."""

from PIL import ImageChops

from . import desktop, wine
from .case import SystemTest
from .waiting import wait_equal, wait_until

PROGRAM = wine.BIN / "Quillmar.exe"
SETTINGS = r"HKCU\Software\Tessavane\Quillmar"
TITLE = r"(.* -- )?Quillmar Previewer"

# The ids of the toolbar's controls and of the status bar.
PAGE_BOX, ZOOM_BOX, PAGE_COUNT, PAGE_SPIN, ZOOM_SPIN, STATUS_BAR = 300, 301, 401, 404, 405, 500

COLORS = {"RED": (255, 0, 0), "BLUE": (0, 0, 255), "#FF00FF": (255, 0, 255)}


def marked_pages(*texts):
    """A document of up to three pages, each with a patch of 2 by 1 inches in its own colour."""
    return "{PAGE}".join(
        f'{text}\n{{PEN COLOR="{color}" FILLCOLOR="{color}" FILLSTYLE="SOLID"}}'
        '{RECTANGLE ABSOLUTE FROM="2in,2in" TO="4in,3in"}{/PEN}'
        for text, color in zip(texts, COLORS))


def bounds_of(color, picture, tolerance=24):
    """Where a picture has this colour, or None."""
    bands = [band.point(lambda level, wanted=wanted: 255 * (abs(level - wanted) <= tolerance))
             for band, wanted in zip(picture.split(), color)]
    return ImageChops.multiply(ImageChops.multiply(bands[0], bands[1]), bands[2]).getbbox()


def page_in(picture):
    """The number of the marked page that a picture shows, or None."""
    def has_patch(color):
        bounds = bounds_of(color, picture)
        return bounds and bounds[2] - bounds[0] > 4

    return next((page for page, color in enumerate(COLORS.values(), 1) if has_patch(color)), None)


class PreviewerTest(SystemTest):
    """Starts every test without settings. `program` and `window` are those opened last."""

    def setUp(self):
        super().setUp()
        self.forget_key_afterwards(SETTINGS)

    def forget_key_afterwards(self, key):
        wine.delete_registry_key(key)
        self.addCleanup(wine.delete_registry_key, key)

    def launch(self, *arguments, **options):
        self.program = self.start(PROGRAM, "/NOREGSERVER", *arguments, **options)

    def open(self, *arguments, **options):
        self.launch(*arguments, **options)
        self.wait_until_ready()

    def wait_until_ready(self):
        """Until the previewer has the keyboard and nothing lies over it."""
        desktop.wait_for_window(TITLE)
        wait_equal(lambda: [window.kind for window in desktop.windows()
                            if window.kind != "tooltips_class32"], ["TfrmPreviewer"])
        self.window = desktop.wait_for_window(TITLE)

    def wait_for_exit(self):
        self.assertEqual(self.program.wait(timeout=60), 0)

    def control(self, key):
        return self.window.now().child(key)

    def wait_for_text(self, key, text):
        wait_equal(lambda: self.control(key).text, text)

    def retype(self, key, text):
        self.control(key).click()
        desktop.press("Home", "shift+End")
        desktop.type_text(text)

    def page_view(self):
        return desktop.screenshot(self.control("QuillmarPageView"))

    def patch(self, page=1):
        """The bounds of a marked page's patch in the page view, once it is there."""
        color = list(COLORS.values())[page - 1]
        return wait_until(lambda: bounds_of(color, self.page_view()), f"page {page}")

    def wait_for_page(self, page):
        """Until both the screen and the page box show this marked page."""
        wait_equal(lambda: (page_in(self.page_view()), self.control(PAGE_BOX).text),
                   (page, str(page)))

    def fill_in(self, title, text):
        """Types into a dialog's first box, and confirms."""
        desktop.wait_for_window(title)
        desktop.type_text(text)
        desktop.press("Return")

"""Paging, zooming, panning and finding in the previewer, with real keys and mouse."""

import itertools
import re

from support import desktop, wine
from support.previewer import (PAGE_BOX, PAGE_COUNT, PAGE_SPIN, SETTINGS, STATUS_BAR, ZOOM_BOX,
                               ZOOM_SPIN, PreviewerTest, bounds_of, marked_pages, page_in)
from support.waiting import wait_equal, wait_until

CYAN, TEAL, BLACK = (0, 255, 255), (0, 128, 128), (0, 0, 0)
IDC_TEXT_TO_ADD, IDC_X = 2111, 2142  # In the edit-text dialog.


def encloses(outer, inner):
    return all(outer.rect[axis] <= inner.rect[axis] and inner.rect[axis + 2] <= outer.rect[axis + 2]
               for axis in (0, 1))


def line_of(window, text):
    """A list's line."""
    return next(line for line in window.now().children if line.kind == "line" and line.text == text)


class View(PreviewerTest):
    def spin(self, key, up):
        left, top, right, bottom = self.control(key).rect
        desktop.click((left + right) // 2, top + 4 if up else bottom - 5)

    def wait_for_zoom(self, percent):
        self.wait_for_text(ZOOM_BOX, str(percent))

        def fits():
            left, _, right, _ = self.patch()
            return abs(right - left - 2 * 0.96 * percent) <= 2

        wait_until(fits, f"the page at {percent}%")

    def test_every_way_of_paging(self):
        self.open(self.write("a.txt", marked_pages("one", "two", "three")))
        self.wait_for_text(PAGE_COUNT, "out of 3")
        for keys, page in [(["Next"], 2), (["Next", "Next", "Prior"], 2), (["ctrl+End"], 3),
                           (["ctrl+Home"], 1), (["alt+v", "l"], 3), (["alt+v", "p"], 2)]:
            desktop.press(*keys)
            self.wait_for_page(page)
        for up, page in [(True, 1), (False, 2)]:
            self.spin(PAGE_SPIN, up)
            self.wait_for_page(page)
        for text, page in [("9", 3), ("0", 1), ("2x", 2)]:
            self.retype(PAGE_BOX, text)
            self.wait_for_page(page)

    def test_a_held_key_repeats_until_it_is_released(self):
        self.open(self.write("long.txt", "page\f" * 2000))
        desktop.xdotool("keydown", "Next")
        try:
            wait_until(lambda: int(self.control(PAGE_BOX).text) > 5, "the key to repeat")
        finally:
            desktop.xdotool("keyup", "Next")
        desktop.press("ctrl+Home")
        self.wait_for_text(PAGE_BOX, "1")

    def test_zoom_and_panning(self):
        self.open(self.write("a.txt", marked_pages("one")))
        self.wait_for_zoom(75)
        desktop.press("KP_Add", "KP_Add", "KP_Subtract")
        self.wait_for_zoom(80)
        self.spin(ZOOM_SPIN, up=False)
        self.wait_for_zoom(79)
        self.retype(ZOOM_BOX, "0")
        self.wait_for_zoom(79)
        self.retype(ZOOM_BOX, "2500")
        self.wait_for_zoom(250)

        left, top = self.patch()[:2]
        desktop.drag((600, 600), (500, 450))
        wait_equal(lambda: self.patch()[:2], (left - 100, top - 150))
        desktop.press("Down", "Left")
        wait_equal(lambda: self.patch()[:2], (left - 92, top - 158))
        desktop.click(600, 600, button=4, times=3)
        wait_equal(lambda: self.patch()[1], top)

    def test_find_walks_the_hits_and_cancel_clears_them(self):
        self.open(self.write("a.txt", marked_pages("none", "Plum plum", "plum")))
        desktop.press("f")
        self.fill_in("Find", "plum")
        self.wait_for_page(2)
        self.assertEqual(self.control("part").text, "3 Occurances Found on Pages 2,3"
                         '    (Press "N" for next page with an occurance on it)')
        self.assertTrue(bounds_of(CYAN, self.page_view()))
        self.wait_until_ready()
        desktop.press("n")
        self.wait_for_page(3)
        desktop.press("ctrl+a")
        self.assertEqual(desktop.answer('Search For "plum"'), "No more occurances were found!")

        self.wait_until_ready()
        desktop.press("ctrl+f")
        desktop.wait_for_window("Find")
        desktop.press("Escape")
        wait_until(lambda: not bounds_of(CYAN, self.page_view()), "the marks to go")
        self.wait_for_text("part", "")

        self.wait_until_ready()
        desktop.press("ctrl+f")
        desktop.wait_for_window("Find")
        desktop.type_text("PLUM")
        desktop.press("alt+m", "Return")
        self.assertEqual(desktop.answer(""), "String not found!")
        self.wait_for_text("part", "Not Found!")

    def test_a_triple_click_toggles_the_debug_buttons(self):
        self.open(self.write("a.txt", marked_pages("one")))
        desktop.click(*self.control("Zoom").center, times=3)
        wait_until(lambda: "Render" in self.window.now().texts(), "the debug buttons")
        for button, page in [("Clear", None), ("Render", 1)]:
            self.control(button).click()
            wait_equal(lambda: page_in(self.page_view()), page)
        self.control("DrawTestPattern").click()
        wait_until(lambda: bounds_of(TEAL, self.page_view(), tolerance=0), "the teal margin")
        self.control("ViewStats").click()
        statistics = desktop.answer("Debug Information", "Cancel")
        self.assertIn("Pixels Per Inch (Horiz)=72\r\n", statistics)
        self.assertIn("Pixels Per Inch (Horiz)=300\r\n", statistics)

        self.wait_until_ready()
        desktop.click(*self.control("Page").center, times=3)
        wait_until(lambda: "Render" not in self.window.now().texts(), "the debug buttons to go")

    def test_the_controls_explain_themselves(self):
        self.open(self.write("a.txt", marked_pages("one")))
        for control, hint in [("Box", "Draw a Box"), (PAGE_BOX, "Displayed Page"),
                              ("Print", "Click this button to print this report")]:
            desktop.xdotool("mousemove", *self.control(control).center)
            wait_until(lambda hint=hint: any(window.kind == "tooltips_class32" and
                                             window.text == hint for window in desktop.windows()),
                       lambda: f"the hint {hint!r} among\n{desktop.describe()}")


class Appearance(PreviewerTest):
    def assert_tidy(self, window, controls):
        for control in controls:
            left, top, right, bottom = control.rect
            self.assertTrue(window.rect[0] <= left and window.rect[1] <= top and
                            right <= window.rect[2] and bottom <= window.rect[3], control)
        for first, second in itertools.combinations(controls, 2):
            if encloses(first, second) or encloses(second, first):
                continue  # A frame around a group.
            self.assertFalse(all(first.rect[axis] < second.rect[axis + 2] and
                                 second.rect[axis] < first.rect[axis + 2] for axis in (0, 1)),
                             (first, second))

    def test_nothing_is_clipped_at_either_resolution(self):
        self.addCleanup(wine.set_screen_dpi, 96)
        for dpi in (96, 144):
            wine.set_screen_dpi(dpi)
            self.open(wine.ROOT / "examples/invoice.qm", cwd=wine.ROOT / "examples")
            for keys, title in [(["ctrl+f"], "Find"), (["ctrl+o"], "Open Quillmar Document"),
                                (["alt+h", "a"], "About")]:
                desktop.press(*keys)
                dialog = desktop.wait_for_window(title)
                self.assert_tidy(dialog, dialog.children)
                desktop.screenshot(dialog, f"{title.split()[0].lower()}_{dpi}")
                desktop.press("Escape")
                self.wait_until_ready()
            self.assertIn("Quillmar v3.4", dialog.texts())

            desktop.click(self.window.center[0], 8, times=2)  # On the title bar: restore.
            wait_until(lambda: self.control("Close").rect[1] > self.control("Zoom").rect[3],
                       "the toolbar to wrap")
            bar = self.control("QuillmarToolBar")
            self.assert_tidy(bar, [child for child in self.window.now().children
                                   if 100 <= child.id < STATUS_BAR])
            desktop.screenshot(self.window.now(), f"restored_{dpi}")
            self.control("Close").click()
            self.wait_for_exit()

    def test_every_other_window_at_either_resolution(self):
        self.addCleanup(wine.set_screen_dpi, 96)
        for dpi in (96, 144):
            wine.set_screen_dpi(dpi)
            self.write("invoice.qm", (wine.ROOT / "examples/invoice.qm").read_bytes())
            self.launch("invoice.qm")
            loading = wait_until(lambda: next((window for window in desktop.windows() if {
                "Loading File...", "Done!"} & set(window.texts())), None), "the loading window")
            desktop.screenshot(loading, f"loading_{dpi}")
            self.wait_until_ready()
            desktop.screenshot(self.window, f"main_{dpi}")
            if dpi == 96:  # A window of the size that the whole sheet needs, for the documents.
                def size():
                    left, top, right, bottom = self.window.now().rect
                    return right - left, bottom - top

                desktop.click(self.window.center[0], 8, times=2)
                wait_until(lambda: size()[0] < 800, "the window to be restored")
                desktop.xdotool("getactivewindow", "windowsize", 880, 990, "windowmove", 40, 60)
                wait_until(lambda: size()[1] > 900, "the window to grow")
                self.wait_until_ready()
                desktop.screenshot(self.window, "previewer")

            desktop.press("alt+f", "s")
            options = desktop.wait_for_window(r".*invoice\.qm -- Quillmar")
            desktop.screenshot(options, f"print_options_{dpi}")
            # A spin button covers the border of the box that it belongs to.
            self.assert_tidy(options, [child for child in options.children
                                       if child.kind != "msctls_updown32"])
            options.child("Cancel").click()
            self.wait_until_ready()
            self.control("Close").click()
            self.wait_for_exit()

            self.open(self.write(f"a{dpi}.txt", marked_pages("one")))
            left, top, right, bottom = self.patch()
            view = self.control("QuillmarPageView").rect
            self.control("Box").click()
            desktop.drag((view[0] + left, view[1] + bottom + 20),
                         (view[0] + right, view[1] + bottom + 80), release=False)
            wait_until(lambda: bounds_of(BLACK, self.page_view().crop(
                (left, bottom + 4, right + 4, bottom + 90))), "the rubber band")
            desktop.screenshot(self.window.now(), f"drawing_{dpi}")
            desktop.xdotool("mouseup", 1)
            self.wait_until_ready()

            self.control("Add Text").click()
            desktop.click(view[0] + left, view[1] + bottom + 120)
            dialog = desktop.wait_for_window("Add Text to Report")
            self.assert_tidy(dialog, [child for child in dialog.children if child.kind != "line"])
            desktop.screenshot(dialog, f"add_text_{dpi}")
            desktop.press("Escape")
            self.wait_until_ready()

            self.control("Edit Text").click()
            dialog = desktop.wait_for_window("Edit User Added Objects")
            dialog.child("RECT").click()
            wait_until(lambda: dialog.now().child("Delete").enabled, "the shape to be chosen")
            dialog = dialog.now()
            self.assert_tidy(dialog, [child for child in dialog.children if child.kind != "line"])
            desktop.screenshot(dialog, f"edit_text_{dpi}")
            desktop.press("Escape")
            self.wait_until_ready()
            desktop.press("Escape")
            self.wait_for_exit()


class Annotating(PreviewerTest):
    def spans(self, document):
        """The annotations of each page of a document, as (class, name or kind, text) rows."""
        pages = document.read_text("latin-1").split("{PAGE}")
        return [re.findall(r'\{SPAN CLASS="(\w+)"(?: NAME="(\w+)")?.*?\}(.*?)\{/SPAN\}', page)
                for page in pages]

    def black_in(self, area):
        return bounds_of(BLACK, self.page_view().crop(area), tolerance=8)

    def test_a_scrolled_page_takes_notes_where_they_are_put(self):
        wine.set_registry_value(SETTINGS, "Zoom Level", "250")
        document = self.write("a.txt", marked_pages("one"))
        self.open(document)
        before = self.patch()
        desktop.press(*["Down"] * 10, *["Right"] * 5)
        left, top, right, bottom = wait_until(
            lambda: (patch := self.patch()) != before and patch, "the page to scroll")
        self.assertEqual((left, top), (before[0] - 40, before[1] - 80))
        view = self.control("QuillmarPageView").rect
        inch = (right - left) // 2
        self.control("Line").click()
        desktop.drag((view[0] + left, view[1] + bottom + inch // 2),
                     (view[0] + right, view[1] + bottom + inch))
        wait_until(lambda: "AUTOSHAPE" in document.read_text("latin-1"), "the line in the file")
        corners = re.search(r'FROM="([\d.]+)in,([\d.]+)" TO="([\d.]+)in,([\d.]+)"',
                            document.read_text("latin-1")).groups()
        for value, wanted in zip(map(float, corners), (2, 3.5, 4, 4)):
            self.assertAlmostEqual(value, wanted, delta=0.02)

        # A text is placed from the corner of the printable area, which the rig's printer puts a
        # sixth of an inch into the paper.
        self.wait_until_ready()
        self.control("Add Text").click()
        desktop.click(view[0] + left, view[1] + bottom + inch)
        desktop.wait_for_window("Add Text to Report")
        desktop.type_text("Noted")
        desktop.press("Return")
        wait_until(lambda: "AutoText" in document.read_text("latin-1"), "the text in the file")
        place = re.search(r"TOP=([\d.]+)in LEFT=([\d.]+)in", document.read_text("latin-1"))
        for value, wanted in zip(map(float, place.groups()), (4 - 1 / 6, 2 - 1 / 6)):
            self.assertAlmostEqual(value, wanted, delta=0.02)

    def test_a_box_and_a_text_are_drawn_written_listed_and_deleted(self):
        document = self.write("a.txt", marked_pages("one", "two", "three"))
        self.open(document)
        desktop.press("Next")
        self.wait_for_page(2)
        left, top, right, bottom = self.patch(2)
        view = self.control("QuillmarPageView").rect
        inch = (right - left) // 2
        start = (view[0] + left, view[1] + bottom + round(inch / 2))
        end = (view[0] + right, view[1] + bottom + round(inch * 3 / 2))

        self.control("Filled").click()
        self.control("Box").click()
        desktop.drag(start, end, release=False)
        below = (left - inch // 2, bottom + 4, right + inch // 2, bottom + 4 * inch)
        band = wait_until(lambda: self.black_in(below), "the band")
        desktop.xdotool("mouseup", 1)
        wait_until(lambda: self.spans(document)[1], "the box in the file")
        self.assertEqual([len(page) for page in self.spans(document)], [0, 1, 0])
        shape = self.spans(document)[1][0][0]
        self.assertEqual(shape, "AUTOSHAPE")
        corners = re.search(r'FROM="([\d.]+)in,([\d.]+)" TO="([\d.]+)in,([\d.]+)"',
                            document.read_text("latin-1")).groups()
        for value, wanted in zip(map(float, corners), (2, 3.5, 4, 4.5)):
            self.assertAlmostEqual(value, wanted, delta=0.03)
        self.wait_until_ready()
        self.wait_for_page(2)
        drawn = wait_until(lambda: self.black_in(below), "the box")
        for edge, wanted in zip(drawn, band):
            self.assertLessEqual(abs(edge - wanted), 2)

        where = (start[0], end[1] + round(inch))
        self.control("Add Text").click()
        desktop.click(*where)
        desktop.wait_for_window("Add Text to Report")
        desktop.type_text("Noted")
        desktop.press("alt+r", "Right", "Right", "Return")
        wait_until(lambda: len(self.spans(document)[1]) == 2, "the text in the file")
        self.assertEqual(self.spans(document)[1][1][::2], ("AutoText", "Noted"))
        self.assertIn('ROTATE="2deg"', document.read_text("latin-1"))
        self.wait_until_ready()
        below_box = (below[0], where[1] - view[1] - 4, below[2], below[3])
        wait_until(lambda: self.black_in(below_box), "the text on the page")

        self.control("Edit Text").click()
        dialog = desktop.wait_for_window("Edit User Added Objects")
        column = dialog.child("Text Objects:").rect
        self.assertEqual([line.text for line in dialog.children
                          if line.kind == "line" and line.rect[2] <= column[2]], ["RECT", "Noted"])
        # A shape's place is shown, but only a text can be changed.
        line_of(dialog, "RECT").click()
        wait_until(lambda: dialog.now().child(IDC_X).enabled, "the shape's place")
        dialog.now().child(IDC_X).click()
        desktop.type_text("5")
        self.assertFalse(dialog.now().child("Apply").enabled)
        line_of(dialog, "Noted").click()
        wait_until(lambda: dialog.now().child(IDC_TEXT_TO_ADD).enabled, "the text")
        dialog.now().child(IDC_TEXT_TO_ADD).click()
        desktop.press("ctrl+a")
        desktop.type_text("Seen")
        dialog.now().child("Apply").click()
        wait_until(lambda: self.spans(document)[1][1][1:] == ("AutoText0", "Seen"), "the change")
        self.assertIn('FROM="2in,3.5"', document.read_text("latin-1"))

        line_of(dialog.now(), "Seen").click()
        wait_until(lambda: dialog.now().child("Delete").enabled, "the text to be chosen")
        dialog.now().child("Delete").click()
        wait_until(lambda: len(self.spans(document)[1]) == 1, "the text to go from the file")
        desktop.press("Return")
        self.wait_until_ready()
        wait_until(lambda: not self.black_in(below_box), "the text to go from the page")
        self.assertEqual(self.spans(document)[1][0][0], "AUTOSHAPE")
        desktop.press("Prior")
        self.wait_for_page(1)
        self.assertFalse(self.black_in(below))

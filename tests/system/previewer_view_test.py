"""Paging, zooming, panning and finding in the previewer, with real keys and mouse."""

import itertools

from support import desktop, wine
from support.previewer import (PAGE_BOX, PAGE_COUNT, PAGE_SPIN, STATUS_BAR, ZOOM_BOX,
                               ZOOM_SPIN, PreviewerTest, bounds_of, marked_pages, page_in)
from support.waiting import wait_equal, wait_until

CYAN, TEAL = (0, 255, 255), (0, 128, 128)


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


class Appearance(PreviewerTest):
    def assert_tidy(self, window, controls):
        for control in controls:
            left, top, right, bottom = control.rect
            self.assertTrue(window.rect[0] <= left and window.rect[1] <= top and
                            right <= window.rect[2] and bottom <= window.rect[3], control)
        for first, second in itertools.combinations(controls, 2):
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

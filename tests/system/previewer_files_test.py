"""The previewer's commands that open, save, print and fetch, its command line and its settings."""

import socket
import subprocess

from PIL import Image

from support import desktop, web, wine
from support.previewer import (COLORS, PAGE_BOX, PAGE_COUNT, SETTINGS, ZOOM_BOX, PreviewerTest,
                               bounds_of, marked_pages, page_in)
from support.spool import Spool
from support.waiting import wait_until

OPEN = "Open Quillmar Document"
TRANSFER_ERROR = "Error Transferring File"
MACHINE_SETTINGS = r"HKLM\Software\Tessavane\Quillmar"
INTERNET = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Internet Settings"
IDC_COPIES = 2020
PAINT = r"HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\pbrush.exe"

THREE_PAGES = marked_pages("one", "two", "three")


def set_default_value(key, value):
    wine.run("reg", "add", key, "/ve", "/d", value, "/f", check=True)


class FilesTest(PreviewerTest):
    def close_program(self, title):
        """Waits for the window of a program that the previewer has started, and closes it."""
        window = desktop.wait_for_window(title)
        desktop.press("alt+F4")
        desktop.wait_until_gone(window)
        self.wait_until_ready()


class Opening(FilesTest):
    def test_the_shown_document_stays_until_another_has_loaded(self):
        first = self.write("first.txt", THREE_PAGES)
        second = self.write("sub/second.txt", marked_pages("one", "two"))
        self.open("/D", "first.txt")

        desktop.press("ctrl+o")
        desktop.wait_for_window(OPEN).child("Browse").click()
        self.fill_in("Open", wine.windows_path(second))
        desktop.wait_for_window(OPEN).child("Cancel").click()
        self.wait_until_ready()
        desktop.press("Next")
        self.wait_for_page(2)

        desktop.press("ctrl+o")
        self.fill_in(OPEN, "missing.txt")
        self.assertIn('Error opening "missing.txt"', desktop.answer("Cannot Open File"))
        self.wait_until_ready()
        desktop.press("Next")
        self.wait_for_page(3)

        desktop.press("ctrl+o")
        desktop.wait_for_window(OPEN).child("Browse").click()
        self.fill_in("Open", wine.windows_path(second))
        desktop.wait_for_window(OPEN).child("OK").click()
        self.wait_for_text(PAGE_COUNT, "out of 2")
        self.wait_for_page(1)
        self.wait_until_ready()
        self.assertFalse(first.exists())
        desktop.press("Escape")
        self.wait_for_exit()
        self.assertTrue(second.exists())
        self.assertEqual(wine.registry_values(SETTINGS)["Open Dir"],
                         wine.windows_path(second.parent))

    def test_without_a_document_it_asks_and_ends_on_cancel(self):
        self.launch()
        desktop.wait_for_window(OPEN).child("Cancel").click()
        self.wait_for_exit()

    def test_a_binary_file_leaves_the_program_usable(self):
        self.open(self.write("noise.txt", bytes(range(256)).replace(b"{", b"") * 300))
        desktop.press("ctrl+End", "F5", "Escape")
        self.wait_for_exit()

    def test_editor_refresh_and_help(self):
        document = self.write("my report.txt", THREE_PAGES.replace("{PAGE}", "\f") + "\n" * 32000)
        self.open(document)
        desktop.press("ctrl+End", "ctrl+m")
        self.close_program(r"my report\.txt - Notepad")
        self.assertEqual(document.read_bytes().count(b"{PAGE}"), 2)

        self.write(document.name, THREE_PAGES + "{PAGE}four")
        desktop.press("F5")
        self.wait_for_text(PAGE_COUNT, "out of 4")
        self.wait_until_ready()
        self.wait_for_page(3)

        desktop.press("alt+h", "Return")
        self.close_program(r".*\\QUILLMAR\.TXT -- Quillmar Previewer")


class Saving(FilesTest):
    def test_each_form(self):
        # Notepad stands in for the PDF viewer and for Paint: its title tells what it was given.
        self.forget_key_afterwards(PAINT)
        set_default_value(PAINT, r"C:\windows\notepad.exe")
        self.addCleanup(set_default_value, r"HKCR\.pdf", "pdffile")
        set_default_value(r"HKCR\.pdf", "txtfile")
        wine.set_registry_value(SETTINGS, "Zoom Level", "10")  # It is slow with large pictures.
        document = self.write("a.txt", THREE_PAGES)
        content = document.read_bytes()
        self.open(document)
        desktop.press("Next")

        desktop.press("ctrl+s")
        self.fill_in(r"Save File As\.\.\.", "the copy")
        self.assertEqual(desktop.answer(""), "File Saved")
        self.assertEqual((self.folder / "the copy.txt").read_bytes(), content)

        self.wait_until_ready()
        desktop.press("ctrl+s")
        self.fill_in(r"Save File As\.\.\.", "a.txt")
        wait_until(lambda: "Yes" in desktop.windows()[0].texts(), "the question")
        desktop.answer(r"Save File As\.\.\.", "Yes")
        self.assertEqual(desktop.answer(""), "File Saved")
        self.assertEqual(document.read_bytes(), content)

        self.wait_until_ready()
        desktop.press("alt+f", "f")
        self.fill_in(r"Save PDF As\.\.\.", "the report")
        self.close_program(r"the report\.pdf - Notepad")
        text = subprocess.check_output(["pdftotext", self.folder / "the report.pdf", "-"])
        self.assertEqual(text.split(), [b"one", b"two", b"three"])

        for name, kind in [("the page.bmp", "BMP"), ("the page.jpeg", "JPEG")]:
            desktop.press("ctrl+g")
            self.fill_in(r"Save Web Graphic As\.\.\.", name)
            self.close_program(f"{name} - Notepad")
            with Image.open(self.folder / name) as picture:
                self.assertEqual((picture.format, page_in(picture.convert("RGB"))), (kind, 2))

    def test_failures_are_reported(self):
        document = self.write("a.txt", THREE_PAGES)
        self.open(document)
        document.unlink()
        desktop.press("ctrl+s")
        self.fill_in(r"Save File As\.\.\.", "copy")
        self.assertEqual(desktop.answer(""), "Error Saving File!")
        self.wait_until_ready()
        desktop.press("alt+f", "f")
        self.fill_in(r"Save PDF As\.\.\.", "report")
        self.assertIn("Error #4 while producing PDF Document\r\nMakePDF: ",
                      desktop.answer("Error Producing PDF Document!"))
        self.assertEqual(list(self.folder.iterdir()), [])


class Printing(FilesTest):
    def test_the_switch_prints_deletes_and_ends(self):
        spool = Spool()
        document = self.write("a.txt", THREE_PAGES)
        self.launch("/d", "/print", document)
        self.wait_for_exit()
        self.assertEqual([job.page_count for job in spool.wait_for_jobs(1)], [3])
        self.assertFalse(document.exists())

        self.launch("/P", document)
        desktop.answer("Cannot Open File")
        self.wait_for_exit()
        self.assertEqual(len(spool.jobs()), 1)

    def test_keys_during_a_job_wait_for_it_and_the_controls_come_back(self):
        spool = Spool()
        self.open(self.write("long.txt", "\f".join(["a line of the listing\n" * 50] * 60)))
        desktop.press("ctrl+p", "Next", "KP_Add", "F5")
        self.assertEqual([job.page_count for job in spool.wait_for_jobs(1)], [60])
        self.wait_until_ready()
        self.wait_for_text(PAGE_BOX, "2")
        self.wait_for_text(ZOOM_BOX, "80")
        self.assertTrue(all(child.enabled for child in self.window.now().children))

        desktop.press("ctrl+p", "Escape")
        self.wait_for_exit()
        self.assertEqual([job.page_count for job in spool.wait_for_jobs(2)], [60, 60])

    def test_the_options_window_sets_the_range_copies_and_colours(self):
        options_title = r".*a\.txt -- Quillmar"
        spool = Spool()
        self.open(self.write("a.txt", THREE_PAGES))
        desktop.press("alt+f", "s")
        options = desktop.wait_for_window(options_title)
        options.child("Current Printer:").click()
        wait_until(lambda: "Laser:Laser" in options.now().texts(), "the printer's name")
        options.child("MS LineDraw").click()
        desktop.wait_for_window("Font")
        desktop.press("ctrl+a")
        desktop.type_text("Courier New")
        desktop.press("Return")
        wait_until(lambda: "Courier New" in desktop.wait_for_window(options_title).texts(),
                   "the chosen face")
        options.child("Printer Setup...").click()
        dialog = desktop.wait_for_window("Print")
        dialog.child("Pages").click()
        for box, text in [(1152, "2"), (1153, "3"), (1154, "2")]:
            dialog.child(box).click()
            desktop.press("ctrl+a", "BackSpace")
            desktop.type_text(text)
        dialog.child("OK").click()
        desktop.wait_until_gone(dialog)
        options = desktop.wait_for_window(options_title)
        self.assertEqual(options.child(IDC_COPIES).text, "2")
        options.child("Monochrome").click()
        options.child('Use "MS LineDraw" font for Lines').click()
        options.child("Ok").click()
        self.wait_until_ready()
        self.assertEqual(wine.registry_values(SETTINGS)["Use MS LineDraw Font"], "Yes")

        desktop.press("ctrl+p")
        jobs = spool.wait_for_jobs(2)
        self.assertEqual([job.page_count for job in jobs], [2, 2])
        pdf = jobs[0].to_pdf(self.folder / "job.pdf")
        subprocess.run(["pdftoppm", "-r", "20", "-png", pdf, self.folder / "job"], check=True)
        for picture in sorted(self.folder.glob("job*.png")):
            with Image.open(picture) as page:
                self.assertFalse(any(bounds_of(color, page.convert("RGB"))
                                     for color in COLORS.values()), picture.name)

        # Another document is printed whole.
        self.wait_until_ready()
        desktop.press("ctrl+o")
        self.fill_in(OPEN, wine.windows_path(self.write("b.txt", THREE_PAGES)))
        self.wait_until_ready()
        desktop.press("ctrl+p")
        self.assertEqual([job.page_count for job in spool.wait_for_jobs(4)[2:]], [3, 3])

    def test_without_a_printer_it_says_so_once_and_still_shows_the_pages(self):
        subprocess.run(["lpadmin", "-x", "Laser"], check=True)
        self.addCleanup(subprocess.run, ["lpadmin", "-d", "Laser"], check=True)
        self.addCleanup(subprocess.run, ["lpadmin", "-p", "Laser", "-E", "-v", "file:///dev/null",
                                         "-m", "drv:///sample.drv/generic.ppd"], check=True,
                        stderr=subprocess.DEVNULL)
        self.launch(self.write("a.txt", THREE_PAGES))
        self.assertIn("could not find any installed printers",
                      desktop.answer("No Printers Installed"))
        self.wait_until_ready()
        desktop.press("Next")
        self.wait_for_page(2)
        desktop.press("ctrl+p")
        self.assertEqual(desktop.answer("Error Printing Document!"), "No printers are installed.")
        self.wait_until_ready()
        desktop.press("alt+f", "s")
        desktop.wait_for_window(r".*a\.txt -- Quillmar").child("Cancel").click()
        self.wait_until_ready()
        desktop.press("Next")
        self.wait_for_page(3)
        desktop.press("Escape")
        self.wait_for_exit()


class Fetching(FilesTest):
    def setUp(self):
        super().setUp()
        self.own = self.write("own.txt", marked_pages("one", "two"))
        self.write("site/a.txt", THREE_PAGES)
        self.server = self.enterContext(web.Server(self.folder / "site", {
            "/cut": web.reply(b"the beginning", length=1000),
            "/empty": web.reply(b""),
            "http://far.invalid:80/a.txt": web.reply(b"1\f2\f3\f4"),
        }))
        self.earlier = set()
        self.earlier = self.temporary_files()

    def temporary_files(self):
        return set(wine.DRIVE_C.glob("users/*/**/Temp/QM*.TMP")) - self.earlier

    def test_a_fetched_document_is_shown_and_then_deleted(self):
        self.open(self.server.url + "/a.txt")
        self.wait_for_page(1)
        self.assertEqual([request.headers["User-Agent"] for request in self.server.requests],
                         ["QM3"])
        self.assertEqual(len(self.temporary_files()), 1)
        desktop.press("alt+F4")
        self.wait_for_exit()
        self.assertEqual(self.temporary_files(), set())

    def test_a_failed_transfer_is_reported_and_harms_nothing(self):
        dead = self.enterContext(socket.socket())
        dead.bind(("127.0.0.1", 0))
        self.open(self.own)
        for url, title, text in [
            (self.server.url + "/missing", TRANSFER_ERROR, "Error Code:404\r\n"),
            (self.server.url + "/cut", TRANSFER_ERROR, "Error Code:"),
            (self.server.url + "/empty", "Error", "No file was retrieved from the server"),
            (f"http://127.0.0.1:{dead.getsockname()[1]}/", TRANSFER_ERROR, "Error Code:12029"),
        ]:
            desktop.press("ctrl+o")
            self.fill_in(OPEN, url)
            self.assertIn(text, desktop.answer(title))
            self.wait_until_ready()
        desktop.press("Next")
        self.wait_for_page(2)
        self.assertEqual(self.temporary_files(), set())
        desktop.press("Escape")
        self.wait_for_exit()
        self.assertTrue(self.own.exists())

    def test_the_users_proxy_is_used(self):
        self.addCleanup(wine.set_registry_value, INTERNET, "ProxyEnable", 0)
        wine.set_registry_value(INTERNET, "ProxyServer", self.server.host)
        wine.set_registry_value(INTERNET, "ProxyEnable", 1)
        self.open("http://far.invalid/a.txt")
        self.wait_for_text(PAGE_COUNT, "out of 4")
        desktop.press("Escape")
        self.wait_for_exit()


class Settings(FilesTest):
    def test_they_are_found_again_after_a_restart(self):
        document = self.write("a.txt", THREE_PAGES)
        wine.set_registry_value(SETTINGS, "Zoom Level", "301")
        self.open(document)
        self.wait_for_text(ZOOM_BOX, "70")
        desktop.press("KP_Add", "Escape")
        self.wait_for_exit()

        wine.set_registry_value(SETTINGS, "Exit On Esc", "no")
        self.forget_key_afterwards(MACHINE_SETTINGS)
        wine.set_registry_value(MACHINE_SETTINGS, "No Open or Save", 0)
        self.open(document)
        desktop.press("Escape", "ctrl+o", "ctrl+s", "ctrl+g", "KP_Add")
        self.wait_for_text(ZOOM_BOX, "80")
        desktop.press("alt+f", "Return")
        desktop.wait_for_window(r"Save PDF As\.\.\.")

    def test_those_that_were_not_read_are_not_written(self):
        stored = {"Zoom Level": "120", "Save TXT Dir": "0x7", "Open Dir": r"C:\Reports"}
        for name, value in {**stored, "Save TXT Dir": 7}.items():
            wine.set_registry_value(SETTINGS, name, value)

        self.launch(self.write("a.txt", THREE_PAGES))
        self.assertEqual(desktop.answer("Quillmar"), "Invalid data type for 'Save TXT Dir'")
        self.wait_until_ready()
        desktop.press("KP_Add", "Escape")
        self.wait_for_exit()
        self.assertEqual(wine.registry_values(SETTINGS), stored)

"""Updates from a real web server, through the form and through message boxes."""

import io
import subprocess
import sys
import threading
import zipfile

import dbfread

from support import desktop, web, wine
from support.launcher import (ARCHIVE_URL, FORM, LauncherTest, certificate, click_when_offered,
                              lines, publishing, register_zip_component)
from support.waiting import PATIENCE, wait_equal, wait_until

NEW_PACKAGE = publishing.package("1.1.0")
LAUNCHER = (wine.BIN / "LOADER.EXE").read_bytes()
NEWER_LAUNCHER = LAUNCHER.replace("1.27.0".encode("utf-16-le"), "1.28.0".encode("utf-16-le"))
NOT_EXTRACTED = "Error extracting update file!"
NOT_DOWNLOADED = "Error downloading update file!"


class UpdateTest(LauncherTest):
    def key(self, field):
        return next(iter(dbfread.DBF(self.home / "LEAGUE.KEY")))[field]

    def assert_refused(self, message):
        before = self.installed()
        process = self.launch()
        click_when_offered("Get Updates")
        desktop.screenshot(desktop.wait_for_window("LEAGUE"), "update-refused")
        self.assertIn(message, desktop.answer("LEAGUE"))
        self.assert_runs("1.0.0", process)
        self.assertTrue(self.installed() == before, sorted(self.installed()))


class FormTest(UpdateTest):
    def test_the_form_lists_describes_and_installs(self):
        publishing.write_key_file(self.home / "LEAGUE.KEY", self.server.url + "/update/league")
        publishing.write_key_file(self.home / "ROSTER.KEY", self.server.url + "/update", "AUTO")
        for ending in "info", "html":
            self.write(f"site/update/league/league(01.%%.___.msg.{ending}", "Back up first.")
        self.publish({"LEAGUE.APP": NEW_PACKAGE, "reports/table.frx": b"report"})

        process = self.launch()
        form = desktop.wait_for_window(FORM)
        self.assertEqual(lines(form), [["LEAGUE", "Ask User", ""], ["ROSTER", "Automatic", ""]])
        self.assertIsNotNone(desktop.find_window("Tessavane"))
        desktop.screenshot(name="update-form")
        desktop.click(*form.child("line").center, times=2)
        wait_equal(lambda: lines(form)[0][1], "Automatic")

        desktop.press("Return")
        wait_equal(lambda: lines(form), [["LEAGUE", "Available", "v1.1.0"],
                                         ["ROSTER", "Not Available", "Nothing New"],
                                         ["Message for LEAGUE users", "Double Click", "To View"]])
        wait_until(lambda: "What is new:\r\nnothing much." in form.now().texts(), "the description")
        desktop.press("End")
        wait_equal(lambda: form.now().child("Edit").text, "Back up first.")
        desktop.screenshot(form, "update-form-checked")
        desktop.press("alt+u")
        self.assert_runs("1.1.0, just updated", process)

        self.assertEqual(self.server.requests[0].path, "/update/UpdateApp.php"
                         "?prg=XXXX&app=LEAGUE&league=North%20Valley&ver=01.00.000")
        self.assertEqual(self.key("DOUPDATE"), "AUTO")
        self.assertEqual(self.key("VERSION"), publishing.scram("1.1.0    "))
        self.assertEqual(self.installed()["reports/table.frx"], b"report")
        self.assert_runs("1.1.0", self.launch())  # Nothing new, and nothing to click.

    def test_a_mode_that_cannot_be_stored_is_explained(self):
        publishing.write_key_file(self.home / "LEAGUE.KEY", self.server.url + "/update/league")
        process = self.launch()
        form = desktop.wait_for_window(FORM)
        (self.home / "LEAGUE.KEY").unlink()
        desktop.click(*form.child("line").center, times=2)
        wait_until(lambda: form.now().child("Edit").text.startswith("Error Setting Preference: "),
                   "the error in the description box")
        desktop.screenshot(form, "update-form-mode-error")
        click_when_offered("Skip Update")
        self.assert_runs("1.0.0", process)

    def test_escape_cancels_a_download(self):
        cancelled = threading.Event()
        self.addCleanup(cancelled.set)

        def slow(request):
            web.reply(b"", length=5_000_000)(request)
            while not cancelled.wait(0.02):
                request.wfile.write(bytes(1000))

        self.server.routes[ARCHIVE_URL] = slow
        process = self.launch()
        click_when_offered("Get Updates")
        desktop.wait_for_window(r'(?s)Downloading Update "LEAGUE.1.1.0.appl"\.\.\..*'
                                r"out of 5000000 complete.*remaining\)", active=False)
        desktop.screenshot(name="update-progress")
        desktop.press("Escape")
        desktop.screenshot(desktop.wait_for_window("LEAGUE"), "update-cancel-question")
        self.assertIn("cancel the download?", desktop.answer("LEAGUE", "Yes"))
        self.assertEqual(desktop.answer("LEAGUE"), NOT_DOWNLOADED)
        self.assert_runs("1.0.0", process)
        self.assertEqual(list(self.home.glob("*.appl")), [])

    def test_the_example_plays_through(self):
        wine.run("regsvr32", "/s", "/u", wine.BIN / "BRIXZIP.DLL", check=True)
        self.addCleanup(register_zip_component)
        example = subprocess.Popen([sys.executable, wine.ROOT / "examples/update/show_update.py"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(example.kill)
        desktop.screenshot(desktop.wait_for_window("Register ActiveX Control"), "update-register")
        desktop.answer("Register ActiveX Control", "Yes")
        click_when_offered("Skip Update")
        self.assert_runs("1.0.0")
        click_when_offered("Check for Updates")
        click_when_offered("Get Updates")
        self.assert_runs("1.1.0, just updated")
        click_when_offered("Check for Updates")
        form = wait_until(lambda: "Close" in (f := desktop.wait_for_window(FORM)).texts() and f, "Close")
        self.assertFalse(form.child("Get Updates").enabled)
        desktop.screenshot(form, "update-form-nothing-new")
        desktop.press("Return")
        self.assert_runs("1.1.0", example)


class MessageBoxTest(UpdateTest):
    def test_cancel_says_goodbye_no_asks_about_later_and_yes_installs(self):
        self.write("home/Check1.upd", b"")
        process = self.launch()
        desktop.screenshot(desktop.wait_for_window(r"Install Update\?"), "update-question")
        desktop.answer(r"Install Update\?", "Cancel")
        desktop.screenshot(desktop.wait_for_window("Goodbye", active=False), "launcher-goodbye")
        self.assertEqual(process.wait(PATIENCE), 0)
        self.assertFalse((self.home / "players.dbf").exists())

        process = self.launch()
        desktop.answer(r"Install Update\?", "No")
        desktop.screenshot(desktop.wait_for_window(r"Check for Updates\?"), "update-future-question")
        self.assertIn('No="Ask each Time', desktop.answer(r"Check for Updates\?", "No"))
        self.assert_runs("1.0.0", process)
        self.assertEqual(self.key("DOUPDATE"), "ASK")

        process = self.launch()
        self.assertEqual(desktop.answer("LEAGUE", "Yes"),
                         "Do you want to check the internet for updates to League Manager?")
        self.assertIn("install v1.1.0 of League Manager?", desktop.answer(r"Install Update\?", "Yes"))
        self.assert_runs("1.1.0, just updated", process)
        self.assertEqual(self.key("VERSION"), publishing.scram("1.1.0    "))


class NewLauncherTest(UpdateTest):
    def test_a_newer_launcher_replaces_the_renamed_copy(self):
        self.publish({"LEAGUE.APP": NEW_PACKAGE, "LOADER.EXE": NEWER_LAUNCHER})
        alien = (wine.BUILD / "tests/system/window_probe.exe").read_bytes()
        self.write("home/ALIEN.EXE", alien)
        self.write("home/ALIEN.DLL", b"")
        process = self.launch()
        click_when_offered("Get Updates")
        self.assertEqual(process.wait(PATIENCE), 0)
        desktop.screenshot(desktop.wait_for_window("LOADER"), "launcher-copies-updated")
        self.assertEqual(desktop.answer("LOADER"), "1 .EXE FILE(s) updated!\rReady to launch "
                         f'"{wine.windows_path(self.home / "LEAGUE.APP")}"')
        self.assert_runs("1.1.0, just updated")
        wait_until(lambda: not desktop.find_window("LOADER"), "the new launcher's end")
        self.assertTrue(self.installed()["LEAGUE.EXE"] == NEWER_LAUNCHER)
        self.assertTrue(self.installed()["ALIEN.EXE"] == alien)

    def test_an_update_may_replace_the_running_launcher_and_zip_component(self):
        wine.run("regsvr32", "/s", self.home / "BRIXZIP.DLL", check=True)
        self.addCleanup(register_zip_component)
        files = {"LEAGUE.APP": NEW_PACKAGE, "LEAGUE.EXE": NEWER_LAUNCHER,
                 "BRIXZIP.DLL": (wine.BIN / "BRIXZIP.DLL").read_bytes() + b"newer"}
        self.publish(files)
        expected = {**self.installed(), **files}
        process = self.launch()
        click_when_offered("Get Updates")
        self.assert_runs("1.1.0, just updated", process)
        self.assert_runs("1.1.0", self.launch())  # This start clears the replaced programs away.
        expected["LEAGUE.KEY"] = self.installed()["LEAGUE.KEY"]
        self.assertTrue(self.installed() == expected, sorted(self.installed()))


class RefusalTest(UpdateTest):
    def test_a_bad_download_or_archive_changes_nothing(self):
        sound = self.archive.read_bytes()
        damaged = bytearray(sound)
        damaged[len(sound) // 2] ^= 1

        def with_last_entry(name):
            """The sound archive, whose new package comes first, with one more entry."""
            archive = io.BytesIO(sound)
            with zipfile.ZipFile(archive, "a") as writing:
                writing.writestr(name, "out")
            return web.reply(archive.getvalue())

        cases = [("error status", web.reply(sound, status=500), NOT_DOWNLOADED),
                 ("broken off", web.reply(sound, length=len(sound) + 1), NOT_DOWNLOADED),
                 ("damaged", web.reply(damaged), NOT_EXTRACTED)]
        for name in ["../outside.txt", "reports\\..\\..\\outside.txt", "/outside.txt",
                     "C:/outside.txt", "//127.0.0.1/c$/outside.txt", "aux.txt",
                     "LEAGUE.APP:outside.txt", "league.app"]:
            cases.append((name, with_last_entry(name), NOT_EXTRACTED))
        for name, route, message in cases:
            with self.subTest(name):
                self.server.routes[ARCHIVE_URL] = route
                self.assert_refused(message)
        self.assertFalse((wine.DRIVE_C / "outside.txt").exists())
        self.assertEqual(list(self.folder.rglob("outside.txt")), [])

    def test_a_signed_launcher_takes_only_its_own_signer_s_programs(self):
        def signed(program, signer):
            source, result = self.write("unsigned.bin", program), self.folder / "signed.bin"
            result.unlink(missing_ok=True)
            subprocess.run(["osslsigncode", "sign", "-certs", signer[0], "-key", signer[1],
                            "-in", source, "-out", result], check=True, capture_output=True)
            return result.read_bytes()

        ours, theirs = certificate(self.folder, "Tessavane"), certificate(self.folder, "Other")
        self.write("home/LEAGUE.EXE", signed(LAUNCHER, ours))
        genuine = signed(NEW_PACKAGE, ours)
        for name, package in [("unsigned", NEW_PACKAGE), ("theirs", signed(NEW_PACKAGE, theirs)),
                              ("altered", genuine.replace(b"has joined", b"has hacked"))]:
            with self.subTest(name):
                self.publish({"LEAGUE.APP": package})
                self.assert_refused(NOT_EXTRACTED)

        self.publish({"LEAGUE.APP": genuine, "notes.txt": b"No program, so no signature."})
        process = self.launch()
        click_when_offered("Get Updates")
        self.assert_runs("1.1.0, just updated", process)

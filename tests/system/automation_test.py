"""Script clients, which start the server on demand and call it through IDispatch."""

import itertools
import os
import re
import shutil
import subprocess
import sys
import threading
from pathlib import Path

from support import desktop, wine
from support.case import SystemTest
from support.spool import Spool
from support.waiting import wait_equal

PROGRAM = wine.BIN / "Quillmar.exe"
CLASS_ID = "{5F6FE4ED-247A-4B4F-B9C7-F757DA638FD7}"
CLASS_KEY = rf"HKCR\CLSID\{CLASS_ID}"
LIBRARY_ID = "{26E02B6A-5CE6-4298-A7F8-0DC3F4FF9386}"
SETTINGS = r"HKCU\Software\Tessavane\Quillmar"
PREVIEWER = r".* -- Quillmar Previewer"
E_UNEXPECTED = "8000FFFF"
SERVER_GONE = "1CE"  # The script host's error for a server that has ended.

# `Show` prints a value, or the error of the statement before. `Pause` waits for Client.resume.
PRELUDE = """
Set files = CreateObject("Scripting.FileSystemObject")
Sub Show(value)
  If Err.Number <> 0 Then WScript.Echo Hex(Err.Number) Else WScript.Echo CStr(value)
  Err.Clear
End Sub
Sub Pause
  WScript.Echo "paused"
  Do Until files.FileExists(WScript.ScriptFullName & ".go") : Loop
  files.DeleteFile WScript.ScriptFullName & ".go"
End Sub
here = files.GetParentFolderName(WScript.ScriptFullName) & "\\"
Set q = CreateObject("Quillmar.QuillmarX")
"""


next_client_number = itertools.count().__next__


def servers():
    """The folders in /proc of the programs that run in this rig's prefix."""
    found = []
    for process in Path("/proc").glob("[0-9]*"):
        try:
            if (process / "comm").read_text() == "Quillmar.exe\n" and os.environb[
                    b"QUILLMAR_RIG"] in (process / "environ").read_bytes():
                found.append(process)
        except OSError:
            pass
    return found


def temporary_files():
    return set(wine.DRIVE_C.glob("users/*/**/Temp/QM*"))


def pdf_text(path):
    return subprocess.check_output(["pdftotext", path, "-"], text=True).split()


class Client:
    def __init__(self, process, script):
        self._process = process
        self._script = script

    def output(self):
        """The lines printed up to the next pause or the end."""
        lines = []
        while (line := self._process.stdout.readline()) not in ("", "paused\n"):
            lines.append(line.rstrip("\n"))
        return lines

    def resume(self):
        Path(f"{self._script}.go").touch()
        return self.output()


def setUpModule():
    # A server that a test program before this one had to kill would stay on offer to the clients.
    wine.restart()


def register_server():
    """Registers the server for the tests that follow; what the switch does is tested strictly by
    Registration."""
    wine.run_until_it_succeeds(PROGRAM, "/REGSERVER", tries=3)


class AutomationTest(SystemTest):
    @classmethod
    def setUpClass(cls):
        register_server()

    def setUp(self):
        super().setUp()
        wine.delete_registry_key(SETTINGS)
        self.addCleanup(self.end_servers)

    def end_servers(self):
        """Tests let their clients end, and the server with them. One that a failed test leaves
        behind has to be killed, and Wine would go on offering its class object to the next
        clients: so Wine starts afresh."""
        try:
            wait_equal(servers, [], seconds=10)  # One whose clients ended quits by itself.
            return
        except AssertionError:
            left = servers()
        for server in left:
            os.kill(int(server.name), 9)
        wine.restart()
        register_server()

    def start(self, *words, **options):
        process = super().start(*words, **options)
        # Before the process is killed: a server killed then would stay on offer to the clients.
        self.addCleanup(self.end_servers)
        return process

    def cscript(self, script, *arguments, bits=wine.BITS):
        """A script host, by default of the bitness under test."""
        # Told once the client has ended: what the script host complained of, if anything.
        errors = self.folder / f"{Path(script).name}.{next_client_number()}.errors"
        errors.touch()
        self.addCleanup(lambda: sys.stderr.write(errors.read_text(encoding="latin-1")))
        with errors.open("w") as error_output:
            process = self.start("cscript", "//nologo", script, *arguments, stdout=subprocess.PIPE,
                                 stderr=error_output, encoding="latin-1", bits=bits)
        self.addCleanup(process.stdout.close)
        # A client that waits on a message box would otherwise hold the test up for ever.
        watchdog = threading.Timer(240, process.kill)
        watchdog.start()
        self.addCleanup(watchdog.cancel)
        return Client(process, script)

    def client(self, statements, name="client.vbs", bits=wine.BITS):
        return self.cscript(self.write(name, PRELUDE + statements), bits=bits)

    def check(self, *steps):
        """Runs statements, and compares each (expression, value) among them."""
        script = "On Error Resume Next\n" + "\n".join(
            step if isinstance(step, str) else f"value = {step[0]} : Show value" for step in steps)
        checks = [step for step in steps if not isinstance(step, str)]
        self.assertEqual(list(zip((expression for expression, _ in checks),
                                  self.client(script).output())),
                         [(expression, str(value)) for expression, value in checks])
        wait_equal(servers, [])


class Members(AutomationTest):
    def test_before_the_previewer_is_first_shown(self):
        spool = Spool()
        self.check(
            ("q.Visible", False), ("q.Pages", 0), ("q.NumberOfCopies", 1), ("q.PrintTitle", ""),
            ("q.PrinterCount", 1), ("q.PrinterIndex", 0), ("q.PrinterName", "Laser"),
            ("q.Printers(0)", "Laser"), ("q.Printers(1)", ""), ("q.Printers(-1)", ""),
            "q.PrinterIndex = 1", "q.PrinterIndex = -1", ("q.PrinterIndex", 0),
            ("q.PrinterPageWidth", 2450), ("q.PrinterPageHeight", 3200),
            *((f"q.Printer{name}", E_UNEXPECTED) for name in (
                "PageWidth_IN", "PageHeight_IN", "NonPrintableX", "NonPrintableY",
                "NonPrintableX_IN", "NonPrintableY_IN")),
            "q.Close", ("0", E_UNEXPECTED),
            "q.NumberOfCopies = 99", "q.NumberOfCopies = 100", "q.NumberOfCopies = 0",
            ("q.NumberOfCopies", 99), 'q.NumberOfCopies = "many"', ("0", "D"),
            "q.CurrentPage = 2", "q.VerticalScrollPosition = 5", ("q.PrintEnabled", True),
            ('q.SaveAsPDF(here & "none.pdf")', 4),
            ('q.LoadReport("unseen")', 1), "q.Print", ("q.Visible", False),
            ("UBound(Split(q.Version, \".\"))", 1),
            'Set span = q.Document.Span(7) : span.Text = "other"',
            ("span.Text", "This would be the text in span 7"))
        self.assertEqual(spool.jobs(), [])

    def test_the_view_and_the_window(self):
        self.write("three.qm", "one{PAGE}two{PAGE}three\n")
        self.check(
            ('q.LoadFile(here & "three.qm")', 1), ("q.Pages", 0), "q.Visible = True",
            ("q.Visible", True), ("q.Pages", 3), ("q.CurrentPage", 1), ("q.Zoom", 75),
            "q.CurrentPage = 2", ("q.CurrentPage", 2), "q.CurrentPage = 2147483647",
            ("q.CurrentPage", 3), "q.CurrentPage = 0", ("q.CurrentPage", 1),
            "q.Zoom = 150", "q.Zoom = 0", "q.Zoom = 2147483647", ("q.Zoom", 150),
            "q.Width = 700 : q.Height = 500 : q.Left = 40 : q.Top = 60",
            ('q.Left & " " & q.Top & " " & q.Width & " " & q.Height', "40 60 700 500"),
            "q.VerticalScrollPosition = 120 : q.HorizontalScrollPosition = 30",
            ("q.VerticalScrollPosition", 120), ("q.HorizontalScrollPosition", 30),
            "q.VerticalScrollPosition = -5", ("q.VerticalScrollPosition", 0),
            ("Round(q.PrinterPageWidth_IN * 300)", 2450),
            ("Round(q.PrinterPageHeight_IN * 300)", 3200),
            ("q.PrinterNonPrintableX + q.PrinterNonPrintableY", 100),
            ("Round((q.PrinterNonPrintableX_IN + q.PrinterNonPrintableY_IN) * 300)", 100),
            "q.PrintEnabled = False", ("q.PrintEnabled", False),
            ('q.LoadReport("a{PAGE}b")', 1), ("q.Pages", 2),
            "q.Close", ("q.Visible", False),
            ('q.LoadFile(here & "three.qm")', 1), "q.Visible = True", ("q.Pages", 3),
            "q.Width = 2147483647 : q.Top = -2147483647 : q.Height = -1", ("q.Pages", 3))
        self.assertTrue((self.folder / "three.qm").exists())

    def test_printing_uses_what_was_set_while_hidden(self):
        spool = Spool()
        self.check(
            'q.PrintTitle = "Stock" : q.NumberOfCopies = 2 : q.PrinterIndex = 0',
            ('q.LoadReport("first")', 1), "q.Visible = True", "q.Visible = False",
            ("q.PrintTitle & q.NumberOfCopies", "Stock2"),
            ('q.LoadReport("a{PAGE}b{PAGE}c")', 1), "q.Print", ("q.Visible", True),
            "q.NumberOfCopies = 1 : q.CloseAfterPrint = True", "q.Print", ("q.Visible", False),
            ("q.PrintEnabled", True))
        self.assertEqual([(job.title, job.page_count) for job in spool.wait_for_jobs(3)],
                         [("Stock", 3)] * 3)

    def test_export_reports_failures_in_its_result(self):
        long_name = "d" * 120 + "\\" + "n" * 122 + ".pdf"
        (self.folder / ("d" * 120)).mkdir()
        self.check(
            'q.LoadFile here & "missing.qm"', ('q.SaveAsPDF(here & "a.pdf")', 4),
            ("q.LastErrorMessage", "MakePDF: Render Returned Error (error opening document)"),
            'q.LoadReport "text"', (r'q.SaveAsPDF(here & "no\such\folder.pdf")', 3),
            'q.LastErrorMessage = "x"', ("Left(q.LastErrorMessage, 9)", "MakePDF: "),
            (rf'q.SaveAsPDF("\\?\" & here & "{long_name}")', 0), ("q.Visible", False))
        self.assertEqual(pdf_text(self.folder / long_name.replace("\\", "/")), ["text"])
        self.assertFalse((self.folder / "a.pdf").exists())


class ChoiceOfPrinter(AutomationTest):
    def setUp(self):
        super().setUp()
        # Wine takes in the spooler's printers whenever a program starts.
        subprocess.run(["lpadmin", "-p", "Draft", "-E", "-v", "file:///dev/null", "-m",
                        "drv:///sample.drv/generic.ppd"], check=True)
        self.addCleanup(subprocess.run, ["lpadmin", "-x", "Draft"], check=True)

    def test_a_printer_chosen_while_hidden_is_the_one_that_prints(self):
        spool = Spool()
        self.check(
            ("q.PrinterCount", 2), ("q.Printers(0)", "Draft"), ("q.PrinterIndex", 1),
            ("q.PrinterName", "Laser"), "q.PrinterIndex = 0", ("q.PrinterName", "Draft"),
            ('q.LoadReport("draft")', 1), "q.Visible = True", ("q.PrinterIndex", 0), "q.Print",
            ("q.PrinterName", "Draft"))
        spool.wait_for_jobs(1)
        jobs = subprocess.check_output(["lpstat", "-W", "all", "-o", "Draft"], text=True)
        self.assertEqual(len(jobs.splitlines()), 1)


class NoPrinter(AutomationTest):
    def setUp(self):
        super().setUp()
        subprocess.run(["lpadmin", "-x", "Laser"], check=True)
        self.addCleanup(subprocess.run, ["lpadmin", "-d", "Laser"], check=True)
        self.addCleanup(subprocess.run, ["lpadmin", "-p", "Laser", "-E", "-v", "file:///dev/null",
                                         "-m", "drv:///sample.drv/generic.ppd"], check=True)

    def test_the_printer_members_fail_or_give_nothing(self):
        self.check(
            ("q.PrinterCount", 0), ("q.PrinterIndex", -1), ("q.PrinterName", ""),
            ("q.Printers(0)", ""), "q.PrinterIndex = 0", ("q.PrinterIndex", -1),
            ("q.PrinterPageWidth", E_UNEXPECTED), ("q.PrinterPageHeight", E_UNEXPECTED),
            ('q.LoadReport("text")', 1))


class Lifetime(AutomationTest):
    def test_two_clients_share_a_process_that_ends_with_the_last(self):
        before = temporary_files()
        first = self.client('q.LoadReport "old"\nq.LoadReport "shared"\nPause', "first.vbs")
        first.output()
        second = self.client('Pause\nShow q.SaveAsPDF(here & "a.pdf")\n'
                             'Set document = q.Document\nSet q = Nothing\nPause', "second.vbs")
        second.output()
        self.assertEqual((len(servers()), len(temporary_files() - before)), (1, 1))
        first.resume()
        self.assertEqual(second.resume(), ["0"])
        # The document that the second client still holds does not keep the server.
        wait_equal(servers, [])
        self.assertEqual(pdf_text(self.folder / "a.pdf"), ["shared"])
        self.assertEqual(temporary_files(), before)

    def test_a_call_during_an_export_waits_for_it(self):
        self.write("long.qm", "{B}line{/B} of {I}text{/I}\n" * 300_000)
        other = self.client('Pause\nShow q.LoadReport("short")\nShow q.SaveAsPDF(here & "short.pdf")',
                            "other.vbs")
        other.output()
        exporter = self.client('q.LoadFile here & "long.qm"\nShow q.SaveAsPDF(here & "long.pdf")')
        # The previewer is shown for as long as the export runs. Calls that arrive meanwhile stay
        # queued until it is over, and then succeed.
        desktop.wait_for_window(PREVIEWER, active=False)
        self.assertEqual((other.resume(), exporter.output()), (["1", "0"], ["0"]))
        self.assertEqual((self.folder / "long.pdf").read_bytes().count(b"(line)"), 300_000)
        self.assertEqual(pdf_text(self.folder / "short.pdf"), ["short"])

    def test_closing_a_previewer_in_use_asks_first(self):
        client = self.client('q.LoadReport "text"\nq.Visible = True\nPause\nShow q.Pages\nPause\n'
                             'On Error Resume Next\nvalue = q.Pages\nShow Err.Number <> 0')
        client.output()
        desktop.wait_for_window(PREVIEWER)
        desktop.press("alt+F4")
        self.assertIn("Are you sure", desktop.answer("Automation Warning", "No"))
        self.assertEqual(client.resume(), ["1"])

        desktop.wait_for_window(PREVIEWER)
        desktop.press("alt+F4")
        desktop.answer("Automation Warning", "Yes")
        wait_equal(servers, [])

    def test_a_previewer_that_the_user_started_outlives_its_clients(self):
        program = self.start(PROGRAM, self.write("own.qm", "a{PAGE}b\n"))
        desktop.wait_for_window(PREVIEWER)
        self.assertEqual(self.client("Show q.Pages").output(), ["2"])
        self.assertEqual(self.client("Show q.Pages\nq.Close").output(), ["2"])
        self.assertEqual(program.wait(30), 0)

        # Nor does the user's own previewer ask before it closes, although a client holds it.
        program = self.start(PROGRAM, self.folder / "own.qm")
        desktop.wait_for_window(PREVIEWER)
        client = self.client("Show q.Pages\nPause\nOn Error Resume Next\nvalue = q.Pages\n"
                             "Show value")
        self.assertEqual(client.output(), ["2"])
        desktop.press("alt+F4")
        self.assertEqual(program.wait(30), 0)
        self.assertEqual(client.resume(), [SERVER_GONE])

    def test_500_exports_each_have_their_own_text_and_leak_nothing(self):
        def usage():
            status = (servers()[0] / "status").read_text()
            kilobytes = int(re.search(r"RssAnon:\s*(\d+)", status)[1])
            return kilobytes, len(list((servers()[0] / "fd").iterdir()))

        # Measured once the first rounds have set up what is made on first use.
        client = self.client("""
            For i = 1 To 500
              q.LoadReport "report" & i
              If q.SaveAsPDF(here & i & ".pdf") <> 0 Then Show q.LastErrorMessage
              If i = 100 Or i = 500 Then Pause
            Next""")
        warm = client.output()
        after_100 = usage()
        rest = client.resume()
        after_500 = usage()
        self.assertEqual((warm, rest, client.resume()), ([], [], []))
        wait_equal(servers, [])
        self.assertLess(after_500[0], after_100[0] + 1024)
        # A leak would grow with each of the 400 rounds; Wine opens a file of its own now and then.
        self.assertLessEqual(after_500[1], after_100[1] + 8)
        for i in range(1, 501):
            self.assertIn(b"(report%d)" % i, (self.folder / f"{i}.pdf").read_bytes())


class Registration(AutomationTest):
    def setUp(self):
        super().setUp()
        self.addCleanup(wine.run, PROGRAM, "/REGSERVER")

    def test_the_keys_are_written_and_removed(self):
        program = self.folder / "Program Folder/Quillmar.exe"
        program.parent.mkdir()
        shutil.copy(PROGRAM, program)
        keys = {
            CLASS_KEY: "QuillmarXObject",
            CLASS_KEY + r"\LocalServer32": f'"{wine.windows_path(program)}"',
            CLASS_KEY + r"\ProgID": "Quillmar.QuillmarX",
            CLASS_KEY + r"\Version": "3.0",
            CLASS_KEY + r"\TypeLib": LIBRARY_ID,
            r"HKCR\Quillmar.QuillmarX": "QuillmarXObject",
            r"HKCR\Quillmar.QuillmarX\Clsid": CLASS_ID,
            rf"HKCR\TypeLib\{LIBRARY_ID}\3.0": "Quillmar Print Preview Automation Server",
            rf"HKCR\TypeLib\{LIBRARY_ID}\3.0\0\win32": wine.windows_path(program),
            rf"HKCR\TypeLib\{LIBRARY_ID}\3.0\409\win32": wine.windows_path(program),
            # Calls reach the server through these.
            r"HKCR\Interface\{08A21F6A-A347-47B3-9AF7-281A54A3FFB8}": "IQuillmarX",
            r"HKCR\Interface\{59624232-7488-4629-841C-FDD77D303864}": "IQuillmarXDocument",
            r"HKCR\Interface\{A3633C62-27DC-4CAB-AAF4-E7EE8BF69079}": "IQuillmarXSpan",
        }
        self.assertEqual(wine.run(program, "-regserver").returncode, 0)
        self.assertEqual({key: wine.registry_values(key)["(Default)"] for key in keys}, keys)
        self.check(("q.PrinterCount", 1))

        for _ in range(2):
            self.assertEqual(wine.run(program, "/UnregServer").returncode, 0)
        removed = [*keys, rf"HKCR\TypeLib\{LIBRARY_ID}"]
        self.assertEqual([key for key in removed if wine.registry_values(key) is not None], [])

    def test_every_start_registers_unless_the_server_is_switched_off(self):
        document = self.write("a.qm", "text\n")
        wine.run(PROGRAM, "/UNREGSERVER")
        for switches, registered in (["/REGSERVER", "/NOREGSERVER"], False), ([], True):
            program = self.start(PROGRAM, *switches, document)
            desktop.wait_for_window(PREVIEWER)
            self.assertEqual(wine.registry_values(CLASS_KEY) is not None, registered)
            desktop.press("alt+F4")
            self.assertEqual(program.wait(30), 0)


class Examples(AutomationTest):
    def test_each_does_what_it_says(self):
        examples = wine.ROOT / "examples"
        self.write("note.qm", "Hello\n")
        self.assertEqual(self.cscript(examples / "save_as_pdf.vbs", "note.qm", "note.pdf").output(),
                         [f"Saved {wine.windows_path(self.folder / 'note.pdf')}"])
        self.assertEqual(pdf_text(self.folder / "note.pdf"), ["Hello"])

        spool = Spool()
        self.assertEqual(self.cscript(examples / "print.vbs", "note.qm").output(),
                         ["Sent 1 page(s) to Laser"])
        self.assertEqual([job.title for job in spool.wait_for_jobs(2)], ["note.qm"] * 2)

        self.cscript(examples / "preview.vbs")
        desktop.wait_for_window(PREVIEWER, active=False)
        # The script's box comes up as the previewer takes the foreground, and may come second.
        self.assertIn("1 page(s)", desktop.answer("Stock report", active=False))
        wait_equal(servers, [])

"""The utility library against real servers, programs, keys and time zones."""

import email
import email.utils
import os
import random
import shutil
import socket
import subprocess
import time
import zipfile
import zoneinfo
from datetime import datetime

from aiosmtpd.controller import Controller

from support import desktop, web, wine
from support.case import SystemTest
from support.waiting import wait_equal, wait_until

PROBE = wine.BUILD / "tests/util/util_probe.exe"


class Mailbox:
    def __init__(self):
        self.envelopes = []

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nobody"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.envelopes.append(envelope)
        return "250 OK"


def free_port():
    with socket.create_server(("127.0.0.1", 0)) as listener:
        return listener.getsockname()[1]


class UtilServicesTest(SystemTest):
    def probe(self, program=PROBE, **options):
        """Returns a function that runs statements and gives what the last one printed."""
        process = self.start(program, stdin=subprocess.PIPE, stdout=subprocess.PIPE, **options)
        self.addCleanup(process.communicate)

        def run(*statements):
            for statement in statements:
                process.stdin.write(statement.encode("latin-1") + b"\n")
                process.stdin.flush()
                output = bytes.fromhex(process.stdout.readline().decode()).decode("latin-1")
                self.assertNotRegex(output, "^Failed: ", statement)
            return output.removeprefix("\n")

        return run

    def test_a_mail_arrives_with_its_attachments(self):
        mailbox = Mailbox()
        server = Controller(mailbox, hostname="127.0.0.1", port=free_port(), ready_timeout=30,
                            server_hostname="localhost")
        server.start()
        self.addCleanup(server.stop)
        files = {"big file.bin": random.randbytes(3_000_001), "b.txt": b"..", "empty": b""}
        for name, content in files.items():
            self.write(name, content)

        run = self.probe()
        run("mail = CreateObject('SendSmtpEmail')", "mail.host = '127.0.0.1'",
            f"mail.port = {server.port}", "body = URLunencode('one%0D%0A.%0D%0A.two')")
        self.assertEqual(run("? mail.SendMail('a@test', 'nobody@test', 'Scores', body)"),
                         "ERROR: TO REJECTED")
        self.assertEqual(run("""? mail.SendMail('a@test', 'b@test', 'Scores', body, """
                             """'"big file.bin", b.txt empty')"""), "SUCCESS")

        [envelope] = mailbox.envelopes
        self.assertEqual((envelope.mail_from, envelope.rcpt_tos), ("a@test", ["b@test"]))
        message = email.message_from_bytes(envelope.content)
        self.assertEqual((message["Subject"], message.defects), ("Scores", []))
        text, *attachments = message.get_payload()
        self.assertEqual(text.get_payload().split(), ["one", ".", ".two"])
        self.assertTrue({a.get_filename(): a.get_payload(decode=True) for a in attachments} == files)

    def test_http_keeps_a_long_answer(self):
        content = random.randbytes(200_000).hex()
        self.write("page.txt", content)
        server = self.enterContext(web.Server(self.folder))
        run = self.probe()
        run("http = CreateObject('HttpSocketWrapper')", f"http.port = {server.host.split(':')[1]}",
            "answer = ''")
        self.assertEqual(run("? http.HttpGet('localhost', '/page.txt')"), ".T.")
        run("? http.GetData(@answer)")
        self.assertTrue(run("? answer").endswith("\r\n\r\n" + content))
        self.assertEqual(server.requests[0].headers["Host"], "localhost")

    def test_a_plain_connection(self):
        run = self.probe()
        run("s = CreateObject('SocketWrapper')", "s.state = 7")
        self.assertEqual(run(f"? s.Connect('127.0.0.1', {free_port()})"), ".F.")
        self.assertEqual(run("? aStr(s.state) + ' ' + aStr(s.lasterror)"), "-1 10061")

        listener = self.enterContext(socket.create_server(("127.0.0.1", 0)))
        self.assertEqual(run(f"? s.Connect(.F., {listener.getsockname()[1]})"), ".T.")
        peer = self.enterContext(listener.accept()[0])
        self.assertEqual(run("s.serverresponsetimeout = 50", "? s.snd('ping', .T.)"), ".F.")
        self.assertEqual((run("? s.waitforread"), peer.recv(4)), ("258", b"ping"))
        peer.sendall(b"pong")
        wait_equal(lambda: run("? s.bytesreceived"), "4")

        # A peer that stops reading does not hold the sender for ever.
        run("data = 'x'", *["data = data + data"] * 23)
        wait_equal(lambda: run("? s.SendData(data)"), ".F.")
        self.assertEqual(run("? aStr(s.state) + ' ' + aStr(s.lasterror)"), "0 10060")

    def test_the_mail_date_includes_daylight_time(self):
        # On any day, at least one of the two is on daylight time.
        for zone, bias in ("America/New_York", 300), ("Australia/Sydney", -600):
            run = self.probe(env={**os.environ, "TZ": zone})
            self.assertEqual(run("? GetTimeZone()"), str(bias))
            self.assertRegex(run("? GetTimeZone('NAME')"), "Eastern Standard Time")
            date = email.utils.parsedate_to_datetime(
                run("mail = CreateObject('SendSmtpEmail')", "? mail.GetSMTPDateTime()"))
            self.assertEqual(date.utcoffset(), datetime.now(zoneinfo.ZoneInfo(zone)).utcoffset())
            self.assertAlmostEqual(date.timestamp(), time.time(), delta=120)

    def test_values_reach_a_program_as_they_are(self):
        shutil.copy(PROBE, self.folder / "my tool.exe")
        run = self.probe(env={**os.environ, "TOOLS": wine.windows_path(self.folder)})
        result = run(r"""? ExecWithPrms('"%TOOLS%\my tool.exe" "%1" "%2" %3', '', """
                     r"""'a" "%2', 'C:\dir\', 12)""")
        self.assertGreater(int(result), 32)
        record = self.folder / "ARGUMENTS.TXT"
        wait_until(record.exists, "the program to run")
        self.assertEqual(record.read_text().splitlines(), ['a" "%2', "C:\\dir\\", "12"])

    def test_esc_leaves_a_program_running_and_held_keys_are_seen(self):
        run = self.probe()
        self.assertEqual(run("? RunExitCode('notepad.exe', '', '')"), "-3")
        window = desktop.wait_for_window(".*Notepad")
        self.addCleanup(desktop.wait_until_gone, window)
        self.addCleanup(desktop.press, "alt+F4")

        desktop.xdotool("mousemove", *window.center, "keydown", "Control_L", "mousedown", 1)
        self.addCleanup(desktop.xdotool, "keyup", "Control_L", "mouseup", 1)
        wait_equal(lambda: run("? ShiftKeyStates()"), "CM")

    def test_the_scrambler_key_is_a_setting(self):
        self.assertEqual(self.probe()("? Scram('AB')"), "386966")
        self.write("LOADER.INI", "[Scrambler]\nKey=Ud\n")
        run = self.probe(self.folder / shutil.copy(PROBE, self.folder))
        self.assertEqual(run("? Scram('AB')"), "387976")

    def test_other_readers_accept_our_archives(self):
        # Random bytes do not shrink, so the last one outgrows the data part kept in memory.
        big = self.write("big.bin", random.randbytes(17_000_000))
        entries = {"dir1/": b"", "dir1/a.txt": b" " * 3000, "empty": b""}
        run = self.probe()
        for archive, use_table, spilled in (("plain.zip", ".F.", ".F."),
                                            ("from the start.zip", ".T.", ".T."),
                                            ("big.zip", ".F.", ".T.")):
            run("z = CreateObject('zipFile')", f"z.usecursor = {use_table}",
                r"z.add_dir('dir1\')", r"z.add_file(SPACE(3000), 'dir1\a.txt')",
                "z.add_file('', 'empty')")
            expected = dict(entries)
            if archive == "big.zip":
                self.assertEqual(run(f"? z.AddFileByName('{wine.windows_path(big)}', 'big.bin')"),
                                 ".T.")
                expected["big.bin"] = big.read_bytes()
            self.assertEqual(run("? z.datasec == '%OVERFLOW%'"), spilled)
            run(f"z.WriteFile('{wine.windows_path(self.folder / archive)}')")

            self.assert_readable(self.folder / archive, expected)

        temp = wine.DRIVE_C / "temp"
        if not temp.exists():
            temp.mkdir()
            self.addCleanup(temp.rmdir)
        self.addCleanup((temp / "test.zip").unlink, missing_ok=True)
        self.assertEqual(run("? CreateObject('zipFile').UnitTest()"), ".T.")
        sentence = b"This is a test of the ZIP writer."
        self.assert_readable(temp / "test.zip", {
            "dir1/": b"", "dir1/file1.txt": sentence, "dir1/file2.txt": sentence,
            "dir2/": b"", "dir2/file1.txt": sentence, "dir2/file2.txt": sentence})

    def assert_readable(self, archive, entries):
        """Checks the archive with two independent readers."""
        tested = subprocess.run(["unzip", "-t", archive], capture_output=True, text=True,
                                check=False)
        self.assertEqual(tested.returncode, 0, tested.stdout + tested.stderr)
        with zipfile.ZipFile(archive) as reader:
            self.assertIsNone(reader.testzip())
            self.assertEqual({name: reader.read(name) for name in reader.namelist()}, entries)

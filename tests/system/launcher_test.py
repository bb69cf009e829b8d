"""The launcher's start, its parameters, its error box, and the procedures that it offers."""

import base64
import hashlib
import ssl
import struct
import threading
import zipfile

from support import desktop, web, wine
from support.launcher import LauncherTest, certificate, publishing, register_zip_component
from support.waiting import PATIENCE, wait_until

ERROR_BOX = "Error Loading Tessavane Application"
WS_SYSMENU = 0x80000


class StartTest(LauncherTest):
    def test_without_a_server_or_the_zip_component_the_application_still_runs(self):
        wine.run("regsvr32", "/s", "/u", wine.BIN / "BRIXZIP.DLL", check=True)
        self.addCleanup(register_zip_component)
        (self.home / "ZLIB.DLL").unlink()
        process = self.launch()
        desktop.screenshot(desktop.wait_for_window("Unable to Update"), "update-unable")
        self.assertIn("are missing", desktop.answer("Unable to Update"))
        desktop.wait_for_window("League")
        main_window = next(w for w in desktop.windows() if w.kind == "LoaderMainWindow")
        self.assertFalse(main_window.style & WS_SYSMENU)
        wait_until(lambda: not desktop.find_window("Tessavane"), "the stand-in window to close")
        desktop.screenshot(name="launcher-main-window")
        self.assert_runs("1.0.0", process)

        register_zip_component()
        self.server.__exit__()
        self.assert_runs("1.0.0", self.launch())

    def test_parameters_skip_the_update_check(self):
        self.assert_runs("1.0.0", self.launch("league"))
        process = self.launch("update")
        self.assertRegex(desktop.answer("LEAGUE"), r"^0 \.EXE FILE\(s\) updated!")
        self.assertEqual(process.wait(PATIENCE), 0)
        self.assertEqual(self.server.requests, [])

    def test_a_missing_package_is_no_error(self):
        (self.home / "LEAGUE.APP").unlink()
        (self.home / "LEAGUE.KEY").unlink()
        self.assertEqual(self.launch().wait(PATIENCE), 0)

    def refusal(self, package):
        """Starts League with this as its package, which the launcher must refuse. Returns what the
        error box says, once Abort has ended the launcher."""
        (self.home / "LEAGUE.APP").write_bytes(package)
        (self.home / "LEAGUE.KEY").unlink(missing_ok=True)  # No update check: just the package.
        process = self.launch()
        text = desktop.answer(ERROR_BOX, "Abort")
        self.assertIsNotNone(process.wait(PATIENCE))
        self.assertFalse(desktop.find_window("League"))
        return text

    def test_a_package_of_the_other_bitness_is_refused_by_name(self):
        other = 96 - wine.BITS
        package = wine.build(other) / "examples/1.0.0/LEAGUE.APP"
        if not package.exists():
            self.skipTest(f"it needs the {other}-bit package {package.relative_to(wine.ROOT)}, "
                          f"which scripts/build win{other} makes")
        self.assertRegex(self.refusal(package.read_bytes()),
                         rf'"[^"]*LEAGUE\.APP" is a {other}-bit package, and this launcher is '
                         rf"{wine.BITS}-bit: it runs only {wine.BITS}-bit packages\.")

    def test_a_package_that_is_no_program_is_refused_by_name(self):
        for name, package in [("text", b"This is no program.\r\n"), ("empty", b"")]:
            with self.subTest(name):
                text = self.refusal(package)
                # The system's sentence names the file too, in place of its insert.
                self.assertRegex(text, r'"[^"]*\\LEAGUE\.APP" cannot be loaded: [^\r]*\\LEAGUE\.APP\r')
                self.assertNotIn("%", text)

    def test_the_error_box_retries_ignores_and_aborts(self):
        process = self.launch_script("=missing", "=1 / 0", "=1 / 0", "='not reached'")
        box = desktop.wait_for_window(ERROR_BOX)
        desktop.screenshot(box, "launcher-error")
        self.assertRegex(desktop.answer(ERROR_BOX, "Retry"),
                         r"^An error was encountered\r.+\rError 201 SCRIPT Line \d+\r.*missing$")
        desktop.wait_for_window(ERROR_BOX)
        desktop.xdotool("keydown", "shift")
        try:
            desktop.answer(ERROR_BOX, "Retry")
            console = desktop.wait_for_window("Enter Commands", active=False)
        finally:
            desktop.xdotool("keyup", "shift")
        console.click()
        desktop.wait_for_window("Enter Commands")
        desktop.screenshot(name="launcher-console")
        # The second line is longer than the console is wide, so that the caret ends in its
        # second row; the window has five.
        for line in ("PUBLIC missing", "smallErr(7, 'a rather long name', 2, 'Note')",
                     "missing = 'mended'", "exit"):
            desktop.press("Escape")
            desktop.type_text(line)
            desktop.press("Return")
            if line.startswith("smallErr"):
                note = desktop.wait_for_window(r"(?s)Ooops!!  Bad command!\n.*", active=False)
                self.assertEqual(note.text.split("\n")[1:], [
                    "Error=7", "Program=a rather long name", "Line=2", "Msg=Note",
                    "Source=" + line, "2:5"])
        desktop.answer(ERROR_BOX, "Ignore")
        desktop.answer(ERROR_BOX, "Abort")
        self.assertEqual(self.results(process), ["mended", "(ignored)"])


class ProcedureTest(LauncherTest):
    def assert_values(self, *script):
        """Each item is a statement, or an expression with a pattern for its value."""
        lines = [item if isinstance(item, str) else "=" + item[0] for item in script]
        checks = [item for item in script if not isinstance(item, str)]
        values = self.results(self.launch_script(*lines))
        self.assertEqual(len(values), len(checks))
        for (expression, pattern), value in zip(checks, values):
            self.assertRegex(value, f"^{pattern}$", expression)

    def test_the_package_reaches_the_launcher_s_procedures(self):
        page = self.server.url + "/update/league/"
        self.assert_values(
            ("gcDataDir + gcProgDir + gcModDir", r"(C:\\\w+\\home\\){3}"),
            ("LoaderVer()", "1.27"), ("TestVerComp()", ".T."),
            "DIMENSION found(1)", "ParseVer(found, '1.2.30')", ("found(3)", "30"),
            ("aVerComp(found, '=', found) AND VerComp(1, 2, 3, '<', 1, 3, 0)", ".T."),
            ("FindApps(found)", "1"), ("found(1, 4) + found(1, 6)", "League Manager" + page),
            (f"ParseUpdates(found, 'LEAGUE', ReadURL('{page}'), '{page}', '1.0')", ".T."),
            ("ReadURL(found(1), '', 100, 'got.zip') AND IsValidAppl(ReadURL(found(1)))", ".T."),
            ("XmlExtractTagContents(.NULL., 'a')", ""),
            "marker = .F.", ("TimeLeft(marker, 1, 2, 'ps')", "1 out of 2 complete"),
            ("TimeLeft(marker, 1, 2, 's')", "Started .*M"),
            "pcTotSize = 0", "pnMarker = 0",
            ("ShowDLProg(1, PADR('APPL:', 19) + '000000077', 'f')", ".T."), ("pcTotSize", "77"),
            ("zlib('unzip', zlib('Zip', 'text'))", "text"), ("zlib('other')", ".T."),
            ("buf2dword(Num2Long(4294967295)) - buf2dword(Num2Word(65535))", "4294901760"))
        self.assertEqual((self.home / "got.zip").read_bytes(), self.archive.read_bytes())

    def test_registration(self):
        self.addCleanup(register_zip_component)
        self.assert_values(
            ("regsvr('BRIXZIP.DLL', .F.)", "SUCCESS"),
            ("isactivexreg('BrixZip.Archive', .T.)", r"FAILED:2: Open ClassName Key \(LastError=\d+\)"),
            ("regsvr('BRIXZIP.DLL')", "SUCCESS"),
            ("isactivexreg('BrixZip.Archive', .T.)", r"YES: Svr=C:.*home.BRIXZIP.DLL GUID=\{.*\}"),
            ("SafeDel('BRIXZIP.DLL')", ".T."),
            ("isactivexreg('BrixZip.Archive', .T.)", "FAILED: InprocServer32 file not found: .*"),
            ("regsvr('LEAGUE.KEY')", r"ERROR:\d+: Could not Load Library LEAGUE.KEY\r.*"),
            ("regsvr('ZLIB.DLL')", 'ERROR: Library "ZLIB.DLL" has no entry point for DllRegisterServer\r.*'),
            ("XlatEnvVars(' %SystemDrive%\\a ')", r"C:\\a"), ("GetRegVal(.NULL., '')", ".NULL."))

    def test_the_zip_component_serves_a_script(self):
        self.publish({"a/b.txt": b"nested"})
        with zipfile.ZipFile(self.archive, "a") as archive:
            archive.writestr("caf\u00e9.txt", "accented")
        script = self.write("unzip.vbs", f'''
            Set archive = CreateObject("BrixZip.Archive")
            archive.Open "{wine.windows_path(self.archive)}"
            For Each entry In archive.Files
              entry.FullPath = True
              entry.Extract "{wine.windows_path(self.home)}"
            Next
            archive.Close
            On Error Resume Next
            archive.Open WScript.ScriptFullName
            WScript.Echo Err.Description''')
        self.assertIn("not a ZIP archive", wine.run("cscript", "//nologo", script).stdout)
        self.assertEqual(self.installed()["a/b.txt"], b"nested")
        self.assertEqual(self.installed()["caf\u00e9.txt"], b"accented")

    def test_credentials_go_to_the_port_named_and_each_step_is_reported(self):
        def guarded(request):
            if request.headers["Authorization"] == "Basic " + base64.b64encode(b"ann:pw").decode():
                return web.reply(b"secret")(request)
            request.send_response(401)
            request.send_header("WWW-Authenticate", 'Basic realm="league"')
            request.send_header("Content-Length", "0")
            request.end_headers()

        self.server.routes["/guarded"] = guarded
        script = self.launch_script(f"=ReadURL('{self.server.url}/guarded', 'Note', 99, '', 'ann', 'pw')")
        self.assertEqual(self.results(script), [
            "Opening Internet API...", "Internet session opened", "Creating Internet Connection...",
            "Opening HTTP Request...", "HTTP Request Opened. Sending Request...",
            "HTTP Request Sent", "Starting to Read File...", "Reading File...", "Reading File...",
            "Finished Reading", "secret"])

    def test_https_needs_a_trusted_certificate(self):
        paths = certificate(self.folder, "127.0.0.1")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*paths)
        server = self.enterContext(web.Server(self.site, tls_context=context))
        read = f"=ReadURL('{server.url}/servlet/UpdateApp', 'Note')"
        self.assertRegex("|".join(self.results(self.launch_script(read))),
                         r"Error: Cannot open URL. \(Err #\d+\)\|.NULL.$")

        der = ssl.PEM_cert_to_DER_cert(paths[0].read_text())
        key = (r"HKLM\Software\Microsoft\SystemCertificates\Root\Certificates" "\\"
               + hashlib.sha1(der).hexdigest().upper())
        self.addCleanup(wine.delete_registry_key, key)
        blob = struct.pack("<III", 32, 1, len(der)) + der  # The property that is the certificate.
        wine.run("reg", "add", key, "/v", "Blob", "/t", "REG_BINARY", "/d", blob.hex(), check=True)
        self.assertEqual(self.results(self.launch_script(read))[-1], "<auth>OK</auth>")


class SlowServerTest(LauncherTest):
    def test_no_server_holds_the_start_up_for_long(self):
        # Silence, trickling headers and a trickling body, side by side: each takes 30 seconds.
        over = threading.Event()
        self.addCleanup(over.set)

        def trickle(start, drop):
            def route(request):
                request.wfile.write(start)
                while not over.wait(1):
                    request.wfile.write(drop)
            return route

        status = b"HTTP/1.0 200 OK\r\n"
        processes = []
        for name, route in [("silent", trickle(b"", b"")), ("headers", trickle(status, b"A: b\r\n")),
                            ("body", trickle(status + b"\r\n", b"x"))]:
            self.server.routes[f"/{name}"] = route
            home = self.folder / name
            publishing.install(home, self.server.host, "AUTO")
            (home / "LEAGUE.APP").unlink()  # So that the launcher just ends after the check.
            (home / "UpdateUrl.UPD").write_text(f"{self.server.url}/{name}")
            processes.append(self.start(home / "LEAGUE.EXE", cwd=home))
        self.assertEqual([process.wait(30 + PATIENCE) for process in processes], [0, 0, 0])
        self.assertEqual(len(self.server.requests), 3)

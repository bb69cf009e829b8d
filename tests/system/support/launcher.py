"""An installed application and its update server, for the launcher's tests."""

import shutil
import subprocess
import sys

from . import desktop, web, wine
from .case import SystemTest
from .waiting import PATIENCE, wait_until

sys.path.append(str(wine.ROOT / "examples/update"))
import publishing  # noqa: E402

FORM = "Update Software"
ARCHIVE_URL = "/update/league/league.1.1.0.appl"


def certificate(folder, name):
    """A new self-signed certificate and its key, as paths."""
    paths = folder / f"{name}.crt", folder / f"{name}.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", f"/CN={name}", "-out", paths[0], "-keyout", paths[1]],
                   check=True, capture_output=True)
    return paths


def register_zip_component():
    wine.run("regsvr32", "/s", wine.BIN / "BRIXZIP.DLL", check=True)


def lines(form):
    return [child.text.split("\t") for child in form.now().children if child.kind == "line"]


def click_when_offered(label):
    """Waits until the update form has an enabled button with this label, and clicks it."""
    def offered():
        form = desktop.wait_for_window(FORM)
        return next((c for c in form.children if c.label == label and c.enabled), None)

    wait_until(offered, lambda: f"the button {label!r} among\n{desktop.describe()}").click()


class LauncherTest(SystemTest):
    """League 1.0.0 is installed in `home`, and `server` offers 1.1.0 from `site`."""

    @classmethod
    def setUpClass(cls):
        register_zip_component()

    def setUp(self):
        super().setUp()
        self.home, self.site = self.folder / "home", self.folder / "site"
        self.publish({"LEAGUE.APP": publishing.package("1.1.0")})
        self.server = self.enterContext(web.Server(self.site))
        publishing.install(self.home, self.server.host, "AUTO")

    def publish(self, files):
        self.archive = publishing.publish(self.site, "1.1.0", files, "What is new:\nnothing much.")

    def launch(self, *parameters, program="LEAGUE.EXE"):
        return self.start(self.home / program, *parameters, cwd=self.home)

    def launch_script(self, *statements):
        """Runs them in a package; see tests/loader/script_package."""
        shutil.copy(wine.BUILD / "tests/loader/SCRIPT.APP", self.home)
        self.write("home/script.txt", "\n".join(statements))
        self.write("home/results.txt", b"")
        return self.launch("SCRIPT")

    def results(self, process, seconds=PATIENCE):
        wait_until(lambda: process.poll() is not None,
                   lambda: f"the script's end, with\n{desktop.describe()}", seconds)
        return (self.home / "results.txt").read_bytes().decode("latin-1").split("\n")[:-1]

    def assert_runs(self, version, process=None):
        """The example package comes up and says which it is."""
        self.assertEqual(desktop.answer("League").splitlines()[0], f"This is League {version}.")
        if process:
            self.assertEqual(process.wait(PATIENCE), 0)

    def installed(self):
        """The files in `home`, less downloads and the application's own data."""
        return {str(path.relative_to(self.home)): path.read_bytes() for path in self.home.rglob("*")
                if path.is_file() and path.suffix != ".appl"
                and path.stem.lower() not in ("players", "nextid")}

"""What the benchmarks of exporting and previewing share."""

import contextlib
import re
import subprocess
import tempfile
from pathlib import Path

from support import desktop, wine

LINES_PER_PAGE = 56
MEGABYTE = 1_000_000


def plain_line(number):
    return f"{number:09}  Quarterly stock count, aisle {number % 97:02}".ljust(67, ".") + \
        f"{number * 37 % 1000000 / 100:12.2f}"


def rich_line(number):
    return (f"\xb3{{B}}{number:09}{{/B}}\xb3{{FONT COLOR=NAVY BG=#E8F0F8}}Stock &amp; count{{/FONT}}"
            f"\xc3\xc4\xc4\xb4{{I}}aisle {number % 97:02}{{/I}}{{LINE DIR=E LEN=1in WIDTH=1}}"
            f"{{ALIGN=RIGHT}}{{GOTO X=7in}}{number * 37 % 1000000 / 100:.2f}{{/ALIGN}}")


class Documents:
    """Makes listings in a folder on drive C, which lasts until the end of the `with` block."""

    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory(prefix="bench", dir=wine.DRIVE_C)
        self.pdf = Path(self._folder.name) / "out.pdf"
        return self

    def __exit__(self, *_):
        self._folder.cleanup()

    def listing(self, pages, line=plain_line):
        path = self.pdf.with_name(f"{line.__name__}_{pages}.qm")
        if not path.exists():
            path.write_bytes("\f".join(
                "\r\n".join(line(page * LINES_PER_PAGE + n) for n in range(LINES_PER_PAGE))
                for page in range(pages)).encode("latin-1"))
        return path


class Previewer:
    """A running, visible Quillmar, driven through automation."""

    def __init__(self, client):
        self._client = client

    @classmethod
    @contextlib.contextmanager
    def showing(cls, document, bits=64):
        """The server and its client of that bitness: the client starts the server registered in
        its own view of the registry."""
        build = wine.build(bits)
        wine.run(build / "bin/Quillmar.exe", "/REGSERVER", check=True, bits=bits)
        with wine.start(build / "bench/engine/timed_client.exe", stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, encoding="latin-1", bits=bits) as client:
            previewer = cls(client)
            previewer.load(document)
            previewer.call("Visible=1")
            desktop.wait_for_window(r".* -- Quillmar Previewer", active=False)
            yield previewer
            previewer.call("Close")

    def call(self, command):
        """The seconds that a command of timed_client took, and its result."""
        print(command, file=self._client.stdin, flush=True)
        seconds, result = self._client.stdout.readline().rstrip("\r\n").split(" ", 1)
        return float(seconds), result

    def load(self, document):
        return self.call(f"LoadFile {wine.windows_path(document)}")[0]

    def memory(self, field):
        """Resident bytes: "VmRSS" is now, and "VmHWM" the most since the start or `forget_peak`."""
        status = (self._process() / "status").read_text()
        return int(re.search(rf"{field}:\s*(\d+) kB", status)[1]) * 1024

    def forget_peak(self):
        """Lets "VmHWM" start again from what is resident now."""
        (self._process() / "clear_refs").write_text("5")

    @staticmethod
    def _process():
        for process in Path("/proc").glob("[0-9]*"):
            with contextlib.suppress(OSError):
                status = (process / "status").read_text()
                if status.startswith("Name:\tQuillmar.exe") and "(zombie)" not in status and \
                        str(wine.DRIVE_C.parent).encode() in (process / "environ").read_bytes():
                    return process
        raise RuntimeError("Quillmar is not running")


class Report:
    """Prints figures beside their limits, and remembers whether one was missed."""

    missed = False

    def row(self, work, figure, limit, unit, detail=""):
        self.missed |= figure > limit
        verdict = "MISSED" if figure > limit else "ok"
        print(f"{work:<46}{figure:8.2f} {unit:<3} limit {limit:<7.4g}{verdict:<7}{detail}", flush=True)

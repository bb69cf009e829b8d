"""The base class of the system tests."""

import tempfile
import unittest
from pathlib import Path

from . import wine


class SystemTest(unittest.TestCase):
    """Gives each test an empty `folder` on drive C, and ends the programs that it started."""

    def setUp(self):
        self.folder = Path(self.enterContext(
            tempfile.TemporaryDirectory(prefix="test", dir=wine.DRIVE_C)))

    def write(self, name, content):
        """Writes bytes, or a text with its line ends made CR LF, and returns the path."""
        if isinstance(content, str):
            content = content.replace("\n", "\r\n").encode("latin-1")
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        return path

    def start(self, *words, **options):
        """Starts a Windows program, by default in the test's folder."""
        process = wine.start(*words, **{"cwd": self.folder, **options})
        self.addCleanup(process.wait)
        self.addCleanup(process.kill)
        return process

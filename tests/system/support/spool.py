"""The jobs that have reached the rig's printer."""

import os
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path

from .waiting import wait_until


@dataclass
class Job:
    path: Path  # The PostScript that the Windows driver wrote.

    def comments(self, name):
        """The values of a structuring comment, such as "Title" or "Page"."""
        return re.findall(rf"^%%{name}: *(.*?)\r?$", self.path.read_text("latin-1"), re.MULTILINE)

    @property
    def title(self):
        return self.comments("Title")[0]

    @property
    def page_count(self):
        return len(self.comments("Page"))

    def to_pdf(self, path):
        """Has Ghostscript interpret the job."""
        subprocess.run(["ps2pdf", "-dAutoRotatePages=/None", self.path, path], check=True)
        return path


class Spool:
    """Sees the jobs that arrive after it was made."""

    def __init__(self):
        self._earlier = self._files()

    @staticmethod
    def _files():
        return set(Path(os.environ["QUILLMAR_SPOOL"]).glob("d*-001"))

    def jobs(self):
        return [Job(path) for path in sorted(self._files() - self._earlier)]

    def wait_for_jobs(self, count):
        wait_until(lambda: len(self.jobs()) >= count, f"{count} print jobs")
        return self.jobs()

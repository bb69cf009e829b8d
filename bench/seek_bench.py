"""How the time of a seek by a tag grows with the number of records."""

import subprocess
import sys
import tempfile

from rendering import Report
from support import wine

PROGRAM = wine.ROOT / "build/bench/bench/tables/seek_timing"


def seek_seconds(folder, records):
    """The mean time of one seek, and the time that making the table took."""
    return [float(word) for word in subprocess.check_output([PROGRAM, folder, str(records)]).split()]


def main(folder):
    few, _ = seek_seconds(folder, 1000)
    many, making = seek_seconds(folder, 1_000_000)
    report = Report()
    report.row("a seek among 1,000,000 records against 1,000", many / few, 4, "x",
               f"{many * 1e6:.1f} us against {few * 1e6:.1f} us; making the table: {making:.0f} s")
    return report.missed


if __name__ == "__main__":
    with tempfile.TemporaryDirectory(prefix="seek") as made:
        sys.exit(main(made))

"""The speed and memory of PDF export, against libharu writing the same lines."""

import os
import subprocess
import sys

from rendering import MEGABYTE, Documents, Previewer, Report, plain_line, rich_line
from support import wine

NATIVE = wine.ROOT / "build/bench/bench/engine"
ROUNDS = 7


def native(program, document, pdf):
    """What a native program prints: its seconds and, for the engine, the bytes that it grew by.
    An export makes its file durable before it takes its name; the disk is first left with nothing
    to write, so that neither run waits for what the one before it left behind."""
    pdf.unlink(missing_ok=True)
    os.sync()
    return [float(word) for word in subprocess.check_output([NATIVE / program, document, pdf]).split()]


def best_of(*runs):
    """The shortest time of each run. They take turns, so that a busy moment hits them alike."""
    return [min(times) for times in zip(*([run() for run in runs] for _ in range(ROUNDS)))]


def compare(report, work, run, reference, limit):
    ours, theirs = best_of(run, reference)
    report.row(work, ours / theirs, limit, "x", f"{ours * 1000:.0f} ms against {theirs * 1000:.0f} ms")


def report_memory(report, work, grown, pdf):
    size = pdf.stat().st_size
    report.row(work, grown / size, 1.5, "x",
               f"{grown / MEGABYTE:.1f} MB for a file of {size / MEGABYTE:.1f} MB")


def main(documents):
    report = Report()
    pdf = documents.pdf
    listing = documents.listing(5000)

    def timed(program, document):
        return lambda: native(program, document, pdf)[0]

    yardstick = timed("yardstick", listing)
    compare(report, "5,000 pages to PDF, natively", timed("engine_export", listing), yardstick, 0.5)
    for kind, line, pages in ("plain", plain_line, 1000), ("rich", rich_line, 200):
        compare(report, f"{10 * pages:,} {kind} pages against {pages:,}",
                timed("engine_export", documents.listing(10 * pages, line)),
                timed("engine_export", documents.listing(pages, line)), 11)
    report_memory(report, "memory exporting 5,000 pages, natively",
                  native("engine_export", listing, pdf)[1], pdf)

    for bits in 64, 32:
        export_under_wine(report, listing, pdf, yardstick, bits)
    return report.missed


def export_under_wine(report, listing, pdf, yardstick, bits):
    with Previewer.showing(listing, bits) as previewer:
        def save_as_pdf():
            pdf.unlink(missing_ok=True)
            seconds, result = previewer.call(f"SaveAsPDF {wine.windows_path(pdf)}")
            assert result == "0", result
            return seconds

        idle = previewer.memory("VmRSS")
        previewer.forget_peak()
        save_as_pdf()
        report_memory(report, f"memory exporting 5,000 pages, {bits}-bit",
                      previewer.memory("VmHWM") - idle, pdf)
        compare(report, f"5,000 pages through SaveAsPDF, {bits}-bit", save_as_pdf, yardstick, 1.0)


if __name__ == "__main__":
    with Documents() as made:
        sys.exit(main(made))

"""The fixed costs of a client's calls to a hidden server, report after report, against two floors
measured in the same run: a plain window shown and hidden, and a property of the least local server
that COM can start. The same client times the calls of both servers."""

import contextlib
import statistics
import subprocess
import sys

from rendering import Documents, Report
from support import wine
from support.spool import Spool

FLOORS = wine.BUILD / "bench/automation"
CLIENT = wine.BUILD / "bench/engine/timed_client.exe"
ROUNDS = 15
GETS = 31

# One page; a "|" is a line end to the client.
INVOICE = "|".join(["{INIT FONTNAME=Arial FONTSIZE=10}{SPAN TOP=1in FONTSIZE=18}{B}Invoice 1001{/B}"
                    "{/SPAN}"] +
                   [f"Hex bolts M{n}{{ALIGN=RIGHT}}{n * 37:,}{{/ALIGN}}" for n in range(4, 24)] +
                   ["{B}Total{/B}{ALIGN=RIGHT}8,140{/ALIGN}", ""])


class Client:
    """timed_client.exe, holding an object of the server with this ProgID."""

    def __init__(self, prog_id):
        self._process = wine.start(CLIENT, prog_id, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   encoding="latin-1")

    def call(self, command, expected=None):
        """The milliseconds that the call took."""
        print(command, file=self._process.stdin, flush=True)
        answer = self._process.stdout.readline().rstrip("\r\n")
        assert answer, f"{command} failed"
        seconds, result = answer.split(" ", 1)
        assert expected is None or result == expected, f"{command} gave {result!r}"
        return 1000 * float(seconds)

    def close(self):
        self._process.stdin.close()
        self._process.wait(timeout=60)


class FloorWindow:
    """floor_window.exe, which shows and hides its window once a call."""

    def __init__(self):
        self._process = wine.start(FLOORS / "floor_window.exe", stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, encoding="latin-1")

    def round(self):
        """The milliseconds that the round took."""
        print(file=self._process.stdin, flush=True)
        return 1000 * float(self._process.stdout.readline())

    def close(self):
        self._process.stdin.close()
        self._process.wait(timeout=60)


@contextlib.contextmanager
def floor_server():
    """A client of the floor server, registered for as long as it is needed."""
    wine.run(FLOORS / "floor_server.exe", "/RegServer", check=True)
    try:
        client = Client("QuillmarBench.Floor")
        yield client
        client.close()
    finally:
        wine.run(FLOORS / "floor_server.exe", "/UnregServer")


def measure(documents, floor, window):
    """The medians of each kind of call to a server that COM started hidden, and of the floors.
    They take turns, so that a busy moment of the machine hits them alike."""
    pdf = wine.windows_path(documents.pdf)
    wine.run(wine.BIN / "Quillmar.exe", "/REGSERVER", check=True)
    ours = Client("Quillmar.QuillmarX")
    # The first activation, which happens once in the life of a server, is not measured.
    ours.call(f"LoadReport {INVOICE}", "1")
    ours.call(f"SaveAsPDF {pdf}", "0")
    ours.call("CloseAfterPrint=1")

    spool = Spool()
    times = {kind: [] for kind in ("window", "call", "export", "print", "visible", "property",
                                   "shown")}
    for _ in range(ROUNDS):
        times["window"].append(window.round())
        times["export"].append(ours.call(f"LoadReport {INVOICE}", "1") +
                               ours.call(f"SaveAsPDF {pdf}", "0"))
        times["print"].append(ours.call(f"LoadReport {INVOICE}", "1") + ours.call("Print"))
        times["visible"].append(ours.call("Visible=1") + ours.call("Visible=0"))
    for _ in range(GETS):
        times["call"].append(floor.call("Version", "3.4"))
        times["property"].append(ours.call("Version", "3.4"))
    ours.call("Visible=1")
    times["shown"] = [ours.call(f"LoadReport {INVOICE}", "1") for _ in range(ROUNDS)]
    ours.call("Visible=0")
    ours.call("Close")
    ours.close()
    assert len(spool.wait_for_jobs(ROUNDS)) == ROUNDS
    return {kind: statistics.median(figures) for kind, figures in times.items()}


def main(documents):
    report = Report()
    window = FloorWindow()
    with floor_server() as floor:
        ours = measure(documents, floor, window)
    window.close()
    floors = f"(a) {ours['window']:.1f} ms, (b) {ours['call']:.2f} ms"
    print(f"{'floor (a): a plain window shown and hidden':<46}{ours['window']:8.2f} ms")
    print(f"{'floor (b): a property of the least server':<46}{ours['call']:8.2f} ms")
    per_report = 2 * ours["window"] + 4 * ours["call"]
    for work, kind in ("hidden: LoadReport + SaveAsPDF, one page", "export"), \
                      ("hidden: LoadReport + Print", "print"):
        report.row(work, ours[kind], per_report, "ms", f"2 (a) + 4 (b), {floors}")
    report.row("Visible = True, then False", ours["visible"], 2 * ours["window"], "ms", "2 (a)")
    report.row("reading Version", ours["property"], 1.5 * ours["call"], "ms", "1.5 (b)")
    report.row("LoadReport of one page, previewer shown", ours["shown"], 15, "ms")
    return report.missed


if __name__ == "__main__":
    with Documents() as made:
        sys.exit(main(made))

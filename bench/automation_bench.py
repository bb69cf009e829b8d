"""The fixed costs of a client's calls to a hidden server, report after report, against two floors
measured in the same run: a plain window shown and hidden, and a property of the least local server
that COM can start. The same client times the calls of both servers."""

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


def median(times):
    return statistics.median(times)


def floor_window():
    result = wine.run(FLOORS / "floor_window.exe", ROUNDS)
    assert result.returncode == 0, result.stderr
    return median([1000 * float(line) for line in result.stdout.split()])


def floor_property():
    wine.run(FLOORS / "floor_server.exe", "/RegServer", check=True)
    try:
        client = Client("QuillmarBench.Floor")
        times = [client.call("Version", "3.4") for _ in range(GETS)]
        client.close()
    finally:
        wine.run(FLOORS / "floor_server.exe", "/UnregServer")
    return median(times)


def measure(documents):
    """The medians of each kind of call to a server that COM started hidden."""
    pdf = wine.windows_path(documents.pdf)
    wine.run(wine.BIN / "Quillmar.exe", "/REGSERVER", check=True)
    client = Client("Quillmar.QuillmarX")
    # The first activation, which happens once in the life of a server, is not measured.
    client.call(f"LoadReport {INVOICE}", "1")
    client.call(f"SaveAsPDF {pdf}", "0")
    client.call("CloseAfterPrint=1")

    spool = Spool()
    times = {"export": [], "print": [], "visible": [], "property": [], "shown": []}
    for _ in range(ROUNDS):
        times["export"].append(client.call(f"LoadReport {INVOICE}", "1") +
                               client.call(f"SaveAsPDF {pdf}", "0"))
        times["print"].append(client.call(f"LoadReport {INVOICE}", "1") + client.call("Print"))
        times["visible"].append(client.call("Visible=1") + client.call("Visible=0"))
    times["property"] = [client.call("Version", "3.4") for _ in range(GETS)]
    client.call("Visible=1")
    times["shown"] = [client.call(f"LoadReport {INVOICE}", "1") for _ in range(ROUNDS)]
    client.call("Visible=0")
    client.call("Close")
    client.close()
    assert len(spool.wait_for_jobs(ROUNDS)) == ROUNDS
    return {kind: median(figures) for kind, figures in times.items()}


def main(documents):
    report = Report()
    window, call = floor_window(), floor_property()
    ours = measure(documents)
    floors = f"(a) {window:.1f} ms, (b) {call:.2f} ms"
    print(f"{'floor (a): a plain window shown and hidden':<46}{window:8.2f} ms")
    print(f"{'floor (b): a property of the least server':<46}{call:8.2f} ms")
    per_report = 2 * window + 4 * call
    report.row("hidden: LoadReport + SaveAsPDF, one page", ours["export"], per_report, "ms",
               f"2 (a) + 4 (b), {floors}")
    report.row("hidden: LoadReport + Print", ours["print"], per_report, "ms", f"2 (a) + 4 (b), {floors}")
    report.row("Visible = True, then False", ours["visible"], 2 * window, "ms", "2 (a)")
    report.row("reading Version", ours["property"], 1.5 * call, "ms", "1.5 (b)")
    report.row("LoadReport of one page, previewer shown", ours["shown"], 15, "ms")
    return report.missed


if __name__ == "__main__":
    with Documents() as made:
        sys.exit(main(made))

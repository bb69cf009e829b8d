"""How long the launcher takes to download a 100 MB update over loopback, and to install it."""

import os
import statistics
import sys
import tempfile
import time
from pathlib import Path

from rendering import MEGABYTE, Report
from support import desktop, web, wine
from support.launcher import ARCHIVE_URL, click_when_offered, publishing, register_zip_component
from support.waiting import wait_until

ROUNDS = 3


def update(home, server, archive):
    """The seconds from the request until the file is whole, and from then until the package runs."""
    requested = []
    content = archive.read_bytes()

    def serve(request):
        requested.append(time.monotonic())
        web.reply(content)(request)

    server.routes[ARCHIVE_URL] = serve
    publishing.install(home, server.host, "AUTO")
    process = wine.start(home / "LEAGUE.EXE", cwd=home)
    click_when_offered("Get Updates")
    saved = home / "LEAGUE.1.1.0.appl"
    wait_until(lambda: saved.exists() and saved.stat().st_size == len(content), "the download", 120)
    downloaded = time.monotonic()
    desktop.wait_for_window("League")
    running = time.monotonic()
    assert "1.1.0" in desktop.answer("League")
    process.wait()
    return downloaded - requested[0], running - downloaded


def main(work):
    register_zip_component()
    files = {"LEAGUE.APP": publishing.package("1.1.0"), "data.bin": os.urandom(100 * MEGABYTE)}
    archive = publishing.publish(work / "site", "1.1.0", files, "A large update.")
    with web.Server(work / "site") as server:
        rounds = [update(work / f"home{number}", server, archive) for number in range(ROUNDS)]
    downloading, installing = (statistics.median(times) for times in zip(*rounds))
    report = Report()
    report.row("a 100 MB update download over loopback", downloading, 5, "s",
               f"checking and installing it: {installing:.1f} s")
    return report.missed


if __name__ == "__main__":
    with tempfile.TemporaryDirectory(dir=wine.DRIVE_C) as folder:
        sys.exit(main(Path(folder)))

"""A whole update on one machine: League goes from 1.0.0 to 1.1.0, and you do the clicking.

    scripts/build win64 programs
    scripts/with-wine /usr/bin/python3 examples/update/show_update.py

It needs a display. docs/updates.md explains what happens.
"""

import functools
import http.server
import subprocess
import tempfile
import threading
from pathlib import Path

import publishing


def serve(site):
    """Python's own web server on loopback, which prints each request. Returns its host."""
    site.mkdir()
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=site)
    server = http.server.HTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"127.0.0.1:{server.server_port}"


def start_league(folder, advice):
    print(f"\n{advice}", flush=True)
    subprocess.run(["wine", "LEAGUE.EXE"], cwd=folder, check=True)
    print("The folder now holds:", *sorted(path.name for path in folder.iterdir()), flush=True)


def main(work):
    site, customer = work / "site", work / "customer"
    publishing.install(customer, serve(site))
    publishing.publish(site, "1.1.0", {"LEAGUE.APP": publishing.package("1.1.0")},
                       "League 1.1.0 notes the version with which each player joined.")

    start_league(customer, "Version 1.1.0 is on the server. Let the ZIP component be registered,\n"
                           'then click "Skip Update": version 1.0.0 runs.')
    start_league(customer, 'Now click "Check for Updates" and "Get Updates": version 1.1.0 runs.')
    start_league(customer, "Check once more: the key file says 1.1.0, so there is nothing new.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        main(Path(folder))

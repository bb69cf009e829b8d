"""What a publisher does: make an installation with its key file, and put updates on a server."""

import os
import shutil
import subprocess
import tempfile
from itertools import cycle
from pathlib import Path

import dbf

# The programs of the bitness that the tests set, by default the 64-bit ones.
BUILD = Path(__file__).resolve().parents[2] / f"build/win{os.environ.get('QUILLMAR_BITS', '64')}"


def scram(text, key="Tessav"):
    """The form in which a key file stores a text; the same as the library's Scram."""
    plain = text.encode("latin-1")
    checksum = sum(plain) % 256
    hidden = [checksum] + [byte ^ before ^ mask for byte, before, mask
                           in zip(plain, [checksum, *plain], cycle(key.encode()))]
    return "".join(f"{byte:02X}"[::-1] for byte in hidden)


def write_key_file(path, page_url, mode="ASK"):
    """For version 1.0.0."""
    with tempfile.TemporaryDirectory() as work:
        made = f"{work}/key.dbf"
        fields = "DoUpdate C(5); LeagueName C(80); Product C(80); Version C(20); Upd_Url C(120)"
        with dbf.Table(made, fields) as table:
            table.append((mode, scram("North Valley"), scram("League Manager"), scram("01.00.000"),
                          page_url))
        shutil.copy(made, path)


def package(version):
    """The example package."""
    return (BUILD / "examples" / version / "LEAGUE.APP").read_bytes()


def install(folder, host, mode="ASK"):
    """League 1.0.0 as a customer has it, to be updated from `host`."""
    folder.mkdir(exist_ok=True)
    shutil.copy(BUILD / "bin/LOADER.EXE", folder / "LEAGUE.EXE")
    for library in "BRIXZIP.DLL", "ZLIB.DLL":
        shutil.copy(BUILD / "bin" / library, folder)
    (folder / "LEAGUE.APP").write_bytes(package("1.0.0"))
    (folder / "LOADER.INI").write_text(f"[Update]\r\nHost={host}\r\n")
    write_key_file(folder / "LEAGUE.KEY", f"http://{host}/update/league", mode)


def publish(site, version, files, description):
    """Offers `files` (contents by name) to everyone, and returns the archive's path."""
    for endpoint in "update/UpdateApp.php", "servlet/UpdateApp":
        _write(site / endpoint, b"<auth>OK</auth>")
    archive = site / f"update/league/league.{version}.appl"
    _write(archive.with_suffix(".info"), description.encode("latin-1"))
    archive.unlink(missing_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, content in files.items():
            _write(Path(work, name), content)
        subprocess.run(["zip", "-q", archive, *files], cwd=work, check=True)
    return archive


def _write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content)

"""Paths, programs and the registry of the rig's Wine prefix."""

import os
import re
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
DRIVE_C = Path(os.environ["WINEPREFIX"]) / "drive_c"

# Wine's loader of each bitness, as the rig names them. Wine's own programs (cscript, reg, regsvr32)
# run with the bitness of the loader that starts them, and see that bitness's view of the registry.
LOADERS = {bits: os.environ[f"QUILLMAR_WINE{bits}"] for bits in (32, 64)}


def build(bits):
    """The build folder of the programs of a bitness."""
    return ROOT / f"build/win{bits}"


# The bitness under test, which the test runner sets; 64 by default.
BITS = int(os.environ.get("QUILLMAR_BITS", "64"))
BUILD = build(BITS)
BIN = BUILD / "bin"

# Wine would send even requests for loopback to the developer's proxy.
os.environ.pop("http_proxy", None)


def windows_path(path):
    """The path by which a Windows program knows a file of this machine."""
    path = Path(path).absolute()
    drive, root = ("C:", DRIVE_C) if path.is_relative_to(DRIVE_C) else ("Z:", Path("/"))
    return drive + "\\" + "\\".join(path.relative_to(root).parts)


def _command(words, bits):
    return [LOADERS[bits], *(windows_path(w) if isinstance(w, Path) else str(w) for w in words)]


def start(*words, bits=BITS, **options):
    """Starts a Windows program. Words that are Paths are handed over as Windows paths. Wine's own
    programs run with the bitness given, by default the one under test."""
    return subprocess.Popen(_command(words, bits), **{"stdin": subprocess.DEVNULL, **options})


def run(*words, timeout=120, bits=BITS, **options):
    """Runs a Windows program to its end; the result has its exit code and what it printed."""
    return subprocess.run(_command(words, bits), stdin=subprocess.DEVNULL, capture_output=True,
                          encoding="latin-1", timeout=timeout, **options)


def restart():
    """Ends every program of the prefix, and starts Wine afresh as the rig does. Neither the server
    nor the services may inherit the test's output, or its runner would wait for them for ever."""
    quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
             "stderr": subprocess.DEVNULL}
    subprocess.run(["wineserver", "-k"], check=False, **quiet)
    subprocess.run(["wineserver", "-w"], check=True, **quiet)
    subprocess.run(["wineserver", "-p"], check=True, **quiet)
    subprocess.run([LOADERS[64], "cmd", "/c", "exit"], check=True, **quiet)


def registry_values(key):
    """The values of a key as texts, the unnamed one under "(Default)"; None without the key."""
    result = run("reg", "query", key)
    if result.returncode != 0:
        return None
    return dict(re.findall(r"^    (.+?)    REG_\w+    (.*)$", result.stdout, re.MULTILINE))


def run_until_it_succeeds(*words, tries=5):
    """Runs a Windows program for the rig's own setting up. Once in a long run, a registry write
    has failed under Wine and succeeded when made again a moment later: so a failure is told and
    the program run again before the test is failed."""
    for _ in range(tries):
        result = run(*words)
        if result.returncode == 0:
            return
        print(f"{words} failed with {result.returncode}: {result.stdout!r} {result.stderr!r}",
              file=sys.stderr)
        time.sleep(1)
    raise AssertionError(f"{words} failed {tries} times")


def set_registry_value(key, name, value):
    kind = "REG_DWORD" if isinstance(value, int) else "REG_SZ"
    run_until_it_succeeds("reg", "add", key, "/v", name, "/t", kind, "/d", value, "/f")


def delete_registry_key(key):
    run("reg", "delete", key, "/f")


def set_screen_dpi(dpi):
    """Holds for the programs started afterwards. Set it back to 96."""
    set_registry_value(r"HKCU\Control Panel\Desktop", "LogPixels", dpi)

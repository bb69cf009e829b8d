"""Tests never sleep and hope: they wait for what they expect."""

import time

PATIENCE = 30


def wait_until(condition, what, seconds=PATIENCE):
    """Returns the first true result of `condition`. `what` may be a function, asked on failure."""
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Timed out waiting for {what() if callable(what) else what}")
        time.sleep(0.05)
    return result


def wait_equal(read, expected, seconds=PATIENCE):
    """Waits until `read()` gives `expected`."""
    wait_until(lambda: read() == expected, lambda: f"{expected!r}, found {read()!r}", seconds)

"""How quickly the previewer shows a long document under Wine, and in how much memory."""

import statistics
import sys

from rendering import MEGABYTE, Documents, Previewer, Report

ROUNDS = 7


def load_and_go_to_end(previewer, document, pages):
    """The seconds until the first page shows, and then the last."""
    loading = previewer.load(document)
    assert previewer.call("Pages")[1] == str(pages)
    going = previewer.call(f"CurrentPage={pages}")[0]
    assert previewer.call("CurrentPage")[1] == str(pages)
    return loading, going


def memory_for(documents, pages):
    with Previewer.showing(documents.listing(pages)) as previewer:
        load_and_go_to_end(previewer, documents.listing(pages), pages)
        return previewer.memory("VmHWM")


def main(documents):
    report = Report()
    with Previewer.showing(documents.listing(10)) as previewer:
        rounds = []
        for _ in range(ROUNDS):
            previewer.load(documents.listing(10))  # So that nothing is left of the long one.
            rounds.append(load_and_go_to_end(previewer, documents.listing(1000), 1000))
    loading, going = (1000 * statistics.median(times) for times in zip(*rounds))
    report.row("loading 1,000 pages until the first shows", loading, 250, "ms")
    report.row("going to the last of 1,000 pages", going, 50, "ms")

    few, many = (memory_for(documents, pages) / MEGABYTE for pages in (10, 10_000))
    report.row("memory previewing 10,000 pages against 10", many - few, 5, "MB",
               f"{many:.1f} MB against {few:.1f} MB")
    return report.missed


if __name__ == "__main__":
    with Documents() as made:
        sys.exit(main(made))

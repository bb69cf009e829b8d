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


def mean_page_turn(previewer, pages):
    """The mean seconds of showing each of these pages in turn, each drawn alone."""
    return statistics.fmean(previewer.call(f"CurrentPage={page}")[0] for page in pages)


def late_against_early(previewer, pages):
    """The median time of a page among the last 40 of a long document, and among its first 40.
    Averaging over 40 in a row evens out where each lies among the layout's checkpoints."""
    early, late = range(2, 42), range(pages - 39, pages + 1)
    rounds = [(mean_page_turn(previewer, late), mean_page_turn(previewer, early))
              for _ in range(ROUNDS)]
    return tuple(1000 * statistics.median(times) for times in zip(*rounds))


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

    with Previewer.showing(documents.listing(10_000)) as previewer:
        late, early = late_against_early(previewer, 10_000)
    report.row("a late page of 10,000 against an early one", late / early, 2, "x",
               f"{late:.1f} ms against {early:.1f} ms")

    few, many = (memory_for(documents, pages) / MEGABYTE for pages in (10, 10_000))
    report.row("memory previewing 10,000 pages against 10", many - few, 5, "MB",
               f"{many:.1f} MB against {few:.1f} MB")
    return report.missed


if __name__ == "__main__":
    with Documents() as made:
        sys.exit(main(made))

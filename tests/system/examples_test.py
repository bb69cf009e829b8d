"""The sample documents and the reference: drawn through GDI, exported and printed."""

import html
import re
import subprocess
from collections import namedtuple

from PIL import Image

from support import wine
from support.case import SystemTest
from support.spool import Spool

EXAMPLES = wine.ROOT / "examples"
REFERENCE = wine.ROOT / "docs/QUILLMAR.TXT"
PAGES = {EXAMPLES / "invoice.qm": 1, EXAMPLES / "ledger.qm": 4, EXAMPLES / "shapes.qm": 1,
         REFERENCE: 10}

WHITE, INK, ORANGE, SKY = (255, 255, 255), (24, 56, 96), (224, 136, 32), (136, 184, 224)
UNPRINTABLE = 50 / 300  # Inches that the rig's printer leaves at each edge.

Word = namedtuple("Word", "text left top right bottom")


def read_pdf(path):
    """For each page, its size and its words, in inches as Poppler finds them."""
    listing = subprocess.check_output(["pdftotext", "-bbox", path, "-"], text=True)
    return [((float(width) / 72, float(height) / 72),
             [Word(html.unescape(text), *(float(n) / 72 for n in re.findall(r'"(.*?)"', box)))
              for box, text in re.findall(r"<word (.*?)>(.*?)</word>", words)])
            for width, height, words in re.findall(
                r'<page width="(.*?)" height="(.*?)">(.*?)</page>', listing, re.DOTALL)]


class Page:
    """A picture of a page, addressed in inches from the paper's corner."""

    def __init__(self, path, pixels_per_inch, margin):
        self.picture = Image.open(path).convert("RGB")
        self._pixels = lambda inches: round((inches - margin) * pixels_per_inch)

    def color_at(self, x, y):
        return self.picture.getpixel((self._pixels(x), self._pixels(y)))

    def part(self, *box):
        return self.picture.crop([self._pixels(edge) for edge in box])


class RenderingTest(SystemTest):
    def probe(self, *words):
        result = wine.run(wine.BUILD / "tests/system/render_probe.exe", *words, cwd=self.folder)
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def draw(self, document, command="pages"):
        self.probe(command, document, document.stem, 1)
        count = len(list(self.folder.glob(f"{document.stem}*.bmp")))
        return [Page(self.folder / f"{document.stem}{n + 1}.bmp", 96, UNPRINTABLE)
                for n in range(count)]

    def export(self, document):
        pdf = self.folder / f"{document.stem}.pdf"
        self.probe("pdf", document, pdf)
        return pdf

    def print(self, document, copies, first, last, *title):
        spool = Spool()
        self.probe("print", document, copies, first, last, *title)
        return spool.wait_for_jobs(copies)

    def rasterise(self, pdf):
        subprocess.run(["pdftoppm", "-r", "96", "-singlefile", pdf, self.folder / "page"], check=True)
        return Page(self.folder / "page.ppm", 96, 0)

    def assert_colors(self, page, expected):
        for (x, y), color in expected.items():
            found = page.color_at(x, y)
            self.assertLess(max(abs(a - b) for a, b in zip(found, color)), 24, (x, y, found))


class ScreenTest(RenderingTest):
    def test_every_page_draws_without_a_message(self):
        for document, count in PAGES.items():
            with self.subTest(document.name):
                pages = self.draw(document)
                self.assertEqual(len(pages), count)
                for page in pages:
                    self.assertLess(page.picture.convert("L").getextrema()[0], 100)

    def test_shapes_and_pictures_are_the_same_on_screen_and_paper(self):
        job, = self.print(EXAMPLES / "shapes.qm", 1, 1, 1)
        for page in self.draw(EXAMPLES / "shapes.qm")[0], self.rasterise(
                job.to_pdf(self.folder / "job.pdf")):
            self.assert_colors(page, {
                (2.42, 3.33): ORANGE, (2.04, 2.95): WHITE,  # The circle, and its box's corner.
                (5.7, 3.5): SKY, (6.15, 3.1): ORANGE,  # Three quarters of the pie, and the rest.
                (7.08, 3.35): (248, 216, 88),  # The star.
                (0.9, 8.0): (56, 93, 168), (0.9, 9.38): (30, 45, 80),  # The JPEG's sky and hills.
                (3.5, 8.0): WHITE, (4.178, 9.38): INK,  # The GIF's transparent corner and its rim.
            })
            self.assertEqual(page.part(5.6, 8.4, 7.4, 8.5).convert("L").point(
                lambda level: level > 127).getextrema(), (0, 1))  # The bars of the bitmap.

    def test_the_ledgers_rules_are_unbroken(self):
        page = self.draw(EXAMPLES / "ledger.qm")[2]
        self.assertGreater(page.picture.width, page.picture.height)
        edge = page.part(0.85, 1.3, 1.0, 7.0).convert("L")
        darkest_columns = (edge.crop((x, 0, x + 1, edge.height)).getextrema()[1]
                           for x in range(edge.width))
        self.assertLess(min(darkest_columns), 100)

    def test_picture_files_are_found_by_name_and_kind(self):
        for kind in "bmp", "gif", "jpg":
            Image.new("RGB", (300, 150), ORANGE).save(self.folder / f"sample.{kind}")
        page, = self.draw(self.write("files.qm", "{IMG SRC=sample.bmp ABS AT=1,1}\n"
                                                 "{IMG SRC=sample.gif ABS AT=1,2 SCALE=200}\n"
                                                 "{IMG SRC=sample.jpg ABS AT=1,4 ISO WIDTH=3}\n"))
        self.assert_colors(page, {(1.95, 1.45): ORANGE, (2.05, 1.45): WHITE, (2.95, 2.95): ORANGE,
                                  (3.95, 5.45): ORANGE, (3.95, 5.55): WHITE})

    def test_the_pattern_measures_from_the_papers_edge(self):
        page, = self.draw(self.write("pattern.qm", " \n"), "pattern")
        self.assert_colors(page, {(3, 1.1): (0, 128, 0), (3.1, 1.1): WHITE,  # An inch on each ruler.
                                  (1.1, 9): (0, 128, 0), (1.1, 9.1): WHITE,
                                  (6.6, 4.9): (252, 0, 0)})  # The end of the red ramp.


class PdfTest(RenderingTest):
    def test_other_readers_accept_every_file(self):
        for document, count in PAGES.items():
            with self.subTest(document.name):
                pdf = self.export(document)
                subprocess.run(["qpdf", "--check", pdf], check=True, capture_output=True)
                pages = read_pdf(pdf)
                self.assertEqual(len(pages), count)
                for (width, height), words in pages:
                    self.assertLess(max(word.right for word in words), width - 0.6)
                    self.assertLess(max(word.bottom for word in words), height - 0.5)

    def test_words_are_where_the_invoice_puts_them(self):
        pdf = self.export(EXAMPLES / "invoice.qm")
        (size, words), = read_pdf(pdf)
        self.assertEqual(size, (8.5, 11))
        first = {word.text: word for word in reversed(words)}
        for text, edge, inches in [("Harrow", "left", 1.45), ("INVOICE", "right", 7.75),
                                   ("Café", "left", 0.75), ("Oak", "left", 1.9),
                                   ("582.00", "right", 7.63), ("Amount", "right", 7.63),
                                   ("Subtotal", "bottom", 6.78)]:
            self.assertAlmostEqual(getattr(first[text], edge), inches, delta=0.04, msg=text)
        # A frame drawn with no fill leaves the page as it is.
        self.assert_colors(self.rasterise(pdf), {(1.15, 0.85): ORANGE, (4, 3.45): INK})

    def test_symbol_fonts_show(self):
        page = self.rasterise(self.export(self.write("symbol.qm", "{FONT NAME=Symbol SIZE=40}abg")))
        self.assertLess(page.picture.convert("L").getextrema()[0], 100)


class PrintTest(RenderingTest):
    def test_two_copies_of_a_range_are_two_jobs(self):
        jobs = self.print(EXAMPLES / "ledger.qm", 2, 2, 3, "Spring ledger")
        self.assertEqual([(job.title, job.page_count) for job in jobs], [("Spring ledger", 2)] * 2)
        for job in jobs:
            self.assertEqual(job.comments("Orientation"), ["Landscape"])
            text = subprocess.check_output(
                ["pdftotext", job.to_pdf(self.folder / "job.pdf"), "-"], text=True)
            self.assertEqual(re.findall(r"Page \d of 4", text), ["Page 2 of 4", "Page 3 of 4"])

    def test_the_header_chooses_paper_and_tray(self):
        # The rig's driver numbers its trays from 256.
        document = self.write("legal.qm", "{INIT VER=1 PAPER=LEGAL TRAY=258}Text\n")
        job, = self.print(document, 1, 1, 1)
        self.assertRegex(job.title, r"^Quillmar -- C:.*legal\.qm$")
        self.assertIn("*PageSize Legal", job.comments("BeginFeature"))
        self.assertIn("*InputSlot Manual", job.comments("BeginFeature"))

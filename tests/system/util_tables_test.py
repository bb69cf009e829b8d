"""The utility library's tables as several Windows programs share them."""

import subprocess

import dbfread

from support import wine
from support.case import SystemTest

PROBE = wine.BUILD / "tests/util/util_probe.exe"


class UtilTablesTest(SystemTest):
    def run_probes(self, count, statements):
        """Feeds the statements to `count` probes at once; returns what each printed, by line."""
        probes = [self.start(PROBE, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
                  for _ in range(count)]
        for probe in probes:
            probe.stdin.write("".join(line + "\n" for line in statements).encode("latin-1"))
            probe.stdin.close()
        printed = []
        for probe in probes:
            with probe.stdout:
                output = probe.stdout.read().decode().split()
            probe.wait(timeout=60)
            printed.append([bytes.fromhex(line).decode("latin-1").strip() for line in output])
        return printed

    def test_programs_at_once_never_get_the_same_id(self):
        self.run_probes(1, ["CREATE TABLE orders (id N(8), by C(1))"])
        each = 50
        statements = ["USE orders SHARED"]
        for _ in range(each):
            statements += ["n = NextID('orders', 'id')", "APPEND BLANK",
                           "REPLACE id WITH m.n, by WITH CHR(65 + MOD(m.n, 26))", "? m.n"]
        printed = self.run_probes(4, statements)

        ids = [int(line) for lines in printed for line in lines]
        self.assertEqual(sorted(ids), list(range(1, 4 * each + 1)))
        records = list(dbfread.DBF(self.folder / "orders.dbf"))
        self.assertEqual(sorted(record["ID"] for record in records), sorted(ids))
        self.assertTrue(all(record["BY"] == chr(65 + record["ID"] % 26) for record in records))
        counter = list(dbfread.DBF(self.folder / "NextID.DBW"))
        self.assertEqual([(row["TYPE"], row["ID"]) for row in counter], [("MAX", 4 * each)])

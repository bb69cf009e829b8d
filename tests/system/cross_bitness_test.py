"""A script host of one bitness drives the server of the other, as a 32-bit database application
drives a 64-bit Quillmar. Runs with the 32-bit build, once both builds are there."""

from automation_test import AutomationTest, pdf_text, servers
from support import wine
from support.spool import Spool
from support.waiting import wait_equal, wait_until

ARCHITECTURES = {32: "x86", 64: "AMD64"}


def program(bits):
    return wine.build(bits) / "bin/Quillmar.exe"


def serve_only(bits):
    """Leaves the class registered by the server of that bitness alone, each in its own view of
    the registry, so that no client can reach the other one."""
    for other in 32, 64:
        wine.run(program(other), "/UNREGSERVER", bits=other)
    wine.run_until_it_succeeds(program(bits), "/REGSERVER", tries=3)


def bitness_of(server):
    """Wine runs a Windows program in a Linux process of the same bitness, whose class byte in its
    ELF header says which."""
    with (server / "exe").open("rb") as loader:
        return {1: 32, 2: 64}[loader.read(5)[4]]


class CrossBitness(AutomationTest):
    @classmethod
    def setUpClass(cls):
        pass  # Each test registers the server that it needs.

    def setUp(self):
        super().setUp()
        self.addCleanup(serve_only, wine.BITS)

    def test_each_host_drives_the_server_of_the_other_bitness(self):
        for host, server in (32, 64), (64, 32):
            with self.subTest(host=host, server=server):
                serve_only(server)
                spool = Spool()
                title = f"From {ARCHITECTURES[host]} to {ARCHITECTURES[server]}"
                pdf = self.folder / f"{host}.pdf"
                client = self.client(f"""
                    Show CreateObject("WScript.Shell").Environment("PROCESS")("PROCESSOR_ARCHITECTURE")
                    Show q.LoadReport("{title}")
                    Show q.SaveAsPDF("{wine.windows_path(pdf)}")
                    q.PrintTitle = "{title}"
                    q.Print
                    Pause""", f"client{host}.vbs", bits=host)
                self.assertEqual(client.output(), [ARCHITECTURES[host], "1", "0"])
                wait_until(lambda: len(servers()) == 1, "the server")
                self.assertEqual(bitness_of(servers()[0]), server)
                self.assertEqual(client.resume(), [])
                wait_equal(servers, [])  # It ends at the last release.
                self.assertEqual(pdf_text(pdf), title.split())
                [job] = spool.wait_for_jobs(1)
                self.assertEqual((job.title, job.page_count), (title, 1))

"""What the system tests and benchmarks use to drive the built programs from outside.

    wine       paths, starting programs, the registry
    desktop    windows and controls, real keys and mouse, screenshots
    spool      the jobs that reached the printer
    web        an HTTP server on loopback
    case       SystemTest, the base class that cleans up after a test
    previewer  PreviewerTest, a SystemTest that drives the main window of Quillmar.exe

All of it expects to run inside scripts/with-wine.
"""

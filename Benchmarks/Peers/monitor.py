import contextlib
import functools
import os
import resource
import subprocess
import time
from pathlib import Path

import measure
from desktop import Screen


@contextlib.contextmanager
def crowd(count):
    sleepers = [subprocess.Popen(["sleep", "600"]) for _ in range(count)]
    try:
        yield
    finally:
        for sleeper in sleepers:
            sleeper.kill()
            sleeper.wait()


def processor_seconds(*command):
    def used():
        usage = resource.getrusage(resource.RUSAGE_CHILDREN)
        return usage.ru_utime + usage.ru_stime

    before = used()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return used() - before


def share_of_a_core(seconds=24):
    """Of the whole program, drawing included, while it shows the live monitor."""
    with Screen() as screen:
        zorvik = screen.serve(measure.BIN / "zorvik")

        def used():
            user, system = Path(f"/proc/{zorvik.pid}/stat").read_text().split()[13:15]
            return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

        screen.xdotool("search", "--sync", "--onlyvisible", "--name", "^Zorvik$", "sleep", 3, "key", "--window", 0, "ctrl+9")
        time.sleep(6)
        before = used()
        time.sleep(seconds)
        return (used() - before) / seconds


def compare():
    with crowd(500):
        snapshot = measure.job_seconds("monitor", 2)
        top = functools.partial(processor_seconds, "top", "-bn2", "-d0.4")
        measure.report_pairs("snapshot, 500 processes", snapshot, "top", top, target=1)
        share = share_of_a_core()
    measure.report("live monitor", f"{share:.2%} of one core", "2%", share < 0.02)

import contextlib
import resource
import subprocess

import measure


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


def compare():
    with crowd(500):
        seconds = measure.job("monitor", 2, runs=3)["seconds"]
        top = min(processor_seconds("top", "-bn2", "-d0.4") for _ in range(3))
    measure.report_ratio("snapshot, 500 processes", seconds, "top", top, target=1)
    measure.report("live monitor's readings", f"{seconds / 6:.2%} of one core", "2%", seconds / 6 < 0.02)

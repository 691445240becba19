"""What Zorvik costs all day: in the tray, with its window closed."""
import os
import plistlib
import subprocess
import time
from contextlib import contextmanager
from pathlib import Path

import measure
from desktop import HOME, Screen, eventually

SECONDS = 60


def set_load(fraction):
    """In place, because the program sees this very file as /proc/meminfo."""
    with open(HOME / "meminfo", "a+") as file:
        file.truncate(0)
        file.write(f"MemTotal: 1000000 kB\nMemAvailable: {round(1000000 * (1 - fraction))} kB\n")


@contextmanager
def resident(screen):
    """The runner follows the memory, which is dictated, so its pace does not depend on what else this machine does."""
    settings = HOME / ".config/Zorvik/com.zorvik.mac.plist"
    settings.parent.mkdir(parents=True, exist_ok=True)
    settings.write_bytes(plistlib.dumps({"runnerSource": "Memoria"}))
    set_load(0.02)
    script = 'mount --bind ~/meminfo /proc/meminfo && exec setpriv --inh-caps=-all --ambient-caps=-all "$0"'
    command = ["unshare", "--mount", "--map-current-user", "--keep-caps", "sh", "-c", script, measure.BIN / "zorvik"]
    with subprocess.Popen(command) as process:
        try:
            eventually(lambda: screen.windows("--name", "^Zorvik$"), "the window")
            time.sleep(3)
            screen.xdotool("key", "ctrl+q")
            eventually(lambda: not screen.windows("--name", "^Zorvik$"), "the window to go")
            yield Path(f"/proc/{process.pid}")
        finally:
            process.terminate()


def megabytes(process):
    return int((process / "statm").read_text().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 1e6


def per_cent_of_a_core(process):
    def seconds_used():  # with those of the tools that it ran
        return sum(map(int, (process / "stat").read_text().split()[13:17])) / os.sysconf("SC_CLK_TCK")

    time.sleep(4)
    before = seconds_used()
    time.sleep(SECONDS)
    return 100 * (seconds_used() - before) / SECONDS


def report(what, process, target):
    share, memory = per_cent_of_a_core(process), megabytes(process)
    measure.report(what, f"{share:.2f} % of a core, {memory:.0f} MB", f"{target} %, 100 MB", share < target and memory < 100)


def compare():
    with Screen() as screen, resident(screen) as process:
        report("resident, at rest", process, target=0.5)

        # The runners' page moves and the network's pings; neither may go on.
        for tile in (1, 2):
            screen.click_tray("left")
            panel = eventually(lambda: screen.windows("--name", "^Zorvik Runner$"), "the panel")[0]
            screen.xdotool("mousemove", "--window", panel, 355, 40 + 67 * tile, "click", 1, "sleep", 3, "key", "Escape")
            eventually(lambda: not screen.windows("--name", "^Zorvik Runner$"), "the panel to go")
        report("resident, after the panel", process, target=0.5)

        set_load(1)
        report("resident, at 20 frames/s", process, target=2)
        before = megabytes(process)
        time.sleep(SECONDS * 2)
        growth = megabytes(process) - before
        measure.report("resident, growth", f"{growth:+.2f} MB in two minutes at 20 frames/s", "0.5 MB", growth < 0.5)

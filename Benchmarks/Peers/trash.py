import shutil
from pathlib import Path

import measure

COUNT = 5000


def compare():
    files = [Path.home() / str(number) for number in range(COUNT)]

    def make_files():
        shutil.rmtree(Path.home() / ".local/share/Trash", ignore_errors=True)
        for file in files:
            file.write_text(file.name)

    def check(result):
        assert result["moved"] == COUNT

    moving = measure.job_seconds("trash", COUNT, check=check)
    gio = measure.command_seconds("gio", "trash", *files, before=make_files)
    measure.report_pairs(f"trash {COUNT}", moving, "gio trash", gio, target=3)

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

    result = measure.job("trash", COUNT, runs=3)
    assert result["moved"] == COUNT
    peer = measure.peer("gio", "trash", *files, runs=3, before=make_files)
    measure.report_ratio(f"trash {COUNT}", result["seconds"], "gio trash", peer, target=3)

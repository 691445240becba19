import os
import random
import shutil
import subprocess
from pathlib import Path

import measure


def make_tree(name, lengths, copied_every):
    """Files of random content in a few hundred folders. Some have a copy in another folder."""
    root = Path.home() / name
    for number, length in enumerate(lengths):
        content = os.urandom(length)
        for side in ("photos", "backup")[:2 if number % copied_every == 0 else 1]:
            file = root / side / str(number % 20) / str(number % 300) / f"document number {number}.dat"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(content)
    return root


def compare_speed():
    chance = random.Random(1)
    root = make_tree("mixed", [4096 + int(chance.lognormvariate(11.3, 1.5)) for _ in range(6000)], copied_every=3)
    groups = subprocess.run(["jdupes", "-rq", root], check=True, stdout=subprocess.PIPE, text=True).stdout.strip().split("\n\n")
    found = len(groups), sum(len(group.splitlines()) for group in groups)

    def check(result):
        assert (result["groups"], result["files"]) == found

    search = measure.job_seconds("duplicates", root, check=check)
    jdupes = measure.command_seconds("jdupes", "-rq", root)
    measure.report_pairs("duplicates, 8,000 files", search, "jdupes", jdupes, target=0.8)
    shutil.rmtree(root)


def compare_scale():
    root = make_tree("many", [4096] * 180_000, copied_every=9)
    search = subprocess.Popen([measure.BIN / "zorvik-bench", "duplicates", root], stdout=subprocess.DEVNULL)
    megabytes = os.wait4(search.pid, 0)[2].ru_maxrss * 1024 / 1e6
    measure.report("duplicates, 200,000 files", f"{megabytes:.0f} MB at most", "100 MB", megabytes < 100)

    result = measure.job("duplicates", root, runs=3, program="zorvik-bench-screens")
    measure.report_stalls("20,000 groups", result, show=100, selectAll=100, tick=50, scrollFrame=16)
    shutil.rmtree(root)


def compare():
    compare_speed()
    compare_scale()

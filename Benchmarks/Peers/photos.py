"""No packaged tool does this work, so the figures stand against fixed targets."""
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import measure

PHOTOGRAPHS = sorted(Path("/usr/share/backgrounds/mate/nature").glob("*.jpg"))
PORTRAIT = Path("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg")
COPIES = {
    "q40.jpg": "-quality 40",
    "half.jpg": "-resize 50% -quality 85",
    "640.jpg": "-resize 640x640> -quality 70",
    "lossless.png": "-resize 1200x1200> -quality 10",
    "web.webp": "-quality 75",
    "phone.heic": "-resize 1200x1200> -quality 60",
}


def convert(jobs):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda job: subprocess.run(["convert", job[0], *job[1].split(), job[2]], check=True), jobs))


def folder(name):
    path = Path.home() / name
    path.mkdir()
    return path


def accuracy():
    library = folder("copies")
    versions = {"original.jpg": "-quality 95"} | COPIES
    convert([(photo, options, library / f"{photo.stem}-{name}")
             for photo in [*PHOTOGRAPHS, PORTRAIT] for name, options in versions.items()])
    groups = measure.job("photos", library, runs=1)["duplicate"]

    found = sum(len(group) - 1 for group in groups if any("-original" in name for name in group))
    copies = (len(PHOTOGRAPHS) + 1) * len(COPIES)
    measure.report("photos: copies found", f"{found} of {copies}", "95 %", found >= 0.95 * copies)
    false = sum(len({name.split("-")[0] for name in group}) > 1 for group in groups)
    measure.report("photos: false duplicates", str(false), "0", false == 0)


def speed():
    """As a camera writes them: 12 megapixels with grain, some 4 MB each. Identical files make up the number."""
    library = folder("camera")
    convert([(photo, f"-resize 4000x3000^ -crop 4000x3000+0+0 -attenuate 0.3 +noise Gaussian {turn} -quality 92",
              library / f"{photo.stem}{turn}.jpg")
             for photo in [*PHOTOGRAPHS, PORTRAIT] for turn in ("", "-flop")])
    for photo in list(library.iterdir()):
        for copy in range(7):
            (library / f"{copy}-{photo.name}").write_bytes(photo.read_bytes())

    result = measure.job("photos", library, runs=2)
    rate = result["photos"] / result["seconds"]
    measure.report("photos: 12 megapixels", f"{rate:.1f} a second", "20", rate >= 20)

    process = subprocess.Popen([measure.BIN / "zorvik-bench", "photos", library], stdout=subprocess.DEVNULL)
    megabytes = os.wait4(process.pid, 0)[2].ru_maxrss / 1000
    measure.report("photos: peak memory", f"{megabytes:.0f} MB", "400 MB", megabytes < 400)


def compare():
    accuracy()
    speed()
    seconds = measure.job("photo-groups", 50000)["seconds"]
    measure.report("photos: grouping 50000", f"{seconds:.3f} s", "1 s", seconds < 1)

from pathlib import Path

import measure


def compare():
    # Nearly all of the second lies in one child.
    for folder in ("/usr", "/usr/lib"):
        seconds = measure.job("diskmap", folder)["seconds"]
        measure.report_ratio(f"diskmap {folder}", seconds, "gdu", measure.peer("gdu", "-nps", folder), target=0.6)

    wide = Path.home() / "wide"
    wide.mkdir()
    for number in range(100_000):
        (wide / f"{number}.txt").write_text("x" if number < 100 else "")
    result = measure.job("diskmap", wide, runs=3, program="zorvik-bench-screens")
    measure.report_stalls("100,000 children", result, show=100, select=100, scrollFrame=16)

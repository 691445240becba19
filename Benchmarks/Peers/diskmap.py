from pathlib import Path

import measure


def compare():
    # Nearly all of the second lies in one child.
    for folder in ("/usr", "/usr/lib"):
        measure.report_pairs(f"diskmap {folder}", measure.job_seconds("diskmap", folder),
                             "gdu", measure.command_seconds("gdu", "-nps", folder), target=0.5, worst=0.7)

    wide = Path.home() / "wide"
    wide.mkdir()
    for number in range(100_000):
        (wide / f"{number}.txt").write_text("x" if number < 100 else "")
    result = measure.job("diskmap", wide, runs=3, program="zorvik-bench-screens")
    measure.report_stalls("100,000 children", result, show=100, select=100, scrollFrame=16)

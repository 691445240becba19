import plistlib
import tempfile
from pathlib import Path

import measure


def compare():
    with tempfile.TemporaryDirectory() as home:
        for number in range(300):
            identifier = f"com.vendor{number // 3}.App{number}"
            contents = Path(home, f"Applications/App {number}.app/Contents")
            for folder in (*(contents / str(part) for part in range(8)), Path(home, "Library/Caches", identifier)):
                folder.mkdir(parents=True)
                for file in range(40):
                    (folder / str(file)).touch()
            (contents / "Info.plist").write_bytes(plistlib.dumps({"CFBundleIdentifier": identifier}))

        result = measure.job("apps", home, program="zorvik-bench-screens")
        listed = result["listed"] * 1000
        measure.report("300 applications: list", f"{listed:.0f} ms", "100 ms", listed <= 100)
        sizes = measure.job_seconds("apps", home, program="zorvik-bench-screens")
        du = measure.command_seconds("du", "-s", home)
        measure.report_pairs("300 applications: sizes", sizes, "du", du, target=1)

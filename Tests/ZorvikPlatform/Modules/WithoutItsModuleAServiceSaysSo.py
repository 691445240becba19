#!/usr/bin/python3
"""Without a module, the service that it offers says so. A digest never silently differs: without one, the program
ends. The Trash refuses, and nothing moves."""
import json
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

BIN = Path(os.environ["ZORVIK_BIN"])


def bench_without(module, *arguments):
    """Runs zorvik-bench beside every module but one."""
    with tempfile.TemporaryDirectory() as root:
        (Path(root) / "bin").mkdir()
        shutil.copy(BIN / "zorvik-bench", Path(root) / "bin")
        modules = Path(root) / "lib/zorvik"
        modules.mkdir(parents=True)
        for library in (BIN.parent / "lib/zorvik").glob("*.so"):
            if library.stem != module:
                (modules / library.name).symlink_to(library)
        return subprocess.run([Path(root) / "bin/zorvik-bench", *arguments], capture_output=True, text=True)


same = Path.home() / "same"
same.mkdir()
for name in ("a", "b"):
    (same / name).write_bytes(b"the same bytes" * 1000)

# Without a module that they do not use, both jobs work: what fails below fails for want of its module.
assert json.loads(bench_without("Heif", "duplicates", str(same)).stdout)["groups"] == 1
assert json.loads(bench_without("Heif", "trash", "3").stdout)["moved"] == 3

hashed = bench_without("Crypto", "duplicates", str(same))
assert hashed.returncode < 0 and "SHA-256" in hashed.stderr, hashed

trashed = bench_without("DesktopFiles", "trash", "3")
assert trashed.returncode == 0 and json.loads(trashed.stdout)["moved"] == 0, trashed

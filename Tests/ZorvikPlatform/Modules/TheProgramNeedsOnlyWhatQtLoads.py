#!/usr/bin/python3
"""The program needs no library that Qt does not load anyway: the loader would map and relocate it before every start.
Any other library belongs to a module, loaded on first use."""
import os
import re
import subprocess
from pathlib import Path


def needed(binary):
    dynamic = subprocess.run(["readelf", "-d", binary], check=True, capture_output=True, text=True).stdout
    return set(re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic))


def loaded(binary):
    """Each library that the loader maps for the binary, by name, with its path."""
    listing = subprocess.run(["ldd", binary], check=True, capture_output=True, text=True).stdout
    found = {}
    for line in listing.splitlines():
        if match := re.match(r"\s*(\S+) => (\S+)", line):
            found[match[1]] = match[2]
        elif match := re.match(r"\s*(/\S+) \(", line):
            found[Path(match[1]).name] = match[1]
    return found


program = Path(os.environ["ZORVIK_BIN"]) / "zorvik"
libraries = loaded(program)
qt = {name for name in needed(program) if name.startswith("libQt6")}
loaded_by_qt = qt.union(*(loaded(libraries[name]).keys() for name in qt))
extra = sorted(needed(program) - loaded_by_qt)
assert qt and not extra, f"zorvik needs libraries that Qt does not load: {extra}"

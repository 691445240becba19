#!/usr/bin/python3
"""Runs the comparisons in Peers/, or those that are named: compare.py [NAME...]"""
import importlib
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).parent.parent / "Tests/EndToEnd"))  # for its virtual screen
import measure

print(f"On {measure.machine()}", flush=True)
for name in sys.argv[1:] or sorted(file.stem for file in (Path(__file__).parent / "Peers").glob("*.py")):
    importlib.import_module(f"Peers.{name}").compare()
print(f"At the end: {measure.machine()}", flush=True)

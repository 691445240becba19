"""What the comparisons in Peers/ share. Every figure is the best of several warm runs."""
import json
import os
import subprocess
import time
from pathlib import Path

BIN = Path(os.environ["ZORVIK_BIN"])
RUNS = 5


def job(name, argument, runs=RUNS, program="zorvik-bench"):
    """What zorvik-bench prints for a job."""
    command = [BIN / program, name, str(argument)]
    results = [json.loads(subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout) for _ in range(runs)]
    return min(results, key=lambda result: result["seconds"])


def peer(*command, runs=RUNS, before=lambda: None):
    """The seconds that another tool takes."""
    def once():
        before()
        start = time.perf_counter()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        return time.perf_counter() - start

    return min(once() for _ in range(runs))


def report_ratio(what, seconds, peer_name, peer_seconds, target):
    ratio = seconds / peer_seconds
    report(what, f"{seconds:.3f} s, {ratio:.2f}× {peer_name} ({peer_seconds:.3f} s)", f"{target}×", ratio <= target)


def report_stalls(what, result, **limits):
    """How long each step of a screen's job held the main thread, against its limit in milliseconds."""
    for step, limit in limits.items():
        milliseconds = result[step] * 1000
        report(f"{what}: {step}", f"{milliseconds:.0f} ms at a stretch", f"{limit} ms", milliseconds <= limit)


def report(what, figure, target, is_met):
    print(f"{what:<28} {figure:<52} target {target:<10} {'met' if is_met else 'MISSED'}", flush=True)

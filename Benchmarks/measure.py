"""What the comparisons in Peers/ share.

A figure against another tool is the median of PAIRS pairs of warm runs, the two in each pair run one after the other
and first in turns, so that a busy moment weighs on both alike; its spread is the lowest and highest ratio of a pair.
Other figures are the best of several warm runs."""
import json
import os
import statistics
import subprocess
import time
from pathlib import Path

BIN = Path(os.environ["ZORVIK_BIN"])
RUNS = 5
PAIRS = 10


def run(name, argument, program="zorvik-bench"):
    """What zorvik-bench prints for one run of a job."""
    command = [BIN / program, name, str(argument)]
    return json.loads(subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)


def job(name, argument, runs=RUNS, program="zorvik-bench"):
    """The fastest of several runs of a job."""
    return min((run(name, argument, program) for _ in range(runs)), key=lambda result: result["seconds"])


def job_seconds(name, argument, program="zorvik-bench", check=lambda result: None):
    """A run of a job, as a call that gives its seconds after `check` has seen what it printed."""
    def once():
        result = run(name, argument, program)
        check(result)
        return result["seconds"]

    return once


def command_seconds(*command, before=lambda: None):
    """A run of another tool, as a call that gives its seconds; `before` prepares each run, untimed."""
    def once():
        before()
        start = time.perf_counter()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        return time.perf_counter() - start

    return once


def pairs(ours, theirs, count=PAIRS):
    """Seconds of `count` pairs of runs, after one run of each to warm up."""
    ours()
    theirs()
    measured = []
    for number in range(count):
        if number % 2 == 0:
            mine = ours()
            measured.append((mine, theirs()))
        else:
            peer = theirs()
            measured.append((ours(), peer))
    return measured


def report_pairs(what, ours, peer_name, theirs, target, worst=None, count=PAIRS):
    """Measures in pairs; the target is for the median ratio, and `worst` for that of every pair."""
    measured = pairs(ours, theirs, count)
    ratios = sorted(mine / peer for mine, peer in measured)
    median = statistics.median(ratios)
    seconds = [statistics.median(side) for side in zip(*measured)]
    figure = (f"{median:.2f}× {peer_name}, {ratios[0]:.2f}× to {ratios[-1]:.2f}× in {count} pairs"
              f" ({seconds[0]:.3f} s against {seconds[1]:.3f} s)")
    is_met = median <= target and (worst is None or ratios[-1] <= worst)
    report(what, figure, f"{target}×" + (f", each {worst}×" if worst else ""), is_met)


def report_stalls(what, result, **limits):
    """How long each step of a screen's job held the main thread, against its limit in milliseconds."""
    for step, limit in limits.items():
        milliseconds = result[step] * 1000
        report(f"{what}: {step}", f"{milliseconds:.0f} ms at a stretch", f"{limit} ms", milliseconds <= limit)


def report(what, figure, target, is_met):
    print(f"{what:<30} {figure:<76} target {target:<16} {'met' if is_met else 'MISSED'}", flush=True)


def machine():
    """The cores that the runs may use, and how busy the machine is."""
    models = {line.split(":", 1)[1].strip() for line in Path("/proc/cpuinfo").read_text().splitlines()
              if line.startswith("model name")}
    cores = len(os.sched_getaffinity(0))
    return f"{cores} of {os.cpu_count()} cores ({', '.join(sorted(models)) or 'unknown'}), load {os.getloadavg()[0]:.1f}"

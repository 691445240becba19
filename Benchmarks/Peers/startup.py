import os
import subprocess
import time
from contextlib import contextmanager

import measure
from desktop import Screen


@contextmanager
def running(program):
    """The renderer writes a line for each frame."""
    logging = {"QT_LOGGING_RULES": "qt.scenegraph.time.renderloop=true"}
    with subprocess.Popen([measure.BIN / program], env=os.environ | logging, stderr=subprocess.PIPE, text=True) as process:
        next(line for line in process.stderr if "Frame rendered" in line)
        try:
            yield process
        finally:
            process.terminate()


def first_frame(program):
    start = time.perf_counter()
    with running(program):
        return time.perf_counter() - start


def idle_frames():
    with running("zorvik") as process:
        os.set_blocking(process.stderr.fileno(), False)
        for seconds in (2, 5):
            time.sleep(seconds)
            frames = (process.stderr.buffer.read() or b"").count(b"Frame rendered")
        return frames


def compare():
    with Screen():
        measure.report_pairs("first frame", lambda: first_frame("zorvik"),
                             "an empty window", lambda: first_frame("zorvik-empty-window"), target=2)
        frames = idle_frames()
        measure.report("idle window", f"{frames} frames in 5 s", "0", frames == 0)

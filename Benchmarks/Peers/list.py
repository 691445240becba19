import measure


def compare():
    result = measure.job("list", 100_000, program="zorvik-bench-screens")
    for step, limit in (("show", 100), ("selectAll", 100), ("sheet", 100), ("scrollFrame", 16)):
        milliseconds = result[step] * 1000
        measure.report(f"100,000 rows: {step}", f"{milliseconds:.0f} ms at a stretch", f"{limit} ms", milliseconds <= limit)

import measure


def compare():
    result = measure.job("list", 100_000, program="zorvik-bench-screens")
    measure.report_stalls("100,000 rows", result, show=100, selectAll=100, sheet=100, scrollFrame=16)

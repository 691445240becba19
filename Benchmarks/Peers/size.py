import measure


def compare():
    measure.report_pairs("size /usr", measure.job_seconds("size", "/usr"),
                         "gdu", measure.command_seconds("gdu", "-nps", "/usr"), target=0.6)

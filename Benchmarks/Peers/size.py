import measure


def compare():
    seconds = measure.job("size", "/usr")["seconds"]
    measure.report_ratio("size /usr", seconds, "gdu", measure.peer("gdu", "-nps", "/usr"), target=0.6)

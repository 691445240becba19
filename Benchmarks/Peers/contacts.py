import measure

COUNT = 20000


def compare():
    quarter, whole = (measure.job("contacts", count)["seconds"] for count in (COUNT // 4, COUNT))
    measure.report(f"contacts {COUNT}", f"{whole:.3f} s", "1 s", whole < 1)
    growth = whole / quarter
    measure.report("contacts, 4× the cards", f"{growth:.1f}× the time", "6×", growth <= 6)

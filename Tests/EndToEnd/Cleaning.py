#!/usr/bin/python3
"""The main road: scan, mark, cancel, confirm, and find it all in the Trash and in the history after a restart."""
from desktop import HOME, Desktop, eventually, make_file, trashed

ODD = "<b>%1 %@ &x"
ODD_PATH = str(HOME / ".cache" / ODD)
# Large enough to head the list, whatever the libraries leave in the same folder.
make_file(f".cache/{ODD}/data", size=4096000, days_old=10)
make_file(".cache/second/data", size=2048000, days_old=10)
spared = make_file(".cache/spared/data", size=16384, days_old=10)

with Desktop() as desktop:
    desktop.click("Basura del sistema")
    desktop.click("Buscar ahora")
    desktop.dimmed("Borrar lo marcado (0 KB)")
    desktop.click(ODD)

    # The second mark by keyboard alone: into the list, one row down, and out again to the bar below.
    for _ in range(40):
        if desktop.focused() != [ODD]:
            desktop.key("Tab")
    desktop.key("Down", "space", "Tab", "Tab", "Tab")
    eventually(lambda: desktop.focused() == ["Buscar otra vez"], "the focus to leave the list")

    desktop.click("Borrar lo marcado (6,1 MB)")
    desktop.wait(ODD_PATH)
    desktop.key("Return", "Escape")
    desktop.gone("¿Mover a la Papelera?")
    assert trashed() == []

    desktop.click("Borrar lo marcado (6,1 MB)")
    desktop.click("Mover a la Papelera")
    desktop.wait("Se movieron 2 elementos (6,1 MB) a la Papelera.")
    assert trashed() == [ODD, "second"] and spared.exists()

    desktop.press("Historial")
    desktop.click("Detalle de hoy")
    desktop.wait(ODD_PATH)

    desktop.stop()
    desktop.start()
    desktop.press("Historial")
    desktop.wait("Has limpiado 6,1 MB en total.")
    desktop.click("Exportar informe…")
    desktop.click("Guardar")
    desktop.wait("Informe guardado.")
    assert "Caché: 6,1 MB, 2 elementos" in (HOME / "Informe Zorvik.txt").read_text()

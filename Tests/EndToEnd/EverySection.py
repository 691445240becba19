#!/usr/bin/python3
"""The home screen's scan and the assistant, and then every section in turn, each without a single warning."""
import os
import sys

from desktop import Desktop, eventually, make_file, trashed

if "ZORVIK_OWN_NETWORK" not in os.environ:
    sys.exit(77)  # the network section would ping from this machine's own network

make_file(".cache/app/data", size=40960)

with Desktop(tray=False) as desktop:
    desktop.click("Escanear sistema")
    desktop.click("Basura del sistema: *KB")
    desktop.wait("Encontramos *. Marca lo que quieras borrar.")

    desktop.key("ctrl+shift+a")
    desktop.wait("Cachés: * elementos · *")
    desktop.wait("La IA no está disponible en este momento.")
    desktop.click("Escanear sistema")
    desktop.wait("Encontramos * para revisar")
    desktop.click("Cerrar")
    desktop.gone("Asistente de IA")

    names = desktop.texts()
    sections = [name for name in names[names.index("Resumen"):names.index("Donar con PayPal")] if name not in ("", "Más herramientas")]
    assert len(sections) == 23, sections
    for section in sections:
        desktop.press(section)
        eventually(lambda: "heading" in [node.getRoleName() for node in desktop.find(section)], f"«{section}»")
    assert trashed() == []

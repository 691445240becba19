#!/usr/bin/python3
"""Analyse, compare, zoom, and find the copy in the Trash and the original where it was."""
import subprocess

from desktop import HOME, Desktop, eventually, trashed

pictures = HOME / "Pictures"
pictures.mkdir()
for name, size in (("original.jpg", "800x"), ("copy.heic", "400x")):
    subprocess.run(["convert", "/usr/share/backgrounds/mate/nature/Dune.jpg", "-resize", size, pictures / name], check=True)

with Desktop() as desktop:
    desktop.click("Fotos con IA")
    desktop.click("Analizar mis fotos")
    desktop.click("Comparar")
    desktop.wait("Compara y elige")

    desktop.press("Ver en grande")
    desktop.wait("Cerrar")
    # The photo, which takes the arrows, is what a screen reader is told has the focus, and not the whole sheet.
    desktop.key("Tab")
    eventually(lambda: [role for _, role in desktop.focus_holders()] == ["image"], "the photo alone to report the focus")
    desktop.key("Escape")
    desktop.gone("Cerrar")
    desktop.wait("Compara y elige")
    desktop.key("Return")
    desktop.gone("Compara y elige")

    desktop.click("Borrar 1 (*)")
    desktop.wait("¿Borrar 1 fotos?")
    desktop.key("Tab", "Tab", "space")
    desktop.wait("1 fotos pasaron a «Eliminado» en Fotos.*")
    desktop.wait("No encontramos nada aquí")
    assert trashed() == ["copy.heic"] and (pictures / "original.jpg").exists()

#!/usr/bin/python3
"""The keys of the «Ir» menu, and a minimised window that holds no screen until it comes back as it was left."""
from desktop import Desktop, make_file

make_file(".cache/app/data", size=40960)

with Desktop(tray=False) as desktop:
    desktop.key("ctrl+9")
    desktop.wait("Procesador, memoria y disco en tiempo real.")
    desktop.key("ctrl+1")
    desktop.wait("¿Qué quieres hacer hoy?")

    desktop.click("Basura del sistema")
    desktop.click("Buscar ahora")
    desktop.wait("Encontramos *. Marca lo que quieras borrar.")

    window = desktop.windows("--name", "^Zorvik$")[0]
    desktop.xdotool("windowminimize", "--sync", window)
    desktop.gone("Encontramos *. Marca lo que quieras borrar.")
    desktop.wait("Basura del sistema")

    desktop.xdotool("windowactivate", "--sync", window)
    desktop.wait("Encontramos *. Marca lo que quieras borrar.")

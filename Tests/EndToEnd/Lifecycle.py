#!/usr/bin/python3
"""Closing, reopening, the tray, the help window, and really quitting."""
from desktop import Desktop

with Desktop() as desktop:
    desktop.click("Basura del sistema")
    desktop.key("ctrl+q")
    desktop.gone("Zorvik")
    assert desktop.launch().wait(40) == 0
    desktop.wait("Empecemos")

    desktop.click("Ayuda de Zorvik")
    desktop.click("Buscar en la ayuda")
    desktop.type("cambia el idioma")
    desktop.gone("Primeros pasos")
    desktop.click("Abrir esta sección")
    desktop.wait("Acceso total al disco")

    desktop.key("ctrl+q")
    desktop.gone("Zorvik")
    desktop.choose_in_tray_menu(1)
    desktop.wait("Acceso total al disco")

    desktop.choose_in_tray_menu(2)
    assert desktop.process.wait(40) == 0

#!/usr/bin/python3
"""Another language relaunches the program; on a desktop with no tray, Quit really quits."""
from desktop import Desktop

with Desktop(tray=False) as desktop:
    desktop.click("Ajustes")
    desktop.click("Idioma")
    desktop.click("English")
    desktop.click("System junk")
    assert desktop.process.wait(40) == 0
    desktop.key("ctrl+q")
    desktop.gone("Zorvik")

    desktop.start()
    desktop.click("System junk")
    desktop.key("ctrl+q")
    assert desktop.process.wait(40) == 0

#!/usr/bin/python3
"""The tray's panel, and a run of maintenance reached from it."""
import subprocess
import time

from desktop import HOME, Desktop, eventually, make_file, trashed

make_file(".cache/forgotten/data", days_old=40)
make_file(".cache/in use/data", days_old=10)

with Desktop() as desktop:
    def open_panel():
        assert desktop.process.poll() is None, "the program has quit"
        desktop.click_tray("left")
        try:
            eventually(lambda: desktop.windows("--name", "^Zorvik Runner$"), "the panel", patience=10)
        except AssertionError:
            # Seen once in about a hundred runs on a loaded machine: the click reached nothing. A person clicks again.
            desktop.click_tray("left")
        desktop.wait("Corredor")
        eventually(lambda: "Zorvik Runner" in desktop.xdotool("getactivewindow", "getwindowname"), "the panel's focus")
        desktop.texts()  # answered only once the program has taken in the focus

    def icon_is_in_tray():
        return any('"zorvik"' in subprocess.getoutput(f"xwininfo -tree -id {tray}")
                   for tray in desktop.windows("--class", "trayer"))

    eventually(icon_is_in_tray, "the icon")
    desktop.click("Basura del sistema")
    desktop.key("ctrl+q")
    eventually(lambda: not desktop.windows("--name", "^Zorvik$"), "the window to go")

    open_panel()
    desktop.wait("Sistema * · Apps * · Libre *")
    desktop.click("Ajustes")
    desktop.click_tray("left")
    desktop.gone("Corredor")
    time.sleep(0.5)
    assert not desktop.find("Corredor"), "the click that closed the panel opened it again"

    for dismiss in (lambda: desktop.xdotool("mousemove", 1300, 20, "click", 1), lambda: desktop.key("Escape")):
        open_panel()
        dismiss()
        desktop.gone("Corredor")

    open_panel()
    desktop.click("Abrir Zorvik al encender la Mac")
    eventually((HOME / ".config/autostart/com.zorvik.mac.desktop").exists, "the login item")
    desktop.click("Ver tareas automáticas")
    desktop.gone("Corredor")

    desktop.press("Ejecutar ahora las activadas")
    desktop.wait("¿Ejecutar 4 tareas ahora?")
    desktop.click("Ejecutar")
    eventually(lambda: trashed() == ["forgotten"], "the old cache to go")

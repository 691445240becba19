#!/usr/bin/python3
"""A laptop's battery reaches the screens, and only a real application can be quit, and only once that is confirmed."""
import os
import subprocess
import sys

from desktop import HOME, PROGRAM, Desktop

BATTERY = {"type": "Battery", "status": "Discharging", "capacity": 64, "cycle_count": 212, "power_now": 12_340_000,
           "energy_full": 39_500_000, "energy_full_design": 50_000_000}

# Starts again with that battery, and with a process table of its own, where the machine's work crowds nothing out.
if os.getpid() != 1:
    if "ZORVIK_OWN_NETWORK" not in os.environ or subprocess.run(["unshare", "-cpf", "--mount-proc", "true"]).returncode:
        sys.exit(77)
    (HOME / "supplies/BAT0").mkdir(parents=True)
    for name, value in BATTERY.items():
        (HOME / "supplies/BAT0" / name).write_text(f"{value}\n")
    script = 'mount --bind supplies /sys/class/power_supply && exec setpriv --inh-caps=-all --ambient-caps=-all "$0"'
    os.execvp("unshare", ["unshare", "-cpf", "--mount-proc", "--keep-caps", "--kill-child", "sh", "-c", script, __file__])

with Desktop() as desktop:
    desktop.click("Estado del equipo")
    for text in ("79 %", "La batería está desgastada. Conviene revisarla.", "64 %", "Usando batería", "212 de 1000", "12,3 W"):
        desktop.wait(text)
    (HOME / "supplies/BAT0/status").write_text("Charging\n")
    desktop.wait("Cargando")
    desktop.gone("Consumo ahora")

    other = desktop.serve(PROGRAM.with_name("zorvik-empty-window"))
    window = desktop.xdotool("search", "--sync", "--onlyvisible", "--class", "zorvik-empty-window").strip()
    desktop.xdotool("windowminimize", "--sync", window)
    desktop.click("Optimizaciones")
    for name in ("zorvik-empty-window", "zorvik", "trayer", "Cerrar"):
        desktop.wait(name)
    assert len(desktop.find("Cerrar")) == 1

    desktop.press("Cerrar")
    desktop.wait("¿Cerrar zorvik-empty-window?")
    desktop.click("Cancelar")
    desktop.gone("Cerrar app")
    assert other.poll() is None

    desktop.press("Cerrar")
    desktop.click("Cerrar app")
    assert other.wait(30) == 0
    desktop.gone("zorvik-empty-window")

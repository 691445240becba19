#!/usr/bin/python3
"""Three open applications are uninstalled: one closes its window, one takes its time, one has to be forced."""
import os
import plistlib
import shutil
import signal
import subprocess

from desktop import HOME, Desktop, eventually, make_file, trashed

NAMES = ["Polite", "Slow", "Stubborn"]
VENDOR = f"org.test{os.getpid()}"  # or runs side by side would end each other's processes


def install(name, program):
    contents = HOME / f"Applications/{name}.app/Contents"
    (contents / "MacOS").mkdir(parents=True)
    (contents / "Info.plist").write_bytes(plistlib.dumps({"CFBundleIdentifier": f"{VENDOR}.{name}"}))
    make_file(f"Library/Caches/{VENDOR}.{name}/data")
    make_file(f"Library/Group Containers/group.{VENDOR}.{name}/data")
    return shutil.copy(shutil.which(program), contents / "MacOS" / name)


def start(*command):
    """Returns once it has written something. A shell ends with its input, and so with this script."""
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    process.stdout.readline()
    return process


def inventory():
    return sorted(path for folder in ("Applications", "Library") for path in (HOME / folder).rglob("*"))


def uninstall(name):
    desktop.click(name)
    desktop.wait(f"{name}.app")
    desktop.click("Desinstalar (*B)")
    desktop.wait(f"¿Desinstalar {name}?")
    desktop.wait("La app está abierta: la cerraremos primero. Estos archivos irán a la Papelera*")
    desktop.click("Mover a la Papelera")


programs = list(map(install, NAMES, ["xev", "sh", "sh"]))
before = inventory()

with Desktop(tray=False) as desktop:
    polite = start(programs[0], "-name", "Polite's window", "-event", "visibility", "-geometry", "20x20-0-0")
    slow = start(programs[1], "-c", "trap 'sleep 1; exit 7' TERM; echo; read _")
    stubborn = start(programs[2], "-c", "trap '' TERM; echo; read _")
    eventually(lambda: desktop.windows("--name", "Polite's window"), "its window")
    desktop.press("Desinstalador inteligente")

    uninstall("Polite")
    desktop.wait("Polite se desinstaló. Se movieron 2 elementos*")
    assert polite.poll() == 0 and slow.poll() is None

    uninstall("Slow")
    desktop.wait("Slow se desinstaló.*")
    assert slow.poll() == 7

    uninstall("Stubborn")
    desktop.wait("Stubborn no se cerró")
    assert stubborn.poll() is None and "Stubborn.app" not in trashed()
    desktop.click("Forzar cierre y desinstalar")
    desktop.wait("Stubborn se desinstaló.*")
    assert stubborn.poll() == -signal.SIGKILL

assert trashed() == [f"{name}.app" for name in NAMES] + [f"{VENDOR}.{name}" for name in NAMES]
for _ in trashed():
    subprocess.run("trash-restore", input=b"0\n", stdout=subprocess.DEVNULL, check=True)
assert inventory() == before

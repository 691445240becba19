#!/usr/bin/python3
"""Traffic is counted with no window open, survives a restart, and warns of the limit once in a cycle."""
import json
import os
import subprocess
import sys
from datetime import date

from desktop import HOME, PROGRAM, Desktop

if "ZORVIK_LAN" not in os.environ:
    if subprocess.run(["unshare", "--map-current-user", "--net", "--mount", "true"]).returncode != 0:
        sys.exit(77)
    os.execl(PROGRAM.with_name("zorvik-lan"), "lan", __file__)

NOTIFICATION_SERVER = """
from gi.repository import Gio, GLib
name, path = "org.freedesktop.Notifications", "/org/freedesktop/Notifications"
arguments = "".join(f"<arg type='{kind}'/>" for kind in "s u s s s as a{sv} i".split())
node = Gio.DBusNodeInfo.new_for_xml(f"<node><interface name='{name}'><method name='Notify'>{arguments}"
                                    "<arg type='u' direction='out'/></method></interface></node>")
def notify(*call):
    print(call[5][3], flush=True)
    call[6].return_value(GLib.Variant("(u)", [1]))
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
bus.register_object(path, node.interfaces[0], notify)
Gio.bus_own_name_on_connection(bus, name, 0, lambda *_: print("ready", flush=True))
GLib.MainLoop().run()
"""

record = HOME / ".local/share/Zorvik/network-usage.json"
record.parent.mkdir(parents=True)
record.write_text(json.dumps({"days": {str(date.today()): {"received": 4_980_000_000, "sent": 0}}}))

with Desktop() as desktop:
    notices = desktop.serve(sys.executable, "-c", NOTIFICATION_SERVER)
    notices.stdout.readline()

    desktop.click("Monitor de red")
    desktop.press("Avisarme al llegar a")
    desktop.press("5 GB")
    desktop.gone("Sin aviso")
    desktop.key("ctrl+q")
    desktop.gone("Zorvik")

    subprocess.run([PROGRAM.with_name("zorvik-lan"), "--send", "50000000"], check=True)
    desktop.stop()
    sent = sum(day["sent"] for day in json.loads(record.read_text())["days"].values())
    assert 50e6 <= sent <= 52.5e6, sent
    assert notices.stdout.readline() == "Límite de datos alcanzado\n"

    desktop.start()
    desktop.click("Monitor de red")
    desktop.wait("↓ 4,98 GB   ↑ 5[0-2]* MB")
    desktop.wait("Ya superaste tu límite de este periodo.")
    desktop.stop()
    notices.terminate()
    assert notices.stdout.read() == ""

"""A private desktop on a virtual screen, where the real program is used by mouse, keyboard and accessible name."""
import os
import subprocess
import sys
import tempfile
import time
from fnmatch import fnmatchcase
from pathlib import Path

HOME = Path.home()
PROGRAM = Path(os.environ["ZORVIK_BIN"]) / "zorvik"  # set by Tests/Support/sandbox, without which nothing runs
CONTROLS = {"push button", "check box", "radio button", "combo box", "list item", "menu item", "link", "text"}


def eventually(condition, what, patience=30):
    deadline = time.monotonic() + patience
    while not (result := condition()):
        assert time.monotonic() < deadline, f"gave up waiting for {what}"
        time.sleep(0.05)
    return result


def make_file(relative, size=4096, days_old=0):
    """The file and the folder around it are both given that age."""
    file = HOME / relative
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(b"z" * size)
    for path in (file, file.parent):
        os.utime(path, (time.time() - days_old * 86400,) * 2)
    return file


def trashed():
    return sorted(path.name for path in (HOME / ".local/share/Trash/files").glob("*"))


class Screen:
    """The screen, a message bus, a window manager and perhaps a tray, for as long as the `with` lasts."""

    def __init__(self, tray=True):
        self.has_tray = tray
        self.services = []

    def __enter__(self):
        os.environ["DISPLAY"] = ":" + eventually(self.start_screen, "a free screen number")
        bus = self.serve("dbus-daemon", "--session", "--nofork", "--print-address")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.serve("env", "XDG_CACHE_HOME=" + tempfile.mkdtemp(), "openbox", "--startup", "echo").stdout.readline()
        if self.has_tray:
            self.serve("trayer", "--edge", "bottom", "--align", "left", "--widthtype", "pixel", "--width", "32", "--height", "32")
            eventually(lambda: self.windows("--class", "trayer"), "the tray")
        return self

    def __exit__(self, *_):
        for service in reversed(self.services):
            service.terminate()
            service.wait()

    def start_screen(self):
        """Only on the abstract socket, which the sandbox's network keeps apart from other tests. Screens that start
        together may reach for one number, whose lock file lies in the shared /tmp: the one that loses says nothing."""
        server = self.serve("Xvfb", "-displayfd", "1", "-nolisten", "unix", "-screen", "0", "1400x1000x24")
        if number := server.stdout.readline().strip():
            return number
        server.wait()
        self.services.remove(server)
        return None

    def serve(self, *command):
        self.services.append(subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        return self.services[-1]

    @staticmethod
    def xdotool(*words):
        return subprocess.run(["xdotool", *map(str, words)], stdout=subprocess.PIPE, text=True).stdout

    def windows(self, *search):
        return self.xdotool("search", "--onlyvisible", *search).split()

    def click_tray(self, button):
        self.xdotool("mousemove", 16, 984, "click", {"left": 1, "right": 3}[button])


class Desktop(Screen):
    """Zorvik, running on such a screen. Anything that it writes to standard error fails the test."""

    def __init__(self, tray=True, language="es"):
        super().__init__(tray)
        self.environment = {"LANGUAGE": language, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        self.errors = tempfile.TemporaryFile("a+")

    def __enter__(self):
        super().__enter__()
        import pyatspi  # joins the bus, and so starts the accessibility service
        self.atspi = pyatspi
        self.start()
        return self

    def __exit__(self, failure, *_):
        if failure:
            print("On screen:", " | ".join(filter(None, self.texts())), file=sys.stderr)
        try:
            self.stop()
        finally:
            super().__exit__()
            self.errors.seek(0)
            assert not (warnings := self.errors.read()), warnings

    def launch(self):
        return subprocess.Popen([PROGRAM], env=os.environ | self.environment, stderr=self.errors)

    def start(self):
        self.process = self.launch()
        self.wait("Zorvik")

    def stop(self):
        self.process.terminate()
        assert self.process.wait(40) == 0
        eventually(lambda: not self.windows("--name", "^Zorvik$"), "the window to go")

    def nodes(self):
        def shown_below(parent):
            for node in filter(None, parent):
                if node.getState().contains(self.atspi.STATE_SHOWING):
                    yield node.name, node
                    yield from shown_below(node)

        def snapshot():
            try:
                return [[found for program in filter(None, self.atspi.Registry.getDesktop(0)) for found in shown_below(program)]]
            except Exception:  # something went away while it was being read
                return None

        return eventually(snapshot, "the screen to stand still")[0]

    def texts(self):
        return [name for name, _ in self.nodes()]

    def find(self, pattern):
        return [node for name, node in self.nodes() if name == pattern or fnmatchcase(name, pattern)]

    def wait(self, pattern):
        eventually(lambda: self.find(pattern), f"«{pattern}»")

    def gone(self, pattern):
        eventually(lambda: not self.find(pattern), f"«{pattern}» to go")

    def control(self, pattern):
        """Of several, the last, since a sheet comes after what it covers."""
        def enabled():
            return [node for node in self.find(pattern)
                    if node.getRoleName() in CONTROLS and node.getState().contains(self.atspi.STATE_ENABLED)]

        return eventually(enabled, f"the control «{pattern}»")[-1]

    def dimmed(self, pattern):
        """Shown, but reported disabled, so that neither `click` nor `press` can reach it."""
        def dimmed():
            nodes = [node for node in self.find(pattern) if node.getRoleName() in CONTROLS]
            return nodes and not any(node.getState().contains(self.atspi.STATE_ENABLED) for node in nodes)

        eventually(dimmed, f"«{pattern}» to be dimmed")

    def click(self, pattern):
        """With the mouse, once the control has come to rest."""
        def centre():
            box = self.control(pattern).queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
            return box.x + box.width // 2, box.y + box.height // 2

        self.xdotool("mousemove", *eventually(lambda: (place := centre()) == centre() and place, "it to rest"), "click", 1)

    def press(self, pattern):
        """As a screen reader does, which also reaches what is scrolled out of sight."""
        actions = self.control(pattern).queryAction()
        actions.doAction([actions.getName(index) for index in range(actions.nActions)].index("Press"))

    def focus_holders(self):
        """All that says it has the focus, named or not, with its role. A list or a menu says so along with its item."""
        return [(name, node.getRoleName()) for name, node in self.nodes() if node.getState().contains(self.atspi.STATE_FOCUSED)]

    def focused(self):
        return [name for name, _ in self.focus_holders() if name]

    def key(self, *keys):
        self.xdotool("key", *keys)

    def type(self, text):
        self.xdotool("type", "--", text)

    def choose_in_tray_menu(self, position):
        """By keyboard, because Qt does not list a pop-up menu among the program's windows."""
        before = len(self.windows("--class", "zorvik"))

        def opens():  # a window that is still being activated closes the menu again
            self.click_tray("right")
            time.sleep(1)
            return len(self.windows("--class", "zorvik")) > before

        eventually(opens, "the tray's menu")
        self.key(*["Down"] * position, "Return")

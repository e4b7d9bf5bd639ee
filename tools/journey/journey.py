"""The journeys' harness: runs a real program on a display of its own, with a session bus, the
accessibility bus and a window manager, and drives it only as a user does: it finds menus, buttons, tabs,
rows and fields through the accessibility tree and clicks and types with real input events (XTest,
through xdotool). Results are checked outside the program: files on disk, setups read by setup-inspect.

A journey is a Python script run by /usr/bin/python3 (Debian's pyatspi lives there):

    from journey import Journey
    with Journey("save_as") as j:
        app = j.start_designer(project)
        j.menu(app, "File", "Save As...")
        ...

The environment of the CTest entry names the programs (TESSALY_BUILD_DIR, TESSALY_SOURCE_DIR).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BUILD_DIR = os.environ.get("TESSALY_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "_build"))
SOURCE_DIR = os.environ.get("TESSALY_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
DESIGNER = os.path.join(BUILD_DIR, "designer", "designer-windows")
SCRIBWELL = os.path.join(BUILD_DIR, "designer", "scribwell")
SETUP_INSPECT = os.path.join(BUILD_DIR, "tools", "setup-inspect", "setup-inspect")
SCREENSHOTS = os.path.join(BUILD_DIR, "screenshots")

# The closing line of every report of a sanitized build's programs (memory errors, leaks at exit, undefined
# behaviour).
SANITIZER_REPORT = re.compile(r"^SUMMARY: \w+Sanitizer", re.MULTILINE)
DEFAULT_TIMEOUT = float(os.environ.get("TESSALY_JOURNEY_TIMEOUT", "20"))
# Roles whose children are rows: searched only when a lookup asks for rows, a list of 20,000 files
# would otherwise be read over the bus for every button found.
ROW_CONTAINERS = {"table", "tree table", "tree", "list", "list box"}


class JourneyFailure(AssertionError):
    pass


def fail(message):
    raise JourneyFailure(message)


def check(condition, message):
    if not condition:
        fail(message)


def _matches(value, wanted):
    if wanted is None:
        return True
    if isinstance(wanted, re.Pattern):
        return value is not None and wanted.search(value) is not None
    if callable(wanted):
        return wanted(value)
    return value == wanted


class Journey:
    """One display with its buses and window manager, a fresh home, and the programs started on it."""

    def __init__(self, name, env=None, home=None):
        self.name = name
        self.extra_env = dict(env or {})
        self.tmp = tempfile.mkdtemp(prefix=f"journey-{name}-")
        self.home = home or os.path.join(self.tmp, "home")
        self.processes = []
        self.apps = []
        self.shots = 0
        self.pyatspi = None

    # ---- set-up and tear-down -------------------------------------------------------------------------

    def __enter__(self):
        os.makedirs(self.home, exist_ok=True)
        os.makedirs(SCREENSHOTS, exist_ok=True)
        self.env = self._base_env()
        self._start_display()
        self._start_buses()
        self._start_window_manager()
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        import pyatspi  # after the buses: it connects at import
        self.pyatspi = pyatspi
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None:
            self.screenshot("failure")
            self._print_tree_on_failure()
        for app in self.apps:
            app.stop()
        for process in reversed(self.processes):
            _stop(process)
        reports = [f"--- {app.name}:\n{app.output()}" for app in self.apps if SANITIZER_REPORT.search(app.output())]
        shutil.rmtree(self.tmp, ignore_errors=True)
        if reports:
            # A sanitized program's report fails the journey even when what the user saw was right.
            if kind is None:
                fail("a sanitizer reported:\n" + "\n".join(reports))
            print("\n".join(reports), file=sys.stderr)
        return False

    def _base_env(self):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "DBUS_", "DISPLAY", "WAYLAND"))}
        runtime = os.path.join(self.tmp, "run")
        os.makedirs(runtime, mode=0o700)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": runtime,
            "GTK_A11Y": "atspi",
            "NO_AT_BRIDGE": "0",
            "GDK_BACKEND": "x11",
            "LANG": env.get("LANG", "C.UTF-8"),
            # A desktop without a browser: help and links say which file could not be opened.
            "BROWSER": "false",
        })
        env.pop("NO_AT_BRIDGE")
        env.update(self.extra_env)
        return env

    def _start_display(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                fail("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_buses(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.env)
        self.processes.append(launcher)
        deadline = time.time() + 10
        while time.time() < deadline:
            probe = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                   env=self.env, capture_output=True)
            if probe.returncode == 0:
                return
            time.sleep(0.1)
        fail("the accessibility bus did not start")

    def _start_window_manager(self):
        config = os.path.join(self.tmp, "openbox.xml")
        with open(config, "w") as out:
            # Windows open where their program puts them, focused; no animation to wait for.
            out.write('<?xml version="1.0"?><openbox_config xmlns="http://openbox.org/3.4/rc">'
                      '<focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>'
                      '<placement><policy>Smart</policy></placement>'
                      '<theme><animateIconify>no</animateIconify></theme>'
                      '<keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>'
                      '</openbox_config>')
        wm = subprocess.Popen(["openbox", "--config-file", config], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(wm)
        time.sleep(0.5)

    # ---- programs -------------------------------------------------------------------------------------

    def start(self, program, args=(), env=None, name=None):
        """Starts the program and returns its application node once its first window is shown."""
        app = App(self, program, list(args), env or {}, name or os.path.basename(program))
        app.launch()
        self.apps.append(app)
        return app

    def start_designer(self, *args, env=None):
        return self.start(DESIGNER, args, env)

    def start_scribwell(self, *args, env=None):
        return self.start(SCRIBWELL, args, env)

    # ---- finding ---------------------------------------------------------------------------------------

    def find(self, root, role=None, name=None, timeout=DEFAULT_TIMEOUT, rows=False, showing=True, pred=None):
        """The first node under root (breadth first) of the role and name; fails after the timeout."""
        deadline = time.time() + timeout
        while True:
            node = self._search(root, role, name, rows, showing, pred)
            if node is not None:
                return node
            if time.time() > deadline:
                fail(f"no {role or 'node'} named {name!r} under {_describe(root)} within {timeout} s")
            time.sleep(0.1)

    def find_all(self, root, role=None, name=None, rows=False, showing=True, pred=None):
        found = []
        self._walk(root, lambda n: found.append(n) if self._is(n, role, name, showing, pred) else None, rows)
        return found

    def exists(self, root, role=None, name=None, rows=False, showing=True):
        return self._search(root, role, name, rows, showing, None) is not None

    def _is(self, node, role, name, showing, pred):
        try:
            if role is not None and node.getRoleName() != role:
                return False
            if not _matches(node.name, name):
                return False
            if showing and not node.getState().contains(self.pyatspi.STATE_SHOWING):
                return False
            return pred is None or pred(node)
        except Exception:
            return False

    def _search(self, root, role, name, rows, showing, pred):
        result = []

        def visit(node):
            if not result and self._is(node, role, name, showing, pred):
                result.append(node)
                return True
            return False
        self._walk(root, visit, rows)
        return result[0] if result else None

    def _walk(self, root, visit, rows):
        queue = [root]
        while queue:
            node = queue.pop(0)
            try:
                if visit(node):
                    return
                if not rows and node.getRoleName() in ROW_CONTAINERS and node is not root:
                    continue
                queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
            except Exception:
                continue

    def window(self, app, name, role=None, timeout=DEFAULT_TIMEOUT):
        """A top-level window (frame, dialog or box) of the program by its title."""
        deadline = time.time() + timeout
        while True:
            for i in range(app.node.childCount):
                try:
                    child = app.node.getChildAtIndex(i)
                    if (role is None or child.getRoleName() == role) and _matches(child.name, name) \
                            and child.getState().contains(self.pyatspi.STATE_SHOWING):
                        return child
                except Exception:
                    pass
            if time.time() > deadline:
                fail(f"no window {name!r} of {app.name}; open: {app.window_titles()}")
            time.sleep(0.1)

    def gone(self, app, name, timeout=DEFAULT_TIMEOUT):
        deadline = time.time() + timeout
        while app.window_titles().count(name) if isinstance(name, str) else any(
                _matches(t, name) for t in app.window_titles()):
            if time.time() > deadline:
                fail(f"window {name!r} is still open")
            time.sleep(0.1)

    def wait(self, condition, message, timeout=DEFAULT_TIMEOUT):
        deadline = time.time() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.time() > deadline:
                fail(message)
            time.sleep(0.1)

    # ---- real input -----------------------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def centre(self, node):
        extents = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        check(extents.width > 0 and extents.height > 0, f"{_describe(node)} has no place on the screen")
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def pointer(self):
        shell = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env, capture_output=True,
                               text=True, check=True).stdout
        place = dict(line.split("=", 1) for line in shell.split())
        return int(place["X"]), int(place["Y"])

    def click(self, node, button=1, repeat=1, at=None):
        x, y = at or self.centre(node)
        # A move with --sync to where the pointer already is waits for a motion that never comes.
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", str(x), str(y))
        time.sleep(0.05)
        self.xdotool("click", "--repeat", str(repeat), "--delay", "80", str(button))
        time.sleep(0.15)

    def double_click(self, node):
        self.click(node, repeat=2)

    def right_click(self, node):
        self.click(node, button=3)

    def key(self, *keys):
        for combo in keys:
            self.xdotool("key", "--clearmodifiers", combo)
            time.sleep(0.08)

    def type(self, text):
        self.xdotool("type", "--delay", "30", "--", text)
        time.sleep(0.1)

    def fill(self, field, text):
        """Replaces a text field's contents as a user does: click into it, select all, type."""
        self.click(field)
        self.key("ctrl+a")
        if text:
            self.type(text)
        else:
            self.key("BackSpace")

    def press(self, root, name, role="push button", timeout=DEFAULT_TIMEOUT):
        button = self.find(root, role, name, timeout=timeout)
        self.wait(lambda: button.getState().contains(self.pyatspi.STATE_ENABLED),
                  f"the button {name!r} stays disabled", timeout)
        self.click(button)

    def menu(self, app, *path, frame=None):
        """Chooses a menu command: the bar's menu, then each item of the path, by their texts."""
        frame = frame or app.main_window()
        bar = self.find(frame, "menu bar", None)
        item = self.find(bar, "menu", path[0])
        self.click(item)
        for label in path[1:]:
            # A menu named like its first command ("Build", "Build") holds it: the menu itself is no answer.
            parent = item
            item = self.find(parent, None, label, pred=lambda n: n.getRoleName() in (
                "menu item", "menu", "check menu item") and not _same(n, parent))
            self.wait(lambda: item.getState().contains(self.pyatspi.STATE_ENABLED),
                      f"the menu command {label!r} is disabled")
            self.click(item)

    def menu_enabled(self, app, *path, frame=None):
        """Whether the menu command is enabled, read as a user sees it (the menu opened, then closed)."""
        frame = frame or app.main_window()
        bar = self.find(frame, "menu bar", None)
        item = self.find(bar, "menu", path[0])
        self.click(item)
        for label in path[1:-1]:
            item = self.find(item, None, label)
            self.click(item)
        last = self.find(item, None, path[-1], pred=lambda n: n.getRoleName() != "menu")
        time.sleep(0.2)
        enabled = last.getState().contains(self.pyatspi.STATE_SENSITIVE)
        self.key("Escape")
        for _ in path[1:-1]:
            self.key("Escape")
        return enabled

    def answer(self, app, text, button, timeout=DEFAULT_TIMEOUT):
        """Answers the box whose text matches with the button; returns the box's full text."""
        box = self.box(app, text, timeout)
        said = " ".join(n.name for n in self.find_all(box, "label") if n.name)
        self.screenshot("box")
        self.press(box, button)
        return said

    def box(self, app, text, timeout=DEFAULT_TIMEOUT):
        deadline = time.time() + timeout
        while True:
            for window in app.windows():
                try:
                    if window.getRoleName() in ("alert", "dialog") and self._search(
                            window, "label", text, False, True, None) is not None:
                        return window
                except Exception:
                    pass
            if time.time() > deadline:
                fail(f"no box saying {text!r}; open: {app.window_titles()}")
            time.sleep(0.1)

    def choose_file(self, app, path, title=None, timeout=DEFAULT_TIMEOUT):
        """Answers the open or save dialog as a user types a path: the location field, the path, Enter."""
        dialog = self.file_dialog(app, title, timeout)
        self.key("ctrl+l")
        time.sleep(0.2)
        self.key("ctrl+a")
        self.type(path)
        time.sleep(0.3)
        # The location field's completion may take Enter for itself: the dialog's own button decides.
        self.press(dialog, re.compile(r"^(_?Open|_?Save|_?Select|OK)$"))
        return dialog

    def save_file(self, app, path, title=None, timeout=DEFAULT_TIMEOUT):
        """Answers a save dialog: its name field (which proposes a name with only the part before the
        extension selected) takes the whole path, then Save."""
        dialog = self.file_dialog(app, title, timeout)
        self.key("ctrl+a")
        self.type(path)
        time.sleep(0.3)
        self.press(dialog, re.compile(r"^_?Save$"))
        return dialog

    def file_dialog(self, app, title=None, timeout=DEFAULT_TIMEOUT):
        deadline = time.time() + timeout
        while True:
            for window in app.windows():
                try:
                    if window.getRoleName() in ("file chooser", "dialog") and _matches(window.name, title) and \
                            self._search(window, "file chooser", None, False, True, None) is not None or \
                            window.getRoleName() == "file chooser" and _matches(window.name, title):
                        return window
                except Exception:
                    pass
            if time.time() > deadline:
                fail(f"no file dialog {title!r}; open: {app.window_titles()}")
            time.sleep(0.1)

    def rows(self, table):
        """The row texts of a list or tree as a screen reader reads them: one list of cell texts a row."""
        result = []
        try:
            tbl = table.queryTable()
        except NotImplementedError:
            tbl = None
        if tbl is not None and tbl.nColumns > 0:
            for r in range(tbl.nRows):
                result.append([_cell_text(tbl.getAccessibleAt(r, c)) for c in range(tbl.nColumns)])
            return result
        for i in range(table.childCount):
            child = table.getChildAtIndex(i)
            result.append([child.name])
        return result

    def cell(self, table, text):
        """The first cell of the list or tree whose text matches."""
        return self.find(table, None, text, rows=True,
                         pred=lambda n: n.getRoleName() in ("table cell", "list item", "tree item"))

    def file_list(self, frame, index):
        """The designer's file list by its place from the left (0 the archive files, 1 the external files):
        the lists that stand under a "Filter:" box."""
        lists = []
        for label in self.find_all(frame, "label", "Filter:"):
            parent = label.parent
            lists += [parent.getChildAtIndex(i) for i in range(parent.childCount)
                      if parent.getChildAtIndex(i).getRoleName() in ("scroll pane", "table", "tree table")]
        check(len(lists) == 2, f"the main window shows {len(lists)} file lists")
        return sorted(lists, key=lambda n: self.centre(n)[0])[index]

    # ---- windows as the X server and the window manager have them -----------------------------------------

    def x_window(self, title):
        """The X window of a shown top-level window whose whole title matches the pattern. The accessibility
        tree can show a new window before the X server has mapped it (a slow start), so it waits for that."""
        def shown():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=self.env,
                                  capture_output=True, text=True).stdout.split()
        return self.wait(shown, f"no shown window is titled {title!r}")[0]

    def outer_rect(self, window):
        """The window's rectangle on the screen with the window manager's frame around it, as the X server
        has it (the toolkit's own idea of the place may differ from where the window manager put it)."""
        def run(*command):
            return subprocess.run(command, env=self.env, capture_output=True, text=True, check=True).stdout
        info = dict(line.strip().split(": ", 1) for line in run("xwininfo", "-id", window).splitlines()
                    if ": " in line)
        extents = run("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=", 1)[1]
        left, right, top, bottom = (int(n) for n in extents.split(","))
        return (int(info["Absolute upper-left X"]) - left, int(info["Absolute upper-left Y"]) - top,
                int(info["Width"]) + left + right, int(info["Height"]) + top + bottom)

    def settled_rect(self, window):
        """The window's outer rectangle once it has stopped moving."""
        last = [None]

        def steady():
            time.sleep(0.3)
            now = self.outer_rect(window)
            same, last[0] = now == last[0], now
            return same
        self.wait(steady, "the window kept moving")
        return last[0]

    # ---- records ----------------------------------------------------------------------------------------

    def screenshot(self, label):
        self.shots += 1
        path = os.path.join(SCREENSHOTS, f"journey_{self.name}_{self.shots:02d}_{label}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def _print_tree_on_failure(self):
        for app in self.apps:
            try:
                print(f"--- {app.name}: windows {app.window_titles()}", file=sys.stderr)
                for window in app.windows():
                    _dump(window, sys.stderr, 0, 7)
            except Exception as error:
                print(f"(tree not readable: {error})", file=sys.stderr)


class App:
    """A running program and its node in the accessibility tree."""

    def __init__(self, journey, program, args, env, name):
        self.journey = journey
        self.program = program
        self.args = args
        self.env = dict(journey.env, **env)
        self.name = name
        self.process = None
        self.node = None
        self.log = os.path.join(journey.tmp, f"{name}.log")

    def launch(self):
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen([self.program, *self.args], env=self.env, stdout=log,
                                            stderr=subprocess.STDOUT, start_new_session=True)
        pyatspi = self.journey.pyatspi
        deadline = time.time() + 30
        while time.time() < deadline:
            if self.process.poll() is not None:
                fail(f"{self.name} ended at start with {self.process.returncode}: {self.output()}")
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                try:
                    node = desktop.getChildAtIndex(i)
                    if node is not None and node.get_process_id() == self.process.pid and node.childCount:
                        self.node = node
                        return
                except Exception:
                    pass
            time.sleep(0.1)
        fail(f"{self.name} showed no window: {self.output()}")

    def output(self):
        try:
            with open(self.log, "rb") as log:
                return log.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def windows(self):
        result = []
        for i in range(self.node.childCount):
            try:
                child = self.node.getChildAtIndex(i)
                if child.getState().contains(self.journey.pyatspi.STATE_SHOWING):
                    result.append(child)
            except Exception:
                pass
        return result

    def window_titles(self):
        titles = []
        for window in self.windows():
            try:
                titles.append(window.name)
            except Exception:
                pass
        return titles

    def main_window(self):
        return self.journey.window(self, re.compile(r"Tessaly|Scribwell|Script Editor"), role="frame")

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            fail(f"{self.name} did not end; windows: {self.window_titles()}")

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()


def _same(node, other):
    try:
        return node.path == other.path and node.get_process_id() == other.get_process_id()
    except Exception:
        return False


def _describe(node):
    try:
        return f"{node.getRoleName()} {node.name!r}"
    except Exception:
        return "a node that is gone"


def _dump(node, out, depth, limit):
    if depth > limit:
        return
    try:
        print("  " * depth + _describe(node), file=out)
        if node.getRoleName() in ROW_CONTAINERS:
            print("  " * depth + f"  ({node.childCount} children)", file=out)
            return
        for i in range(node.childCount):
            _dump(node.getChildAtIndex(i), out, depth + 1, limit)
    except Exception:
        pass


# ---- checks outside the program -------------------------------------------------------------------------

def make_sample(folder):
    """The sample project with its files' places filled in, as the demo makes it; returns its path."""
    os.makedirs(folder, exist_ok=True)
    source = os.path.join(SOURCE_DIR, "examples", "sample")
    files = os.path.join(folder, "files")
    shutil.copytree(os.path.join(source, "files"), files)
    out = os.path.join(folder, "out")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(source, "Sample.ty8.in"), encoding="latin-1") as template:
        text = template.read()
    text = text.replace("@SAMPLE_DIR@", _xml(files)).replace("@OUTPUT_DIR@", _xml(out))
    path = os.path.join(folder, "Sample.ty8")
    with open(path, "w", encoding="latin-1", newline="") as project:
        project.write(text)
    return path


def _cell_text(cell):
    """A cell's text; a cell with a picture before its text holds both as children."""
    if cell.name or cell.childCount == 0:
        return cell.name
    return " ".join(cell.getChildAtIndex(i).name for i in range(cell.childCount)).strip()


def _xml(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def inspect_setup(setup, contents=True, encoding="cp1252"):
    """setup-inspect's report of the setup (with --contents); fails unless it says the setup is sound."""
    args = [SETUP_INSPECT] + (["--contents"] if contents else []) + [setup]
    result = subprocess.run(args, capture_output=True)
    text = result.stdout.decode("utf-8", "replace")
    check(result.returncode == 0 and "Result: sound" in text, f"setup-inspect found a fault:\n{text}")
    return text


def read_text(path, encoding="latin-1"):
    with open(path, "rb") as f:
        return f.read().decode(encoding)


def run_journey(main):
    """Runs a journey's main and ends the process with 0 only when it passed."""
    try:
        main()
    except JourneyFailure as failure:
        print(f"JOURNEY FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print("journey passed")

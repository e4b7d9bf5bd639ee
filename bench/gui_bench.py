#!/usr/bin/env python3
"""Times the real windows of designer-windows and scribwell as a user meets them, under the display and
buses that gui_bench.sh starts. Every row is the median of several runs (a shared machine is noisy).

A program is idle when its threads have used no processor time for a while: the time of a row runs from
the start of the program, or from the key the user pressed, to the last moment it was busy before that
quiet. The rows that say the screen is updated run to the last change of the pixels on the display
instead, and give the time to idle beside it. Keys go in as real input, from the bench's own connection
to the display; the accessibility tree is read with pyatspi."""

import collections
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("BUILD_DIR", os.path.join(ROOT, "_build"))
DESIGNER = os.path.join(BUILD, "designer", "designer-windows")
HEADLESS = os.path.join(BUILD, "designer", "designer")
SCRIBWELL = os.path.join(BUILD, "designer", "scribwell")
RUNS = int(os.environ.get("BENCH_RUNS", "5"))
QUIET = 0.25  # seconds without processor time that count as idle


def cpu_ns(pid):
    """Processor time of every thread of the process, in nanoseconds."""
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
    except (FileNotFoundError, ProcessLookupError):
        pass
    return total


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def wait_idle(pid, start, timeout=120.0, quiet=QUIET, since_cpu=None):
    """The last moment the process was busy, once it has been quiet for `quiet` seconds, from `start`;
    `since_cpu` is its processor time before the input, so work done before `start` is not missed."""
    last_cpu = cpu_ns(pid) if since_cpu is None else since_cpu
    last_busy = time.monotonic()
    while time.monotonic() - start < timeout:
        time.sleep(0.001)
        now = time.monotonic()
        cpu = cpu_ns(pid)
        if cpu != last_cpu:
            last_cpu, last_busy = cpu, now
        elif now - last_busy >= quiet:
            return last_busy - start
    raise TimeoutError("the program never went idle")


def window_of(pid, timeout=60.0):
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                             text=True).stdout.split()
        if out:
            return out[-1]
        time.sleep(0.01)
    raise TimeoutError("no window")


def key(window, *keys):
    # The display has no window manager: the window is given the focus, not activated.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


class Program:
    """One run of a program under a private home, until it is closed."""

    def __init__(self, argv, home):
        self.home = home
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        self.start = time.monotonic()
        self.proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = window_of(self.proc.pid)
        self.idle = wait_idle(self.proc.pid, self.start)

    def react(self, *keys, quiet=QUIET):
        """The time from the keys to the program idle again. The keys go at once, from a connection of our
        own: timed from xdotool's return, the work the program did while xdotool ended was missed."""
        display = self.focus()
        before = cpu_ns(self.proc.pid)
        start = time.monotonic()
        display.keys(*keys)
        return wait_idle(self.proc.pid, start, quiet=quiet, since_cpu=before)

    def react_shown(self, *keys, quiet=QUIET):
        """The time from the keys to the last change of the window's pixels on the display, and to the
        program idle again."""
        display = self.focus()
        box = window_box(self.window)
        shown = display.pixels(box)
        before = cpu_ns(self.proc.pid)
        start = time.monotonic()
        display.keys(*keys)
        return wait_shown(display, self.proc.pid, start, box, shown, before, quiet=quiet)

    def focus(self):
        """The window takes the focus and settles: what it does on the focus (repainting its focused rows,
        telling the accessibility bus) is no work of the keys that follow."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], capture_output=True)
        wait_idle(self.proc.pid, time.monotonic())
        return Display()

    def close(self):
        self.proc.kill()
        self.proc.wait()


def accessible_app(pid, timeout=20.0):
    import pyatspi
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.05)
    raise TimeoutError("the program is not on the accessibility bus")


def find_all(acc, role, limit=100000):
    """The descendants of a role, in tree order (the cells of a table are not entered)."""
    found, pending = [], [acc]
    while pending and len(found) < limit:
        node = pending.pop(0)
        if node.getRoleName() == role:
            found.append(node)
        if node.getRoleName() != "table":
            pending.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return found


def click(acc):
    """A real click in the middle of what the accessibility tree shows."""
    import pyatspi
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)


def find_named(root, role, name, timeout=20.0):
    """The first showing node of the role and name under root, once there is one."""
    import pyatspi
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        try:  # the tree changes under a window that opens or closes
            for node in find_all(root, role):
                if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
        except Exception:
            pass
        time.sleep(0.05)
    raise TimeoutError(f"no {role} {name!r}")


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


Box = collections.namedtuple("Box", "x y width height")


def window_box(window):
    """Where the window lies on the screen."""
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True).stdout.split())
    return Box(*(int(geometry[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")))


def click_window_middle(window):
    box = window_box(window)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def fresh_home(work, name):
    home = os.path.join(work, "home-" + name)
    shutil.rmtree(home, ignore_errors=True)
    config = os.path.join(home, ".config", "Tessaly")
    os.makedirs(config)
    # No question before a build and no start-up choice: the rows time the work, not a box.
    with open(os.path.join(config, "Preferences.xml"), "w") as f:
        f.write('<?xml version="1.0" encoding="iso-8859-1"?>\r\n<TSYPreferences>\r\n<General>\r\n'
                '<StartupAction>2</StartupAction>\r\n</General>\r\n<Build>\r\n<BuildConfirm>0</BuildConfirm>\r\n'
                '</Build>\r\n</TSYPreferences>\r\n')
    return home


def median(values):
    return statistics.median(values)


def cell_text(cell):
    """A cell's text; a cell with a picture before its text holds both as children."""
    if cell.name or cell.childCount == 0:
        return cell.name
    return " ".join(cell.getChildAtIndex(i).name for i in range(cell.childCount)).strip()


def accessible_rows(pid):
    """Every row of every table of the program as the accessibility tree shows it: a list of cell texts."""
    rows = []
    for table in find_all(accessible_app(pid), "table"):
        shape = table.queryTable()
        for n in range(shape.nRows):
            rows.append([cell_text(shape.getAccessibleAt(n, c)) for c in range(shape.nColumns)])
    return rows


def bench_start(project, work, name):
    times, peaks, program = [], [], None
    for _ in range(RUNS):
        program = Program([DESIGNER, project], fresh_home(work, name))
        times.append(program.idle)
        peaks.append(peak_kb(program.proc.pid) / 1024)
        program.close()
    return median(times), median(peaks)


def bench_keys(project, work, name, keys, prepare, quiet=QUIET):
    """The median time from keys to idle, each run in a fresh program after prepare(app) clicked its way
    to where the keys go."""
    times = []
    for _ in range(RUNS):
        program = Program([DESIGNER, project], fresh_home(work, name))
        prepare(accessible_app(program.proc.pid))
        wait_idle(program.proc.pid, time.monotonic())
        times.append(program.react(*keys, quiet=quiet))
        program.close()
    return median(times)


def open_filter(app):
    """The archive list's filter chooser, opened: the key then picks the next filter."""
    click(find_all(app, "combo box")[0])


def select_first_file(app):
    table = find_all(app, "table")[0]
    click(table.queryTable().getAccessibleAt(0, 1))


def open_welcome_properties(app):
    """The Welcome screen's Screen Properties, as an author opens them: Project, Screens..., the first
    screen of Before Installing (selected as the sheet opens, its preview shown), Edit..."""
    import pyatspi
    click(find_named(app, "menu", "Project"))
    click(find_named(app, "menu item", "Screens..."))
    tab = find_named(app, "page tab", "Before Installing")
    while not tab.getState().contains(pyatspi.STATE_SELECTED):
        click(tab)
        time.sleep(0.1)
    click(find_named(tab, "push button", "Edit..."))
    return find_named(app, "frame", "Screen Properties")


def type_heading(props, heading):
    """The text after "Show heading:" replaced by the heading, typed."""
    label = find_named(props, "check box", "Show heading:")
    field = label.parent.getChildAtIndex(label.getIndexInParent() + 1)
    for _ in range(3):
        click(field)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "30", "--", heading], check=True)
        time.sleep(0.2)
        if text_of(field) == heading:
            return
    raise RuntimeError(f"the heading field holds {text_of(field)!r}")


def preview_area(app):
    """Where the Screens sheet's preview lies on the screen: the panel under its "Preview:" label."""
    import pyatspi
    label = find_named(app, "label", "Preview:")
    top = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for i in range(label.parent.childCount):
        node = label.parent.getChildAtIndex(i)
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if node.getRoleName() == "panel" and box.x == top.x and box.y > top.y:
            return box
    raise RuntimeError("no preview under the label")


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class XShmSegmentInfo(ctypes.Structure):
    _fields_ = [("shmseg", ctypes.c_ulong), ("shmid", ctypes.c_int), ("shmaddr", ctypes.c_void_p),
                ("readOnly", ctypes.c_int)]


class Display:
    """The display's pixels read from its root window, child windows included, as a user sees them. They
    come through memory shared with the display server where it offers it: through the socket a look at the
    preview took 1.2 ms, a good part of what is measured."""

    # The colours only: drawing paths leave the pad byte beside them apart, and no one sees it.
    COLOUR_PLANES = 0x00FFFFFF

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.x11.XDefaultVisual.restype = ctypes.c_void_p
        self.x11.XDefaultVisual.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XDefaultDepth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no display")
        self.root = self.x11.XDefaultRootWindow(self.display)
        self.xext = ctypes.CDLL("libXext.so.6")
        self.xext.XShmQueryExtension.argtypes = [ctypes.c_void_p]
        self.has_shm = bool(self.xext.XShmQueryExtension(self.display))
        self.shared = {}

    def pixels(self, box):
        if self.has_shm:
            image, info = self.shared_image(box.width, box.height)
            if not self.xext.XShmGetImage(self.display, self.root, image, box.x, box.y, self.COLOUR_PLANES):
                raise RuntimeError("the display gave no pixels")
            return ctypes.string_at(info.shmaddr, image.contents.bytes_per_line * image.contents.height)
        z_pixmap = 2
        image = self.x11.XGetImage(self.display, self.root, box.x, box.y, box.width, box.height,
                                   self.COLOUR_PLANES, z_pixmap)
        if not image:
            raise RuntimeError("the display gave no pixels")
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        self.x11.XDestroyImage(image)
        return data

    def shared_image(self, width, height):
        """An image of the size in memory the display server writes into, made once per size."""
        if (width, height) in self.shared:
            return self.shared[(width, height)]
        libc = ctypes.CDLL(None, use_errno=True)
        libc.shmat.restype = ctypes.c_void_p
        libc.shmat.argtypes = [ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        libc.shmctl.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_void_p]
        self.xext.XShmCreateImage.restype = ctypes.POINTER(XImage)
        self.xext.XShmCreateImage.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                              ctypes.c_void_p, ctypes.POINTER(XShmSegmentInfo), ctypes.c_uint,
                                              ctypes.c_uint]
        self.xext.XShmAttach.argtypes = [ctypes.c_void_p, ctypes.POINTER(XShmSegmentInfo)]
        self.xext.XShmGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XImage), ctypes.c_int,
                                           ctypes.c_int, ctypes.c_ulong]
        screen = self.x11.XDefaultScreen(self.display)
        info = XShmSegmentInfo()
        z_pixmap, ipc_private, ipc_creat, ipc_rmid = 2, 0, 0o1000, 0
        image = self.xext.XShmCreateImage(self.display, self.x11.XDefaultVisual(self.display, screen),
                                          self.x11.XDefaultDepth(self.display, screen), z_pixmap, None,
                                          ctypes.byref(info), width, height)
        if not image:
            raise RuntimeError("the display made no shared image")
        size = image.contents.bytes_per_line * image.contents.height
        info.shmid = libc.shmget(ipc_private, size, ipc_creat | 0o600)
        if info.shmid < 0:
            raise OSError(ctypes.get_errno(), "no shared memory for the display's pixels")
        info.shmaddr = libc.shmat(info.shmid, None, 0)
        image.contents.data = info.shmaddr
        info.readOnly = 0
        self.xext.XShmAttach(self.display, ctypes.byref(info))
        self.x11.XSync(self.display, 0)
        libc.shmctl(info.shmid, ipc_rmid, None)  # freed once both sides let go
        self.shared[(width, height)] = (image, info)
        return image, info

    def keys(self, *names):
        """A press and release of each key, by its X name, in turn and at once."""
        xtst = ctypes.CDLL("libXtst.so.6")
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        for name in names:
            code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
            if not code:
                raise ValueError(f"no key for {name!r}")
            for press in (1, 0):
                xtst.XTestFakeKeyEvent(self.display, code, press, 0)
        self.x11.XSync(self.display, 0)

    def click(self):
        """A press and release of the first button where the pointer is, as xdotool's click sends them, but
        at once: xdotool takes tens of milliseconds to start."""
        xtst = ctypes.CDLL("libXtst.so.6")
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        for press in (1, 0):
            xtst.XTestFakeButtonEvent(self.display, 1, press, 0)
        self.x11.XSync(self.display, 0)


def wait_shown(display, pid, start, box, shown, since_cpu, quiet=QUIET, timeout=60.0):
    """The last moment the pixels of the box changed from `shown`, and the last moment the process was
    busy, once it has been quiet for `quiet` seconds, from `start`; None for the first when they never
    changed."""
    last_cpu, last_busy, last_change = since_cpu, start, None
    while time.monotonic() - start < timeout:
        time.sleep(0.001)
        pixels = display.pixels(box)
        now = time.monotonic()
        if pixels != shown:
            shown, last_change = pixels, now
        cpu = cpu_ns(pid)
        if cpu != last_cpu:
            last_cpu, last_busy = cpu, now
        elif now - last_busy >= quiet:
            return (None if last_change is None else last_change - start), last_busy - start
    raise TimeoutError("the program never went idle")


def bench_heading(project, work):
    """The median time from OK on the Welcome screen's Screen Properties, with a new heading typed, to the
    Screens sheet's preview showing it: the last change of the preview's pixels on the display. The
    preview has shown the screen once before (warm). Also the median time to the program idle."""
    import pyatspi
    times, idles = [], []
    for n in range(RUNS):
        program = Program([DESIGNER, project], fresh_home(work, "heading"))
        app = accessible_app(program.proc.pid)
        props = open_welcome_properties(app)
        area = preview_area(app)
        type_heading(props, f"A heading of run {n}")
        ok = find_named(props, "push button", "OK")
        box = ok.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                        str(box.y + box.height // 2)], check=True)
        wait_idle(program.proc.pid, time.monotonic())
        display = Display()
        pixels = display.pixels(area)
        before = cpu_ns(program.proc.pid)
        start = time.monotonic()
        display.click()
        shown, idle = wait_shown(display, program.proc.pid, start, area, pixels, before)
        program.close()
        if shown is None:
            raise RuntimeError("the preview never changed after OK")
        times.append(shown)
        idles.append(idle)
    return median(times), median(idles)


def headless_build(project):
    times = []
    for _ in range(RUNS):
        start = time.monotonic()
        subprocess.run([HEADLESS, "/BUILD", project], check=True, capture_output=True)
        times.append(time.monotonic() - start)
    return median(times)


def inspect(setup):
    reader = os.path.join(BUILD, "tools", "setup-inspect", "setup-inspect")
    return subprocess.run([reader, "--contents", setup], capture_output=True, encoding="latin-1").stdout


def row(what, value, unit, goal, headless=""):
    print(f"| {what} | {value:.3f} {unit} | {goal} | {headless} |", flush=True)


def main():
    work, sample, big, script, setup = sys.argv[1:6]
    print(f"Medians of {RUNS} runs each.")
    print("| what | measured | goal | headless |")
    print("|---|---|---|---|")
    idle, peak = bench_start(sample, work, "sample")
    row("sample project, start to idle", idle, "s", "<= 0.5 s")
    big_idle, big_peak = bench_start(big, work, "big")
    headless_open = os.environ.get("HEADLESS_OPEN", "")
    row("20,000-file project, start to idle", big_idle, "s", "<= 1.0 s", headless_open)
    row("peak memory with the 20,000-file project open", big_peak, "MB", "<= 120 MB", f"sample: {peak:.0f} MB")
    # The filter chooser opened with a click: Down and Return pick the next filter and both lists refill.
    # Any key is followed about 0.22 s later by a wake that is no work of the keys (see the change below).
    filter_time = bench_keys(big, work, "filter", ["Down", "Return"], open_filter, quiet=0.1)
    row("one key in a file list's filter, 20,000 files", filter_time * 1000, "ms", "<= 50 ms")
    # A change of the project takes its undo checkpoint: Delete on a clicked file row. Any key here, Shift
    # alone too, is followed about 0.22 s later by a wake of a tenth of a millisecond that is no work of the
    # change: as for the keystroke below, a quiet of 0.1 s ends the row before it.
    change = bench_keys(big, work, "undo", ["Delete"], select_first_file, quiet=0.1)
    row("a change and its undo checkpoint, 20,000 files", change * 1000, "ms", "<= 50 ms",
        os.environ.get("HEADLESS_SNAPSHOT", ""))
    # The Screens sheet: a heading changed in Screen Properties, OK, to the preview redrawn.
    heading, heading_idle = bench_heading(sample, work)
    row("Screens sheet: a heading changed to the preview redrawn (warm)", heading * 1000, "ms", "<= 16 ms",
        f"to the program idle: {heading_idle * 1000:.1f} ms")
    # The code editor with a 5 MB script, and one typed character: to the last change of the window on the
    # display. The caret, shown with the character, blinks again only half a second later.
    opens, keys, key_idles = [], [], []
    for _ in range(RUNS):
        program = Program([SCRIBWELL, script], fresh_home(work, "script"))
        opens.append(program.idle)
        click_window_middle(program.window)  # into the editor
        wait_idle(program.proc.pid, time.monotonic())
        shown, idle = program.react_shown("x", quiet=0.1)
        program.close()
        if shown is None:
            raise RuntimeError("the window never changed after the keystroke")
        keys.append(shown)
        key_idles.append(idle)
    row("code editor, 5 MB script: open and coloured", median(opens), "s", "<= 0.5 s")
    row("code editor, 5 MB script: one keystroke to the screen updated", median(keys) * 1000, "ms", "<= 16 ms",
        f"to the program idle: {median(key_idles) * 1000:.1f} ms")
    # The build from the window (F7) against the unattended one, same project: the window's build is done
    # when the Output pane shows its last line. Both builds take one build time, so that their setups'
    # contents, as the setup reader lists them, are the same when the builds made the same setup.
    os.environ["SOURCE_DATE_EPOCH"] = str(int(time.time()))
    builds = []
    for _ in range(RUNS):
        program = Program([DESIGNER, sample], fresh_home(work, "build"))
        import pyatspi
        output = [node for node in find_all(accessible_app(program.proc.pid), "text")
                  if node.getState().contains(pyatspi.STATE_MULTI_LINE)][0].queryText()
        if os.path.exists(setup):
            os.remove(setup)  # no overwrite question
        key(program.window, "F7")
        start = time.monotonic()
        while "Build completed" not in output.getText(0, -1) and time.monotonic() - start < 120:
            time.sleep(0.002)  # the build takes a tenth of a second: a coarser look is a tenth of it
        builds.append(time.monotonic() - start)
        program.close()
    window_contents = inspect(setup)
    window_build = median(builds)
    cli_build = headless_build(sample)
    same = window_contents == inspect(setup)
    row("build from the window", window_build, "s", f"<= 1.1x ({window_build / cli_build:.2f}x)",
        f"designer /BUILD: {cli_build:.3f} s; same contents: {'yes' if same else 'NO'}")
    # What a screen reader finds: every row of the sample's file lists with its cells.
    program = Program([DESIGNER, sample], fresh_home(work, "a11y"))
    rows = accessible_rows(program.proc.pid)
    program.close()
    shown = sum(1 for cells in rows if any(cells))
    print(f"| list rows exposed to the accessibility tree (sample, main window) | {shown} rows, "
          f"{sum(len(cells) for cells in rows)} cells | every row | e.g. {rows[0] if rows else '-'} |")


if __name__ == "__main__":
    main()

"""A script opened from the command line and another through File > Open: each is typed into and saved
with Ctrl+S (the file holds the typed text, byte for byte); after a restart each is opened again, from
the recent files and through File > Open, and what the user types behind the saved text lands behind it
in the file, so the editor held the saved text."""

import os
import re

from journey import Journey, check, run_journey
from script_steps import editor_ready, read, type_line_at_end, write

FIRST = b"-- first\r\n"
SECOND = b"-- second\r\n"


def save(j, app, path, expected):
    """Ctrl+S writes the script and the title loses its mark of changes."""
    name = os.path.basename(path)
    j.window(app, f"Scribwell - {name}*")
    j.key("ctrl+s")
    j.wait(lambda: read(path) == expected, f"Ctrl+S did not write {name}: {read(path)!r}")
    j.window(app, f"Scribwell - {name}")


def main():
    with Journey("script_save_reopen") as j:
        folder = os.path.join(j.tmp, "scripts")
        os.makedirs(folder)
        first = write(os.path.join(folder, "first.lua"), FIRST)
        second = write(os.path.join(folder, "second.lua"), SECOND)

        app = j.start_scribwell(first)
        editor_ready(j, app, 1)
        type_line_at_end(j, "x = 1")
        j.screenshot("typed")
        save(j, app, first, FIRST + b"x = 1\r\n")

        j.menu(app, "File", "Open...")
        j.choose_file(app, second)
        editor_ready(j, app, 2)
        type_line_at_end(j, "y = 2")
        save(j, app, second, SECOND + b"y = 2\r\n")
        check(read(first) == FIRST + b"x = 1\r\n", "saving the second script changed the first")
        j.menu(app, "File", "Exit")
        app.wait_exit()

        # A new start without a script: the recent files bring the first back, File > Open the second.
        app = j.start_scribwell()
        editor_ready(j, app, 1)  # a new script, untitled
        j.menu(app, "File", re.compile(r"^2 .*first\.lua$"))
        editor_ready(j, app, 2)
        type_line_at_end(j, "x = x + 1")
        save(j, app, first, FIRST + b"x = 1\r\nx = x + 1\r\n")
        j.menu(app, "File", "Open...")
        j.choose_file(app, second)
        editor_ready(j, app, 3)
        type_line_at_end(j, "y = y + 2")
        save(j, app, second, SECOND + b"y = 2\r\ny = y + 2\r\n")
        j.screenshot("reopened")
        j.menu(app, "File", "Exit")
        app.wait_exit()


run_journey(main)

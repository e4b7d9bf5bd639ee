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


def append_and_save(j, app, path, scripts, line, expected):
    """Once the script, one of so many open, has the keyboard: a line typed behind its text, marked in the
    title as a change until Ctrl+S writes the file as expected."""
    name = os.path.basename(path)
    editor_ready(j, app, scripts)
    type_line_at_end(j, line)
    j.window(app, f"Scribwell - {name}*")
    j.key("ctrl+s")
    j.wait(lambda: read(path) == expected, f"Ctrl+S did not write {name}: {read(path)!r}")
    j.window(app, f"Scribwell - {name}")


def open_script(j, app, path):
    j.menu(app, "File", "Open...")
    j.choose_file(app, path)


def main():
    with Journey("script_save_reopen") as j:
        folder = os.path.join(j.tmp, "scripts")
        os.makedirs(folder)
        first = write(os.path.join(folder, "first.lua"), FIRST)
        second = write(os.path.join(folder, "second.lua"), SECOND)

        app = j.start_scribwell(first)
        append_and_save(j, app, first, 1, "x = 1", FIRST + b"x = 1\r\n")
        j.screenshot("saved")
        open_script(j, app, second)
        append_and_save(j, app, second, 2, "y = 2", SECOND + b"y = 2\r\n")
        check(read(first) == FIRST + b"x = 1\r\n", "saving the second script changed the first")
        j.menu(app, "File", "Exit")
        app.wait_exit()

        # A new start without a script: the recent files bring the first back, File > Open the second.
        app = j.start_scribwell()
        editor_ready(j, app, 1)  # a new script, untitled
        j.menu(app, "File", re.compile(r"^2 .*first\.lua$"))
        append_and_save(j, app, first, 2, "x = x + 1", FIRST + b"x = 1\r\nx = x + 1\r\n")
        open_script(j, app, second)
        append_and_save(j, app, second, 3, "y = y + 2", SECOND + b"y = 2\r\ny = y + 2\r\n")
        j.screenshot("reopened")
        j.menu(app, "File", "Exit")
        app.wait_exit()


run_journey(main)

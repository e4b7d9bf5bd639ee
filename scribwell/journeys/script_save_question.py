"""The question "Save changes to changed.lua?" when a changed script is closed with File > Close or the
program with the window's close box: Cancel keeps the script open with its changes and the file as it was,
No closes it and leaves the file as it was, Yes saves the changes and closes it."""

import os

from journey import Journey, check, run_journey
from script_steps import editor_ready, read, type_line_at_end, write

ORIGINAL = b"-- as it was\r\n"
QUESTION = "Save changes to changed.lua?"
CHANGED = "Scribwell - changed.lua*"


def change(j, app, text):
    editor_ready(j, app)
    type_line_at_end(j, text)


def script_open(j, app):
    """Whether the frame shows a script: its menu bar has the Edit menu only then."""
    bar = j.find(app.main_window(), "menu bar", None)
    return j.exists(bar, "menu", "Edit")


def main():
    with Journey("script_save_question") as j:
        script = os.path.join(j.tmp, "changed.lua")
        write(script, ORIGINAL)
        app = j.start_scribwell(script)

        # File > Close: Cancel keeps the script and its changes, the file untouched.
        change(j, app, "kept = true")
        j.menu(app, "File", "Close")
        j.answer(app, QUESTION, "Cancel")
        check(script_open(j, app), "Cancel on Close closed the script")
        j.window(app, CHANGED)  # still marked changed
        check(read(script) == ORIGINAL, "Cancel on Close wrote the file")

        # File > Close: No closes it and throws the changes away.
        j.menu(app, "File", "Close")
        j.answer(app, QUESTION, "No")
        j.wait(lambda: not script_open(j, app), "No on Close kept the script open")
        check(read(script) == ORIGINAL, f"No on Close wrote the file: {read(script)!r}")

        # File > Close: Yes saves the changes and closes it.
        j.menu(app, "File", "Open...")
        j.choose_file(app, script)
        change(j, app, "saved = 1")
        j.menu(app, "File", "Close")
        j.answer(app, QUESTION, "Yes")
        j.wait(lambda: not script_open(j, app), "Yes on Close kept the script open")
        check(read(script) == ORIGINAL + b"saved = 1\r\n", f"Yes on Close did not save: {read(script)!r}")
        saved = read(script)

        # The window's close box: Cancel keeps the program running with the changes; No ends it without
        # saving; Yes, after a new start, saves and ends it.
        j.menu(app, "File", "Exit")
        app.wait_exit()
        app = j.start_scribwell(script)
        change(j, app, "lost = 2")
        j.key("alt+F4")
        j.answer(app, QUESTION, "Cancel")
        check(app.running() and script_open(j, app), "Cancel on the close box closed the script")
        j.window(app, CHANGED)
        check(read(script) == saved, "Cancel on the close box wrote the file")
        j.key("alt+F4")
        j.answer(app, QUESTION, "No")
        app.wait_exit()
        check(read(script) == saved, f"No on the close box wrote the file: {read(script)!r}")

        app = j.start_scribwell(script)
        change(j, app, "last = 3")
        j.key("alt+F4")
        j.answer(app, QUESTION, "Yes")
        app.wait_exit()
        check(read(script) == saved + b"last = 3\r\n", f"Yes on the close box did not save: {read(script)!r}")


run_journey(main)

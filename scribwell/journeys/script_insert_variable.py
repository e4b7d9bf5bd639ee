"""Edit > Insert > Variable (Ctrl+B) by the keyboard alone: Escape closes the list and inserts nothing; Home
and Enter insert the first variable of the list at the caret; a double-click on a row inserts that one.
The saved file holds both names where they were typed."""

import os

from journey import Journey, check, run_journey
from script_steps import editor_ready, read, write

ORIGINAL = b"-- variables\r\n"
TITLE = "Insert Variable"


def main():
    with Journey("script_insert_variable") as j:
        script = os.path.join(j.tmp, "variables.lua")
        write(script, ORIGINAL)
        app = j.start_scribwell(script)
        editor_ready(j, app)
        j.key("ctrl+End")
        j.type("first = ")

        j.key("ctrl+b")
        j.window(app, TITLE)
        j.screenshot("variables")
        j.key("Escape")
        j.gone(app, TITLE)

        j.key("ctrl+b")
        j.window(app, TITLE)
        j.key("Home", "Return")
        j.gone(app, TITLE)
        j.key("Return")
        j.type("desktop = ")

        j.key("ctrl+b")
        dialog = j.window(app, TITLE)
        j.double_click(j.cell(j.find(dialog, "table", None), "_DesktopFolder"))
        j.gone(app, TITLE)
        j.key("ctrl+s")
        expected = ORIGINAL + b"first = _ApplicationDataFolder\r\ndesktop = _DesktopFolder"
        j.wait(lambda: read(script) == expected, f"the script holds {read(script)!r}, not {expected!r}")
        j.menu(app, "File", "Exit")
        app.wait_exit()
        check(read(script) == expected, "Exit changed the saved script")


run_journey(main)

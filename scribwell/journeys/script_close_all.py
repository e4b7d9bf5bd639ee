"""Window > Close All with several scripts, two of them changed: each changed one is asked about in turn;
Yes saves it, and Cancel stops there with that script still open and changed while the others have
closed; a second Close All asks again, and No closes it with its file as it was."""

import os

from journey import Journey, check, run_journey
from script_steps import read, type_line_at_end, write

SCRIPTS = {"one.lua": b"-- one\r\n", "two.lua": b"-- two\r\n", "three.lua": b"-- three\r\n"}


def editors(j, app):
    return j.find_all(app.main_window(), "scroll pane", showing=False)


def open_scripts(j, app):
    """The scripts the Window menu lists, by their titles ("*" behind a changed one), as the user sees them."""
    j.menu(app, "Window")
    menu = j.find(j.find(app.main_window(), "menu bar", None), "menu", "Window")
    names = [item.name.split(" ", 1)[1] for item in j.find_all(menu, None, None)
             if item.getRoleName() in ("menu item", "check menu item", "radio menu item")
             and item.name[:1].isdigit()]
    j.key("Escape")
    return names


def change(j, app, name, text):
    """Brings the script up from the Window menu and types a line behind its text."""
    j.menu(app, "Window", lambda label: bool(label) and label[:1].isdigit() and label.rstrip("*").endswith(" " + name))
    type_line_at_end(j, text)


def main():
    with Journey("script_close_all") as j:
        paths = {}
        for name, data in SCRIPTS.items():
            paths[name] = write(os.path.join(j.tmp, name), data)
        app = j.start_scribwell(*paths.values())
        j.wait(lambda: len(editors(j, app)) == 3, "the three scripts did not open")
        check(open_scripts(j, app) == ["one.lua", "two.lua", "three.lua"], "the Window menu lists other scripts")
        change(j, app, "one.lua", "one = 1")
        change(j, app, "three.lua", "three = 3")
        check(open_scripts(j, app) == ["one.lua*", "two.lua", "three.lua*"], "the changes are not marked")
        j.screenshot("changed")

        # Yes saves one.lua; two.lua has no changes and closes; Cancel keeps three.lua.
        j.menu(app, "Window", "Close All")
        j.answer(app, "Save changes to one.lua?", "Yes")
        j.answer(app, "Save changes to three.lua?", "Cancel")
        j.wait(lambda: len(editors(j, app)) == 1, "Close All did not close the scripts before the Cancel")
        check(open_scripts(j, app) == ["three.lua*"], "Cancel did not keep three.lua open alone and changed")
        check(read(paths["one.lua"]) == SCRIPTS["one.lua"] + b"one = 1\r\n",
              f"Yes did not save one.lua: {read(paths['one.lua'])!r}")
        check(read(paths["two.lua"]) == SCRIPTS["two.lua"], "two.lua was written")
        check(read(paths["three.lua"]) == SCRIPTS["three.lua"], "Cancel wrote three.lua")

        # Asked again, No closes three.lua without saving it.
        j.menu(app, "Window", "Close All")
        j.answer(app, "Save changes to three.lua?", "No")
        j.wait(lambda: not editors(j, app), "No kept three.lua open")
        check(read(paths["three.lua"]) == SCRIPTS["three.lua"], f"No wrote three.lua: {read(paths['three.lua'])!r}")
        j.menu(app, "File", "Exit")
        app.wait_exit()


run_journey(main)

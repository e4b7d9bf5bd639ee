"""Find and Replace in a script, through the editor's own dialogs: Find selects the word the user typed
into the dialog, so typing replaces it; Replace All puts the new word in every place; the saved file holds
exactly that."""

import re

from journey import Journey, check, run_journey


def open_dialog(j, app, command, title):
    j.menu(app, "Edit", re.compile(f"^{command}"))
    return j.window(app, title)


def main():
    with Journey("script_find_replace") as j:
        path = j.tmp + "/found.lua"
        with open(path, "wb") as out:
            out.write(b"local a = 1\r\nlocal needle = 2\r\nprint(needle)\r\n")
        app = j.start_scribwell(path)
        app.main_window()

        find = open_dialog(j, app, "Find", "Find")
        j.fill(j.find(find, "text"), "needle")
        j.press(find, "Find")
        j.screenshot("found")
        j.press(find, "Cancel")
        j.gone(app, "Find")
        j.type("thread")  # over the word Find selected
        j.key("ctrl+s")
        j.wait(lambda: open(path, "rb").read() == b"local a = 1\r\nlocal thread = 2\r\nprint(needle)\r\n",
               f"Find did not select the first needle: the file holds {open(path, 'rb').read()!r}")

        replace = open_dialog(j, app, "Replace", "Replace")
        fields = j.find_all(replace, "text")
        check(len(fields) == 2, f"the Replace dialog has {len(fields)} fields")
        j.fill(fields[0], "needle")
        j.fill(fields[1], "pin")
        j.press(replace, "Replace all")
        j.screenshot("replaced")
        j.press(replace, "Cancel")
        j.key("ctrl+s")
        j.wait(lambda: open(path, "rb").read() == b"local a = 1\r\nlocal thread = 2\r\nprint(pin)\r\n",
               f"Replace All did not replace: the file holds {open(path, 'rb').read()!r}")


run_journey(main)

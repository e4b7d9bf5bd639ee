"""Edit > Undo and Redo: a file added to the archive list through its context menu goes with Undo and comes
back with Redo (Ctrl+Y); each step marks the project changed, the menu offers only the step there is to
take, and the saved project follows."""

import os
import re

from journey import Journey, check, make_sample, read_text, run_journey

CHANGED = re.compile(r"^Sample\.ty8\* - ")
SAVED = re.compile(r"^Sample\.ty8 - ")
ADDED = "<FileName>Added.txt</FileName>"


def saved_with_file(j, app, project):
    j.window(app, CHANGED)
    j.key("ctrl+s")
    j.window(app, SAVED)
    return ADDED in read_text(project)


def main():
    with Journey("undo_redo") as j:
        project = make_sample(j.tmp + "/sample")
        added = os.path.join(j.tmp, "more", "Added.txt")
        os.makedirs(os.path.dirname(added))
        with open(added, "w") as f:
            f.write("added by the journey\n")
        app = j.start_designer(project)
        frame = j.window(app, SAVED)
        check(not j.menu_enabled(app, "Edit", "Undo"), "Undo is offered before any change")

        j.right_click(j.file_list(frame, 0))
        j.click(j.find(app.node, "menu item", "Add Files..."))
        j.choose_file(app, added)
        check(saved_with_file(j, app, project), "the added file was not saved")
        check(j.menu_enabled(app, "Edit", "Undo"), "Undo is not offered after a change")
        check(not j.menu_enabled(app, "Edit", "Redo"), "Redo is offered before an undo")

        j.menu(app, "Edit", "Undo")
        check(not saved_with_file(j, app, project), "Undo did not take the added file away")
        check(j.menu_enabled(app, "Edit", "Redo"), "Redo is not offered after an undo")

        j.key("ctrl+y")
        check(saved_with_file(j, app, project), "Redo did not bring the added file back")
        check(not j.menu_enabled(app, "Edit", "Redo"), "Redo is still offered with nothing to redo")


run_journey(main)

"""Project Actions: New Action in the On Startup script, the action wizard's category and action chosen,
an argument typed into its cell of the argument grid (the keyboard in the first argument's field, Tab out
to the buttons and back); the editor shows the call, read through the accessibility tree; OK; the saved
project and the built setup (setup-inspect --contents) hold the call."""

import os
import re

from journey import Journey, check, fail, inspect_setup, make_sample, read_text, run_journey

SAVED = re.compile(r"^Sample\.ty8 - ")
CHANGED = re.compile(r"^Sample\.ty8\* - ")
WIZARD = "Action Properties: "
GREETING = '"Welcome to the sample setup"'
CALL = 'result = Dialog.Message("%ProductName% Setup", ' + GREETING + ', MB_OK, MB_ICONINFORMATION);'
CONFIRM = "Are you sure you want to start the build process?"
DONE = "Build completed successfully - "


def focused(j, node):
    return node.getState().contains(j.pyatspi.STATE_FOCUSED)


def script_editor(j, sheet):
    """The shown tab's code editor: the one multi-line text of the sheet."""
    return j.find(sheet, "text", None, pred=lambda n: n.getState().contains(j.pyatspi.STATE_MULTI_LINE))


def text_of(node):
    return node.queryText().getText(0, -1)


def shown_item(combo):
    """The item a combo box shows, which a screen reader reads after the box's name."""
    chosen = combo.querySelection().getSelectedChild(0)
    return chosen.name if chosen is not None else None


def choose(j, combo, item):
    j.click(combo)
    j.click(j.find(combo, "menu item", item))
    j.wait(lambda: shown_item(combo) == item, f"the list did not take {item!r}")


class ArgumentGrid:
    """The wizard's argument grid. It draws its rows itself, so a row is found as a user finds it: click a
    row's value cell and read the help box under the grid, which names the row clicked, then the row
    above or below by the height of the cell's field."""

    def __init__(self, j, page):
        self.j = j
        self.rows = j.find_all(page, "scroll pane")[-1]
        labels = j.find_all(self.rows.parent, "label")
        check(len(labels) == 2, f"the grid's help box shows {[n.name for n in labels]}")
        self.caption = labels[0]

    def extents(self, node):
        return node.queryComponent().getExtents(self.j.pyatspi.DESKTOP_COORDS)

    def focused_field(self):
        fields = self.j.find_all(self.rows, "text", None, pred=lambda n: focused(self.j, n))
        return fields[0] if fields else None

    def click_at(self, y):
        """The caption of the row clicked at that height, and the row's field when it took the focus."""
        grid = self.extents(self.rows)
        self.j.click(self.rows, at=(grid.x + grid.width * 55 // 100, y))
        return self.caption.name, self.focused_field()

    def first_field(self):
        """Clicks down the grid from its top to the first row with a field."""
        grid = self.extents(self.rows)
        for y in range(grid.y + 4, grid.y + grid.height // 2, 6):
            seen, field = self.click_at(y)
            if field is not None:
                return seen, field
        fail("no row of the grid took a click")

    def field(self, caption):
        """Clicks the value cell of the row and returns its focused field."""
        seen, field = self.first_field()
        named = {seen}
        for down in (True, False):
            passed = set()
            while seen != caption and seen not in passed:
                passed.add(seen)
                box = self.extents(field)
                seen, found = self.click_at(box.y + box.height * 3 // 2 if down else box.y - box.height // 2)
                field = found or field
                named.add(seen)
            if seen == caption:
                return field
        fail(f"the grid has no row {caption!r}; its help box named {sorted(named)}")


def output_text(j, app):
    """The Output pane: the main window's text that fills a scroll pane."""
    pane = j.find(app.main_window(), "text", None,
                  pred=lambda n: n.parent is not None and n.parent.getRoleName() == "scroll pane")
    return text_of(pane)


def main():
    with Journey("project_actions") as j:
        project = make_sample(j.tmp + "/sample")
        setup = os.path.join(j.tmp, "sample", "out", "SampleSetup.exe")
        app = j.start_designer(project)
        j.window(app, SAVED)

        j.menu(app, "Project", "Project Actions...")
        sheet = j.window(app, "Project Actions")
        editor = script_editor(j, sheet)
        before = text_of(editor)
        check("SetupData.WriteToLogFile(" in before, f"the On Startup script reads {before!r}")
        j.click(editor)
        j.key("ctrl+End")  # the new call goes on the script's last, empty line
        j.press(sheet, "New Action")

        wizard = j.window(app, WIZARD)
        categories = j.find(wizard, "combo box", "Step 1: Choose a category of actions")
        check(shown_item(categories) == "All Actions", f"the categories open on {shown_item(categories)!r}")
        choose(j, categories, "Dialog")
        actions = j.find(wizard, "table", None)
        check(all(row[0].startswith("Dialog.") for row in j.rows(actions)), "the Dialog category lists other actions")
        j.click(j.cell(actions, "Dialog.Message"))
        j.find(wizard, "label", "Dialog.Message")
        j.screenshot("action_chosen")
        j.press(wizard, "Next >")

        grid = ArgumentGrid(j, j.find(wizard, "label", re.compile(r"^Step 3: ")).parent)
        # The keyboard is in the first argument's field, and Tab goes out to the buttons and back.
        j.wait(lambda: grid.caption.name == "Title" and grid.focused_field() is not None,
               "the argument page did not come up in the first argument's field")
        j.key("Tab")
        j.wait(lambda: focused(j, j.find(wizard, "push button", "< Back")), "Tab did not leave the grid")
        j.key("shift+Tab")
        j.wait(lambda: grid.focused_field() is not None, "Shift+Tab did not come back into the grid")
        field = grid.field("Text")
        j.key("ctrl+a")
        j.type(GREETING)
        j.wait(lambda: text_of(field) == GREETING, f"the Text cell holds {text_of(field)!r}")
        j.screenshot("argument_typed")
        j.press(wizard, "Finish")
        j.gone(app, WIZARD)

        j.wait(lambda: CALL in text_of(editor), f"the editor shows {text_of(editor)!r}")
        after = text_of(editor)
        check(after.startswith(before), "the wizard changed the script's earlier lines")
        j.screenshot("call_in_editor")
        j.press(sheet, "OK")
        j.gone(app, "Project Actions")
        j.window(app, CHANGED)

        j.key("ctrl+s")
        j.window(app, SAVED)
        saved = read_text(project)
        check(CALL in saved, "the saved project does not hold the call")

        j.key("F7")
        j.answer(app, CONFIRM, "Yes")
        j.wait(lambda: DONE in output_text(j, app), "the build did not end with success", timeout=120)
        report = inspect_setup(setup)
        startup = [line for line in report.splitlines() if line.startswith('  project event "On Startup": ')]
        check(len(startup) == 1 and CALL in startup[0], f"the setup's On Startup script: {startup}")


run_journey(main)

"""The Screens sheet's list under the user's hand: clicking a row shows that screen in the preview and
enables Edit and Remove; double-clicking a row opens its Screen Properties; Uninstall Screens opens with the
preview of its first tab drawn."""

import re

from journey import Journey, check, make_sample, run_journey
from screen_steps import (PROPERTIES, UNINSTALL_SCREENS, drawn_share, open_screens, preview_picture, text_field,
                          wait_preview_changed)

SAVED = re.compile(r"^Sample\.ty8 - ")
# A screen drawn in the preview covers far more of it than its frame does.
DRAWN = 0.2


def screen_list(j, sheet):
    return j.find(sheet, None, None, pred=lambda n: n.getRoleName() in ("table", "tree table", "list"))


def enabled(j, sheet, name):
    return j.find(sheet, "push button", name).getState().contains(j.pyatspi.STATE_ENABLED)


def main():
    with Journey("screens_list") as j:
        project = make_sample(j.tmp + "/sample")
        app = j.start_designer(project)
        j.window(app, SAVED)

        sheet = open_screens(j, app, "Before Installing")
        rows = screen_list(j, sheet)
        first = preview_picture(j, sheet)
        check(drawn_share(first) > DRAWN, "the first screen is not drawn in the preview")

        # Select None, then a click on a row: that screen shows and Edit and Remove are enabled.
        j.click(rows)
        j.key("ctrl+u")
        j.wait(lambda: not enabled(j, sheet, "Edit..."), "Edit stays enabled without a selected row")
        check(not enabled(j, sheet, "Remove"), "Remove stays enabled without a selected row")
        j.click(j.cell(rows, "Select Install Folder"))
        wait_preview_changed(j, sheet, first, "a click on a row did not show its screen")
        j.wait(lambda: enabled(j, sheet, "Edit...") and enabled(j, sheet, "Remove"),
               "a click on a row did not enable Edit and Remove")
        j.screenshot("row_clicked")

        # A double click opens the row's Screen Properties.
        j.double_click(j.cell(rows, "License Agreement"))
        props = j.window(app, PROPERTIES)
        j.click(j.find(props, "page tab", "Attributes"))
        text_field(j, props, "License Agreement")
        j.press(props, "Cancel")
        j.gone(app, PROPERTIES)
        j.press(sheet, "Cancel")
        j.gone(app, "Screens")

        # Its first tab, Before Uninstalling, is the one shown when it opens.
        sheet = open_screens(j, app, uninstall=True)
        drawn = preview_picture(j, sheet)
        j.screenshot("uninstall_screens")
        check(drawn_share(drawn) > DRAWN, "Uninstall Screens opened with a blank preview")
        j.press(sheet, "Cancel")
        j.gone(app, UNINSTALL_SCREENS)
        j.menu(app, "File", "Exit")
        app.wait_exit()


run_journey(main)

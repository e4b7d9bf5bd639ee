"""A gallery screen added to the sample and given a new heading in Screen Properties: the Screens sheet's
preview shows the change, the heading is in the saved project and in its sheet after the project is opened
again, and the built setup carries it."""

import os
import re

from journey import Journey, check, inspect_setup, make_sample, read_text, run_journey
from screen_steps import (PROPERTIES, SCREENS, open_attributes, open_screens, preview_picture, press_ok, text_field,
                          text_of, wait_preview_changed)

GALLERY_SCREEN = "Select Shortcut Folder"
OLD_HEADING = "Shortcut Folder"
NEW_HEADING = "Where the shortcuts go"
SAVED = re.compile(r"^Sample\.ty8 - ")
CHANGED = re.compile(r"^Sample\.ty8\* - ")


def add_gallery_screen(j, app, sheet):
    j.press(sheet, "Add...")
    gallery = j.window(app, "Screen Gallery")
    j.click(j.cell(j.find(gallery, None, None, pred=lambda n: n.getRoleName() in ("table", "list", "tree table")),
                   GALLERY_SCREEN))
    j.screenshot("gallery")
    j.press(gallery, "OK")
    j.gone(app, "Screen Gallery")


def select_last_row(j, sheet):
    """The list's last row chosen from the keyboard: a click on the list below its rows, then End."""
    table = j.find(sheet, None, None, pred=lambda n: n.getRoleName() in ("table", "scroll pane"))
    e = table.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
    j.click(table, at=(e.x + 20, e.y + e.height - 20))
    j.key("End")


def main():
    with Journey("screen_heading") as j:
        project = make_sample(j.tmp + "/sample")
        app = j.start_designer(project)
        j.window(app, SAVED)

        sheet = open_screens(j, app, "Before Installing")
        add_gallery_screen(j, app, sheet)
        before = preview_picture(j, sheet)
        j.screenshot("added")

        # The added row stays selected: Edit opens its Screen Properties, over the sheet though the gallery
        # came and went before it.
        props = open_attributes(j, app, sheet)
        check_over(j.settled_rect(j.x_window(PROPERTIES)), j.settled_rect(j.x_window(SCREENS)),
                   "Screen Properties after the gallery")
        j.fill(text_field(j, props, OLD_HEADING), NEW_HEADING)
        j.screenshot("new_heading")
        press_ok(j, app, props, "Screen Properties")
        wait_preview_changed(j, sheet, before, "the preview still shows the old heading")
        j.screenshot("preview_after")
        press_ok(j, app, sheet, SCREENS)
        j.window(app, CHANGED)

        j.key("ctrl+s")
        j.window(app, SAVED)
        saved = read_text(project)
        check(f"<IDS_HEADER_TEXT>{NEW_HEADING}</IDS_HEADER_TEXT>" in saved, "the saved project lacks the new heading")
        j.menu(app, "File", "Exit")
        app.wait_exit()

        # Opened again: the added screen, the last row, shows the heading on its attributes page.
        app = j.start_designer(project)
        j.window(app, SAVED)
        sheet = open_screens(j, app, "Before Installing")
        select_last_row(j, sheet)
        props = open_attributes(j, app, sheet)
        text_field(j, props, NEW_HEADING)
        j.screenshot("reopened")
        j.press(props, "Cancel")
        j.gone(app, "Screen Properties")
        j.press(sheet, "Cancel")
        j.gone(app, SCREENS)
        j.window(app, SAVED)

        j.key("F7")
        j.answer(app, "Are you sure you want to start the build process?", "Yes")
        j.wait(lambda: "Build completed successfully - " in output_text(j, app), "the build did not complete",
               timeout=180)
        setup = os.path.join(j.tmp, "sample", "out", "SampleSetup.exe")
        contents = inspect_setup(setup)
        check(f'screen "{GALLERY_SCREEN}" text (English) IDS_HEADER_TEXT: {NEW_HEADING}' in contents,
              f"the setup lacks the new heading:\n{contents}")
        j.menu(app, "File", "Exit")
        app.wait_exit()


def check_over(window, below, what):
    """The window's centre lies in the middle half of the one below it."""
    x, y, width, height = window
    bx, by, bwidth, bheight = below
    cx, cy = x + width / 2, y + height / 2
    check(bx + bwidth / 4 <= cx <= bx + bwidth * 3 / 4 and by + bheight / 4 <= cy <= by + bheight * 3 / 4,
          f"{what} came up at {window}, not over {below}")


def output_text(j, app):
    """What the Output pane shows."""
    return " ".join(filter(None, (text_of(n) for n in j.find_all(app.main_window(), "text"))))


run_journey(main)

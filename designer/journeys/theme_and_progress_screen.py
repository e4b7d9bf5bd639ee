"""Deleting a theme and replacing the while-installing screen do what the user answered: Cancel on "Deleting
the selected theme" keeps the theme's files, OK removes them; Cancel on the replace warning keeps the
progress screen (the saved project still has it), OK puts the gallery's screen in its place."""

import os
import re

from journey import Journey, check, make_sample, read_text, run_journey
from screen_steps import open_attributes, open_screens, press_ok, save_screens, text_field

THEME = "Journey Theme"
DELETE_QUESTION = re.compile(r"^Deleting the selected theme will be permanent and cannot be undone\.")
REPLACE_WARNING = re.compile(r"^Warning: Selecting a different screen from the gallery will overwrite your current screen")
OWN_HEADING = "Copying the journey's files"
SAVED = re.compile(r"^Sample\.ty8 - ")


def theme_folder(j):
    return os.path.join(j.home, ".config", "Tessaly", "Themes", THEME)


def theme_files(j):
    folder = theme_folder(j)
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def remove_theme(j, app, sheet, answer):
    j.press(sheet, "Remove")
    j.answer(app, DELETE_QUESTION, answer)


def progress_section(path):
    text = read_text(path)
    return text[text.index("<DuringInstScreenData>"):text.index("</DuringInstScreenData>")]


def replace_progress_screen(j, app, sheet, answer):
    j.press(sheet, "Gallery...")
    gallery = j.window(app, "Screen Gallery")
    j.press(gallery, "OK")
    j.answer(app, REPLACE_WARNING, answer)
    j.gone(app, "Screen Gallery")


def main():
    with Journey("theme_and_progress_screen") as j:
        project = make_sample(j.tmp + "/sample")
        app = j.start_designer(project)
        j.window(app, SAVED)

        # A theme of the user's own, made from the default one, then deleted.
        sheet = open_screens(j, app, "Theme")
        j.press(sheet, "Save As...")
        dialog = j.window(app, "New Theme")
        j.fill(j.find(dialog, "text"), THEME)
        j.press(dialog, "OK")
        j.gone(app, "New Theme")
        j.wait(lambda: theme_files(j), f"Save As wrote no theme folder {theme_folder(j)}")
        made = theme_files(j)
        j.screenshot("theme_made")
        remove_theme(j, app, sheet, "Cancel")
        check(theme_files(j) == made, f"Cancel on the delete question removed the theme's files: {theme_files(j)}")
        remove_theme(j, app, sheet, "OK")
        j.wait(lambda: not os.path.exists(theme_folder(j)), "OK on the delete question kept the theme's folder")
        j.screenshot("theme_deleted")

        # The progress screen given a heading of its own, so that a replaced screen shows in the project.
        j.click(j.find(sheet, "page tab", "While Installing"))
        props = open_attributes(j, app, sheet)
        j.fill(text_field(j, props, "Installing"), OWN_HEADING)
        press_ok(j, app, props, "Screen Properties")
        save_screens(j, app, sheet)
        own = progress_section(project)
        check(OWN_HEADING in own, "the progress screen's own heading was not saved")

        sheet = open_screens(j, app, "While Installing")
        replace_progress_screen(j, app, sheet, "Cancel")
        j.screenshot("replace_cancelled")
        save_screens(j, app, sheet)
        check(progress_section(project) == own, "Cancel on the replace warning changed the progress screen")

        sheet = open_screens(j, app, "While Installing")
        replace_progress_screen(j, app, sheet, "OK")
        save_screens(j, app, sheet)
        replaced = progress_section(project)
        check(OWN_HEADING not in replaced and "<Type>130</Type>" in replaced,
              "OK on the replace warning did not put the gallery's progress screen in place")
        j.menu(app, "File", "Exit")
        app.wait_exit()


run_journey(main)

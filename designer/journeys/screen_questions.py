"""The screens' questions guard what they say, answered in the real program: a gallery screen of the same
name is overwritten only after Yes (No keeps the dialog open and the file as it was); a Screen ID that
another screen of the stage has is refused and an empty one is accepted; texts exported from another kind
of screen are imported only after Yes on "Wrong Screen Type"."""

import os
import re

from journey import Journey, check, make_sample, read_text, run_journey
from screen_steps import advanced, open_attributes, open_screens, press_ok, save_screens, text_field

SAVED = re.compile(r"^Sample\.ty8 - ")
OVERWRITE = re.compile(r"^A screen by that name already exists in the Gallery\.  Do you want to overwrite")
DUPLICATE = "That Screen ID has already been used during this screen stage."
WRONG_TYPE = re.compile(r"^The strings that you are importing were originally exported from a different screen type")
TRANSLATED = "Translated by the journey"


def gallery_file(j):
    return os.path.join(j.home, ".config", "Tessaly", "Screens", "Welcome", "Welcome.dat")


def add_to_gallery(j, app, sheet, description=None):
    advanced(j, app, sheet, "Add to Gallery...")
    dialog = j.window(app, "Add to Gallery")
    if description:
        j.fill(text_field(j, dialog, "Welcome screen."), description)
    j.press(dialog, "OK")
    return dialog


def overwrite_gallery_screen(j, app, sheet):
    add_to_gallery(j, app, sheet)
    j.gone(app, "Add to Gallery")
    check("<Description>Welcome screen.</Description>" in read_text(gallery_file(j)), "no gallery screen was written")
    dialog = add_to_gallery(j, app, sheet, "The second one")
    j.answer(app, OVERWRITE, "No")
    j.window(app, "Add to Gallery")
    check("<Description>Welcome screen.</Description>" in read_text(gallery_file(j)),
          "No on the overwrite question changed the gallery screen")
    j.press(dialog, "OK")
    j.answer(app, OVERWRITE, "Yes")
    j.gone(app, "Add to Gallery")
    check("<Description>The second one</Description>" in read_text(gallery_file(j)),
          "Yes on the overwrite question kept the old gallery screen")


def export_welcome_texts(j, app, sheet, path):
    advanced(j, app, sheet, "Export Language", "English")
    dialog = j.file_dialog(app)
    j.key("ctrl+a")
    j.type(path)
    j.press(dialog, re.compile(r"^_?Save$"))
    j.answer(app, "Messages exported successfully.", "OK")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"<IDS_WINDOW_TITLE>[^<]*</IDS_WINDOW_TITLE>", f"<IDS_WINDOW_TITLE>{TRANSLATED}</IDS_WINDOW_TITLE>",
                  text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def import_into_progress_screen(j, app, sheet, path, answer):
    advanced(j, app, sheet, "Import Language...")
    j.choose_file(app, path)
    j.answer(app, WRONG_TYPE, answer)
    if answer == "Yes":
        j.answer(app, "Messages imported successfully.", "OK")


def progress_section(path):
    text = read_text(path)
    return text[text.index("<DuringInstScreenData>"):text.index("</DuringInstScreenData>")]


def main():
    with Journey("screen_questions") as j:
        project = make_sample(j.tmp + "/sample")
        texts = os.path.join(j.tmp, "welcome_texts.xml")
        app = j.start_designer(project)
        j.window(app, SAVED)

        # The first row, Welcome, is selected when the sheet opens.
        sheet = open_screens(j, app, "Before Installing")
        overwrite_gallery_screen(j, app, sheet)
        export_welcome_texts(j, app, sheet, texts)

        j.click(j.find(sheet, "page tab", "While Installing"))
        import_into_progress_screen(j, app, sheet, texts, "No")
        save_screens(j, app, sheet)
        check(TRANSLATED not in progress_section(project), "No on \"Wrong Screen Type\" imported the texts")
        sheet = open_screens(j, app, "While Installing")
        import_into_progress_screen(j, app, sheet, texts, "Yes")
        save_screens(j, app, sheet)
        check(TRANSLATED in progress_section(project), "Yes on \"Wrong Screen Type\" did not import the texts")

        # A Screen ID of another screen of the stage is refused; an empty one is accepted.
        sheet = open_screens(j, app, "Before Installing")
        props = open_attributes(j, app, sheet)
        screen_id = text_field(j, props, "Welcome")
        j.fill(screen_id, "License Agreement")
        j.press(props, "OK")
        j.answer(app, DUPLICATE, "OK")
        j.window(app, "Screen Properties")
        j.fill(screen_id, "")
        press_ok(j, app, props, "Screen Properties")
        save_screens(j, app, sheet)
        before = read_text(project)
        before = before[before.index("<BeforeInstallingScreens>"):]
        first = re.search(r"<Screen>\s*<Type>\d+</Type>\s*<Name>([^<]*)</Name>|<Screen>\s*<Type>\d+</Type>\s*<Name/>",
                          before)
        check(first is not None and not first.group(1), "the empty Screen ID was not kept")
        check(before.count("<Name>License Agreement</Name>") == 1, "the duplicate Screen ID was kept")
        j.menu(app, "File", "Exit")
        app.wait_exit()


run_journey(main)

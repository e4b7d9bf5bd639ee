"""The Publish Wizard (Build with "BuildWithWizard" on): walked through with nothing changed, or with a
segment size chosen and chosen back, and cancelled on its last page, the title shows no "*"; with a new
output folder and cancelled on its last page, the setup is built there, the title shows "*" and Save
writes the new folder into the project; changed again and cancelled, No on the save question leaves the
saved file byte for byte."""

import os
import re
import time

from journey import Journey, check, inspect_setup, make_sample, read_text, run_journey

CHANGED = re.compile(r"^Sample\.ty8\* - ")
SAVED = re.compile(r"^Sample\.ty8 - ")
NEXT = re.compile(r"^N(&)?ext( >)?$")
SETUP = "SampleSetup.exe"
PREFERENCES = ('<?xml version="1.0" encoding="iso-8859-1"?>\r\n<TSYPreferences>\r\n<Build>\r\n'
               '<BuildWithWizard>1</BuildWithWizard>\r\n</Build>\r\n</TSYPreferences>\r\n')


def build_with_wizard_preference(home):
    folder = os.path.join(home, ".config", "Tessaly")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Preferences.xml"), "w", newline="") as out:
        out.write(PREFERENCES)


def field_below(j, root, label):
    """The text field that stands under the label, as the eye finds it."""
    mark = j.find(root, "label", label).queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
    fields = []
    for field in j.find_all(root, "text"):
        place = field.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
        if place.y >= mark.y + mark.height // 2 and place.width > 0:
            fields.append((place.y, field))
    check(fields, f"no field under {label!r}")
    return min(fields, key=lambda pair: pair[0])[1]


def start_wizard(j, app):
    j.key("F7")
    return j.window(app, "Publish Wizard")


def to_output_location(j, wizard):
    j.press(wizard, NEXT)
    j.find(wizard, "label", "Where should the setup be written?")


def build_and_cancel(j, app, wizard):
    """Next on the output location page builds; the last page is left with Cancel."""
    j.press(wizard, NEXT)
    j.find(wizard, "push button", "Finish", timeout=120)
    j.find(wizard, "text", pred=lambda n: "Build completed successfully" in n.queryText().getText(0, -1))
    j.screenshot("finished")
    j.press(wizard, "Cancel")
    j.gone(app, "Publish Wizard")


def title_stays_unmarked(j, app):
    """The title is redrawn when the program is idle: it shows no "*" once that has happened."""
    j.window(app, SAVED)
    time.sleep(1)
    check(not any(CHANGED.match(t) for t in app.window_titles()), "the title shows a change that was not made")


def main():
    j = Journey("publish_wizard")
    build_with_wizard_preference(j.home)
    with j:
        project = make_sample(j.tmp + "/sample")
        out = os.path.join(j.tmp, "sample", "out")
        app = j.start_designer(project)
        j.window(app, SAVED)

        # Nothing changed: built, and no "*".
        wizard = start_wizard(j, app)
        j.screenshot("media_type")
        to_output_location(j, wizard)
        j.screenshot("output_location")
        build_and_cancel(j, app, wizard)
        inspect_setup(os.path.join(out, SETUP))
        title_stays_unmarked(j, app)

        # A segment size chosen, then the single file again through Back: nothing changed, no "*".
        wizard = start_wizard(j, app)
        j.click(j.find(wizard, "radio button", "CD-ROM (650 MB)"))
        to_output_location(j, wizard)
        j.press(wizard, "< Back")
        j.click(j.find(wizard, "radio button", "Web, email, LAN or local disk (one file)"))
        to_output_location(j, wizard)
        j.press(wizard, NEXT)
        j.answer(app, re.compile(r"already exists\.  Do you want to overwrite it\?$"), "Yes")
        j.find(wizard, "push button", "Finish", timeout=120)
        j.press(wizard, "Cancel")
        j.gone(app, "Publish Wizard")
        title_stays_unmarked(j, app)

        # A new output folder: the setup is written there, the change is kept and marked, and saved.
        web = os.path.join(j.tmp, "web")
        wizard = start_wizard(j, app)
        to_output_location(j, wizard)
        j.fill(field_below(j, wizard, "Output folder:"), web)
        build_and_cancel(j, app, wizard)
        inspect_setup(os.path.join(web, SETUP))
        j.window(app, CHANGED)
        j.key("ctrl+s")
        j.window(app, SAVED)
        saved = open(project, "rb").read()
        check(f"<OutputFolder>{web}</OutputFolder>" in read_text(project), "Save did not write the new output folder")

        # Changed again, cancelled, and not saved: the file stays as it was saved.
        wizard = start_wizard(j, app)
        to_output_location(j, wizard)
        j.fill(field_below(j, wizard, "Output folder:"), os.path.join(j.tmp, "cd"))
        build_and_cancel(j, app, wizard)
        j.window(app, CHANGED)
        j.menu(app, "File", "Exit")
        j.answer(app, "Save changes to Sample.ty8?", "No")
        app.wait_exit()
        check(open(project, "rb").read() == saved, "No on the save question changed the file")


run_journey(main)

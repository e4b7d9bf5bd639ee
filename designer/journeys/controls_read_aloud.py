"""Project Settings and the Publish Wizard as a screen reader reads them, with the sample open: on every
page each button, text, combo box, check box, radio button and spin button reads with a name of its own (a
combo box read only by the item it shows has none), and a text reads as the label before it, linked to it;
the controls found by those names do what they say: the log file's name and mode typed and chosen on the
Log File page are saved in the project, and the output folder typed in the Publish Wizard is where the
setup is written."""

import os
import re

from journey import Journey, check, inspect_setup, make_sample, read_text, run_journey

SAVED = re.compile(r"^Sample\.ty8 - ")
CHANGED = re.compile(r"^Sample\.ty8\* - ")
NEXT = re.compile(r"^N(&)?ext( >)?$")
CONTROLS = {"push button", "toggle button", "check box", "radio button", "text", "combo box", "spin button"}
PREFERENCES = ('<?xml version="1.0" encoding="iso-8859-1"?>\r\n<TSYPreferences>\r\n<Build>\r\n'
               '<BuildWithWizard>1</BuildWithWizard>\r\n</Build>\r\n</TSYPreferences>\r\n')
LOG_NAME = r"%TempFolder%\Read Aloud.txt"


def build_with_wizard_preference(home):
    folder = os.path.join(home, ".config", "Tessaly")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Preferences.xml"), "w", newline="") as out:
        out.write(PREFERENCES)


def read_by_item(combo):
    """A combo box without a name of its own reads as the item it shows."""
    try:
        item = combo.querySelection().getSelectedChild(0)
        return item is not None and item.name == combo.name
    except Exception:
        return False


def unnamed_controls(j, page):
    """The controls on the page a screen reader reads by their kind alone."""
    return [f"{control.getRoleName()} {control.name!r}" for control in j.find_all(page, pred=lambda node:
            node.getRoleName() in CONTROLS and (not node.name or
                                                node.getRoleName() == "combo box" and read_by_item(node)))]


def labelled_by(j, node):
    """The names of the labels the node says name it."""
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == j.pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def check_page_read_aloud(j, page, where):
    unnamed = unnamed_controls(j, page)
    check(not unnamed, f"{where}: controls without a name: {unnamed}")
    check(j.find_all(page, pred=lambda node: node.getRoleName() in CONTROLS), f"{where}: no control was read")


def read_every_page(j, sheet):
    """Each tab in turn, as the keyboard brings it up; returns the tabs' names in their order."""
    tabs = j.find_all(sheet, "page tab", showing=False)
    check(len(tabs) >= 2, f"the sheet shows {len(tabs)} tabs")
    j.click(tabs[0])
    selected = j.pyatspi.STATE_SELECTED
    for n, tab in enumerate(tabs):
        if n:
            j.key("Right")
        j.wait(lambda: tab.getState().contains(selected), f"the tab {tab.name!r} comes up with the arrow key")
        j.screenshot("page_" + re.sub(r"\W+", "_", tab.name).lower())
        check_page_read_aloud(j, tab, f"Project Settings, page {tab.name!r}")
    return [tab.name for tab in tabs]


def tab(j, sheet, name):
    """Brings the tab up with the arrow keys from the tab that is up, the tab strip having the keys."""
    tabs = j.find_all(sheet, "page tab", showing=False)
    names = [t.name for t in tabs]
    check(name in names, f"no tab {name!r} among {names}")
    selected = j.pyatspi.STATE_SELECTED
    up = next(n for n, t in enumerate(tabs) if t.getState().contains(selected))
    wanted = names.index(name)
    for _ in range(abs(wanted - up)):
        j.key("Right" if wanted > up else "Left")
    j.wait(lambda: tabs[wanted].getState().contains(selected), f"the tab {name!r} stays hidden")
    return tabs[wanted]


def project_settings(j, app, project):
    j.menu(app, "Project", "Project Settings...")
    sheet = j.window(app, "Project Settings")
    pages = read_every_page(j, sheet)
    check({"Session Variables", "Log File", "Design Options"} <= set(pages), f"the pages read: {pages}")

    # The log file's controls, found by the names a screen reader reads.
    page = tab(j, sheet, "Log File")
    name = j.find(page, "text", "Log file name")
    check(labelled_by(j, name) == ["Log file name:"], f"the log file's name is labelled by {labelled_by(j, name)}")
    j.fill(name, LOG_NAME)
    j.click(j.find(page, "radio button", "Overwrite"))
    j.screenshot("log_file_changed")
    j.press(sheet, "OK")
    j.gone(app, "Project Settings")
    j.window(app, CHANGED)
    j.key("ctrl+s")
    j.window(app, SAVED)
    log = re.search(r"<LogFile>(.*?)</LogFile>", read_text(project), re.S).group(1)
    check(f"<Filename>{LOG_NAME}</Filename>" in log and "<WriteMode>1</WriteMode>" in log,
          f"the saved log file settings: {log}")


def publish_wizard(j, app, folder):
    j.key("F7")
    wizard = j.window(app, "Publish Wizard")
    j.find(wizard, "radio button", "Web, email, LAN or local disk (one file)")
    j.screenshot("media_type")
    check_page_read_aloud(j, wizard, "Publish Wizard, media type")
    j.press(wizard, NEXT)
    output = j.find(wizard, "text", "Output folder")
    j.find(wizard, "text", "Setup file name")
    j.find(wizard, "push button", "Browse for file")
    check_page_read_aloud(j, wizard, "Publish Wizard, output location")
    check(labelled_by(j, output) == ["Output folder:"], f"the output folder is labelled by {labelled_by(j, output)}")
    j.fill(output, folder)
    j.screenshot("output_location")
    j.press(wizard, NEXT)
    j.find(wizard, "push button", "Finish", timeout=120)
    j.screenshot("finished")
    check_page_read_aloud(j, wizard, "Publish Wizard, finished")
    j.press(wizard, "Cancel")
    j.gone(app, "Publish Wizard")
    inspect_setup(os.path.join(folder, "SampleSetup.exe"))


def main():
    j = Journey("controls_read_aloud")
    build_with_wizard_preference(j.home)
    with j:
        project = make_sample(j.tmp + "/sample")
        app = j.start_designer(project)
        j.window(app, SAVED)
        project_settings(j, app, project)
        publish_wizard(j, app, os.path.join(j.tmp, "read_aloud"))
        j.menu(app, "File", "Exit")
        j.answer(app, "Save changes to Sample.ty8?", "No")
        app.wait_exit()


run_journey(main)

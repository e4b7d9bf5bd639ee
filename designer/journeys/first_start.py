"""A first start with an empty home folder: the start-up choice comes up over the main window, the Project
Wizard runs through every page to Finish, the files of the chosen folder become the archive files, Save As
writes the project, and Build makes a setup that setup-inspect finds sound."""

import os
import re

from journey import Journey, check, inspect_setup, read_text, run_journey


def make_product(folder):
    """The product a new user has: a few files, one of them in a sub-folder."""
    files = {"ReadMe.txt": "Read me first.\n", "product.dat": "data " * 200, os.path.join("lib", "helper.dll"): "MZ"}
    for name, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)
    return sorted(os.path.basename(name) for name in files)


def run_wizard(j, app, product_folder):
    wizard = j.window(app, "Project Wizard")
    j.screenshot("wizard_product")
    fields = j.find_all(wizard, "text")
    for field, text in zip(fields, ["Example Works", "https://example.com", "Example Tool", "2.1.0.0"]):
        j.fill(field, text)
    j.press(wizard, "Next >")
    j.find(wizard, "label", "Source folder:")
    j.fill(j.find(wizard, "text"), product_folder)
    subfolders = j.find(wizard, "check box", "Include files in sub-folders")
    if not subfolders.getState().contains(j.pyatspi.STATE_CHECKED):
        j.click(subfolders)
    j.screenshot("wizard_source")
    # Every page in turn, as a user reads them, until the last one offers Finish.
    pages = 2
    while not j.exists(wizard, "push button", "Finish"):
        j.press(wizard, "Next >")
        pages += 1
        j.screenshot(f"wizard_page_{pages}")
        check(pages < 12, "the wizard never offered Finish")
    j.press(wizard, "Finish")
    j.gone(app, "Project Wizard")
    return pages


def main():
    with Journey("first_start") as j:
        product = os.path.join(j.tmp, "Example Tool")
        names = make_product(product)
        app = j.start_designer()

        welcome = j.window(app, "Welcome")
        j.wait(lambda: welcome.getState().contains(j.pyatspi.STATE_ACTIVE),
               "the start-up choice is not the active window: it opened behind the main window")
        j.screenshot("welcome")
        check(j.find(welcome, "radio button", "Create a new project").getState().contains(j.pyatspi.STATE_CHECKED),
              "a first start does not propose a new project")
        j.press(welcome, "OK")

        pages = run_wizard(j, app, product)
        check(pages >= 5, f"the wizard showed only {pages} pages")

        main_window = app.main_window()
        archive = j.find(main_window, "table", None, pred=lambda n: n.childCount > 0)
        for name in names:
            j.cell(archive, name)
        j.screenshot("files_listed")

        project = os.path.join(j.tmp, "Example Tool.ty8")
        j.menu(app, "File", "Save As...")
        j.save_file(app, project)
        j.window(app, re.compile(r"^Example Tool\.ty8 - "))
        text = read_text(project)
        for name in names:
            check(f"<FileName>{name}</FileName>" in text, f"the saved project lacks {name}")
        check("Example Works" in text and "Example Tool" in text, "the wizard's product texts were not saved")

        j.menu(app, "Build", "Build")
        j.answer(app, "Are you sure you want to start the build process?", "Yes")
        output = j.find(main_window, "text", None, pred=lambda n: "Build completed" in _text(n), timeout=120)
        report = inspect_setup(_setup_path(_text(output)))
        for name in names:
            check(name in report, f"the setup lacks {name}")


def _text(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return ""


def _setup_path(log):
    """The setup the build's summary names: its output folder and the first file it created."""
    folder = re.search(r"^Output folder: (.+)$", log, re.M)
    setup = re.search(r"^> (\S.*\.exe) - ", log, re.M)
    check(folder is not None and setup is not None, f"the build's summary names no setup:\n{log}")
    return os.path.join(folder.group(1).strip(), setup.group(1).strip())


run_journey(main)

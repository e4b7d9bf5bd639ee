"""The question "Save changes to Sample.ty8?" on New, Open, Exit and the window's close box: Cancel keeps
the project open and changed, No discards the changes (the file stays as it was), Yes saves and goes on."""

import re

from journey import Journey, check, make_sample, read_text, run_journey

QUESTION = "Save changes to Sample.ty8?"
CHANGED = re.compile(r"^Sample\.ty8\* - ")
SAVED = re.compile(r"^Sample\.ty8 - ")


def change_project(j, app):
    """Turns the setup's log file on or off in Project Settings: one change the user can see in the file."""
    j.menu(app, "Project", "Project Settings...")
    sheet = j.window(app, "Project Settings")
    j.click(j.find(sheet, "page tab", "Log File"))
    j.click(j.find(sheet, "check box", "Write a log file"))
    j.press(sheet, "OK")
    j.gone(app, "Project Settings")
    j.window(app, CHANGED)


def log_file_created(path):
    return re.search(r"<LogFile>\s*<Create>(\d)</Create>", read_text(path)).group(1) == "1"


def main():
    with Journey("save_changes") as j:
        project = make_sample(j.tmp + "/sample")
        original = open(project, "rb").read()
        app = j.start_designer(project)
        j.window(app, SAVED)

        # New: Cancel keeps the changed project; No discards it and leaves the file as it was.
        change_project(j, app)
        j.menu(app, "File", "New")
        j.answer(app, QUESTION, "Cancel")
        j.window(app, CHANGED)
        check(open(project, "rb").read() == original, "Cancel on New changed the file")
        j.menu(app, "File", "New")
        j.answer(app, QUESTION, "No")
        j.wait(lambda: not any(CHANGED.match(t) or SAVED.match(t) for t in app.window_titles()),
               "No on New kept the project open")
        check(open(project, "rb").read() == original, "No on New changed the file")
        j.press(j.window(app, "Project Wizard"), "Cancel")
        j.gone(app, "Project Wizard")

        # Open: the project chosen, Yes saves the changes and the project opens again from the file.
        j.menu(app, "File", "Open...")
        j.choose_file(app, project)
        j.window(app, SAVED)
        change_project(j, app)
        j.menu(app, "File", "Open...")
        j.choose_file(app, project)
        j.answer(app, QUESTION, "Yes")
        j.window(app, SAVED)
        check(not log_file_created(project), "Yes on Open did not save the change")
        saved = open(project, "rb").read()

        # Exit: Cancel keeps the program running with its changes; No ends it without saving.
        change_project(j, app)
        j.menu(app, "File", "Exit")
        j.answer(app, QUESTION, "Cancel")
        j.window(app, CHANGED)
        check(app.running(), "Cancel on Exit ended the program")
        j.menu(app, "File", "Exit")
        j.answer(app, QUESTION, "No")
        app.wait_exit()
        check(open(project, "rb").read() == saved, "No on Exit changed the file")

        # The close box: Cancel keeps the window; Yes saves and closes.
        app = j.start_designer(project)
        j.window(app, SAVED)
        change_project(j, app)
        j.key("alt+F4")
        j.answer(app, QUESTION, "Cancel")
        j.window(app, CHANGED)
        j.key("alt+F4")
        j.answer(app, QUESTION, "Yes")
        app.wait_exit()
        check(log_file_created(project), "Yes on the close box did not save the change")


run_journey(main)

"""Bad input on File > Open: a truncated project file, files that are not projects and a read-only project.
Each gets its message over the project that was open, which stays as it was (its title, its file list
behind the box and after, its contents as a save writes them, its file). The read-only one asks first: No
keeps the open project; Yes opens it, and a Save writes it, the program making the file writable again."""

import os
import re
import shutil
import stat

from journey import Journey, check, make_sample, read_text, run_journey

SAVED = re.compile(r"^Sample\.ty8 - ")
READ_ONLY_OPEN = re.compile(r"^ReadOnly\.ty8 - ")
READ_ONLY_CHANGED = re.compile(r"^ReadOnly\.ty8\* - ")
READ_ONLY_QUESTION = ('The file "{}" is read-only.\nYou will not be able to save changes made to this file.  '
                      'Are you sure that you want to open this file?')
COMMENT = "-- opened read-only, saved all the same"
SAMPLE_FILES = ["ReadMe.txt", "License.txt", "tool.dat", "settings.ini", "guide.html"]


def bad_files(sample):
    """The files a user may pick by mistake: (name, bytes, the message the open gives)."""
    return [
        ("Truncated.ty8", sample[: len(sample) // 2], "Invalid XML file."),
        ("Notes.ty8", b"Remember to sign the setup before it ships.\r\n", "Invalid XML file."),
        ("Templates.ty8", b'<?xml version="1.0" encoding="iso-8859-1"?>\r\n<ActionTemplates>\r\n'
                          b"</ActionTemplates>\r\n", "Failed to find main document element."),
        ("Foreign.ty8", sample.replace(b"{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}",
                                       b"{00000000-0000-0000-0000-000000000000}"),
         "Not a Tessaly 8.0 project file."),
    ]


def expect_sample_files(j, app, when):
    """The archive list shows the sample's files, read as a screen reader reads its rows."""
    files = lambda: [row[0] for row in j.rows(j.find(j.file_list(app.main_window(), 0), "table"))]
    j.wait(lambda: files() == SAMPLE_FILES, f"{when} the archive list reads {files()}")


def open_file(j, app, path):
    j.menu(app, "File", "Open...")
    j.choose_file(app, path)


def save(j, app, title):
    j.key("ctrl+s")
    j.window(app, title)


def script_editor(j, sheet):
    return j.find(sheet, "text", None, pred=lambda n: n.getState().contains(j.pyatspi.STATE_MULTI_LINE))


def add_comment(j, app):
    """Writes a comment line at the end of the On Startup script: one change the saved file shows."""
    j.menu(app, "Project", "Project Actions...")
    sheet = j.window(app, "Project Actions")
    editor = script_editor(j, sheet)
    j.click(editor)
    j.key("ctrl+End")
    j.type(COMMENT)
    j.wait(lambda: COMMENT in editor.queryText().getText(0, -1), "the editor did not take the typed comment")
    j.press(sheet, "OK")
    j.gone(app, "Project Actions")


def main():
    with Journey("bad_input") as j:
        project = make_sample(j.tmp + "/sample")
        app = j.start_designer(project)
        j.window(app, SAVED)
        save(j, app, SAVED)  # the project as this program writes it
        as_saved = open(project, "rb").read()

        expect_sample_files(j, app, "the sample")
        for name, content, message in bad_files(as_saved):
            path = os.path.join(j.tmp, name)
            with open(path, "wb") as out:
                out.write(content)
            open_file(j, app, path)
            j.box(app, message)
            expect_sample_files(j, app, f"{name}: behind the box")
            said = j.answer(app, message, "OK")
            check(said == message, f"{name}: the box says {said!r}")
            j.window(app, SAVED)
            check(open(project, "rb").read() == as_saved, f"{name}: the open project's file changed")
            check(open(path, "rb").read() == content, f"{name}: the bad file changed")
        save(j, app, SAVED)
        check(open(project, "rb").read() == as_saved, "after the failed opens a save writes another project")

        folder = os.path.join(j.tmp, "readonly")
        os.makedirs(folder)
        read_only = os.path.join(folder, "ReadOnly.ty8")
        shutil.copyfile(project, read_only)
        os.chmod(read_only, 0o444)
        question = READ_ONLY_QUESTION.format(read_only)

        open_file(j, app, read_only)
        said = j.answer(app, re.compile(r"is read-only\."), "No")
        check(said == question, f"the read-only question says {said!r}")
        j.window(app, SAVED)
        check(open(project, "rb").read() == as_saved, "No on the read-only question changed the open project's file")

        open_file(j, app, read_only)
        j.answer(app, re.compile(r"is read-only\."), "Yes")
        j.window(app, READ_ONLY_OPEN)
        check(not os.stat(read_only).st_mode & stat.S_IWUSR, "opening the read-only project made it writable")
        add_comment(j, app)
        j.window(app, READ_ONLY_CHANGED)
        save(j, app, READ_ONLY_OPEN)
        check(COMMENT in read_text(read_only), "Save did not write the read-only project")
        check(os.stat(read_only).st_mode & stat.S_IWUSR, "the saved project is still read-only")
        check(open(project, "rb").read() == as_saved, "the project opened before changed")


run_journey(main)

"""Build with "BuildConfirm" on (the default): No on the confirmation builds nothing; Yes (F7) builds a sound
setup; the overwrite question for that setup: No keeps it as it was, Yes replaces it; Stop Build during a
long compression, Yes: the build stops with "Build cancelled by user" in the Output pane and the setup
before it stays byte for byte."""

import os
import re
import time

from journey import Journey, check, inspect_setup, make_sample, run_journey

SAVED = re.compile(r"^Sample\.ty8 - ")
CONFIRM = "Are you sure you want to start the build process?"
OVERWRITE = re.compile(r"already exists\.  Do you want to overwrite it\?$")
ABORT = "Are you sure that you want to abort the build?"
DONE = "Build completed successfully - "
FAILED = "Build failed - "
# Incompressible, so that the compressor works on it long enough for Stop Build to come in the middle.
LARGE_FILE_BYTES = 24 * 1024 * 1024


_panes = {}


def output_pane(j, app):
    """The Output pane's text field: the one text of the main window that fills a scroll pane. It is looked
    for once: while a build runs the program answers the accessibility bus only between its steps, so a walk
    through the window's lists and rows then takes as long as the build."""
    if app not in _panes:
        _panes[app] = j.find(app.main_window(), "text", None,
                             pred=lambda n: n.parent is not None and n.parent.getRoleName() == "scroll pane")
    return _panes[app]


def output_text(j, app):
    return output_pane(j, app).queryText().getText(0, -1)


def wait_for_output(j, app, text, timeout=120):
    return j.wait(lambda: text in output_text(j, app), f"the Output pane never said {text!r}", timeout)


def build_menu(j, app, command):
    """A command of the Build menu. The menu shares its name with its first command, so the command is
    looked for among the menu's items only."""
    menu = j.find(j.find(app.main_window(), "menu bar"), "menu", "Build")
    j.click(menu)
    item = j.find(menu, "menu item", command)
    j.wait(lambda: item.getState().contains(j.pyatspi.STATE_ENABLED), f"{command!r} is disabled")
    # While a build keeps the program busy the menu takes longer to settle at its place.
    time.sleep(0.3)
    j.click(item)
    j.wait(lambda: not item.getState().contains(j.pyatspi.STATE_SHOWING), f"the menu stayed open on {command!r}")


def stamp(path):
    status = os.stat(path)
    return status.st_mtime_ns, status.st_ino, open(path, "rb").read()


def start_build(j, app, use_key):
    if use_key:
        j.key("F7")
    else:
        build_menu(j, app, "Build")
    j.answer(app, CONFIRM, "Yes")


def main():
    with Journey("build_questions") as j:
        project = make_sample(j.tmp + "/sample")
        setup = os.path.join(j.tmp, "sample", "out", "SampleSetup.exe")
        app = j.start_designer(project)
        j.window(app, SAVED)

        # No on the confirmation: nothing starts.
        build_menu(j, app, "Build")
        j.answer(app, CONFIRM, "No")
        time.sleep(2)
        check(not os.path.exists(setup), "No on the confirmation built a setup")
        check("Starting build..." not in output_text(j, app), "No on the confirmation started a build")

        # F7, Yes: a sound setup.
        start_build(j, app, use_key=True)
        wait_for_output(j, app, DONE)
        j.screenshot("built")
        inspect_setup(setup)
        first = stamp(setup)

        # The overwrite question, No: the setup stays and no build starts.
        start_build(j, app, use_key=False)
        j.answer(app, OVERWRITE, "No")
        time.sleep(2)
        check(stamp(setup) == first, "No on the overwrite question touched the setup")
        check(output_text(j, app).count("Starting build...") == 1, "No on the overwrite question started a build")

        # The overwrite question, Yes: the build replaces the setup with a sound one.
        start_build(j, app, use_key=True)
        j.answer(app, OVERWRITE, "Yes")
        j.wait(lambda: os.stat(setup).st_mtime_ns != first[0] or os.stat(setup).st_ino != first[1],
               "Yes on the overwrite question left the old setup", 120)
        wait_for_output(j, app, DONE)
        inspect_setup(setup)

        # Stop Build, Yes, while a large file is compressed: the build stops and the setup stays.
        with open(os.path.join(j.tmp, "sample", "files", "bin", "tool.dat"), "wb") as large:
            large.write(os.urandom(LARGE_FILE_BYTES))
        before = stamp(setup)
        start_build(j, app, use_key=False)
        j.answer(app, OVERWRITE, "Yes")
        wait_for_output(j, app, "> Compressing: " + os.path.join(j.tmp, "sample", "files", "bin", "tool.dat"))
        build_menu(j, app, "Stop Build")
        j.answer(app, ABORT, "Yes")
        wait_for_output(j, app, FAILED)
        j.screenshot("stopped")
        text = output_text(j, app)
        check("Build cancelled by user" in text, "the Output pane does not say the build was cancelled")
        check(DONE not in text, "the build ran on to its end")
        check(stamp(setup) == before, "the stopped build changed the setup before it")
        inspect_setup(setup)


run_journey(main)

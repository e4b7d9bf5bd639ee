"""The Welcome heading typed by an author whose desktop runs in another locale, as the code-page journeys
walk it: a character the code page cannot hold is named and the sheet stays open until it is changed; the
heading (and a body text of two lines) is saved, read back by the program started again, and built; the
setup reader, run in the same locale, shows the texts decoded from the locale's code page."""

import os
import re
import time

from journey import Journey, check, fail, inspect_setup, make_sample

SAVED = re.compile(r"^Sample\.ty8 - ")
CHANGED = re.compile(r"^Sample\.ty8\* - ")


def open_welcome(j, app):
    """The Welcome screen's Screen Properties, as the author opens them: Screens, its first screen, Edit."""
    j.menu(app, "Project", "Screens...")
    screens = j.window(app, "Screens")
    tab = j.find(screens, "page tab", "Before Installing")
    j.wait(lambda: select_tab(j, tab), "the tab Before Installing is not shown")
    screen_list = j.find(tab, "scroll pane", None)
    extents = screen_list.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
    j.click(screen_list, at=(extents.x + 40, extents.y + 32))  # the first row below the header: Welcome
    j.press(tab, "Edit...")
    return screens, j.window(app, "Screen Properties")


def select_tab(j, tab):
    """Clicks the tab until it is the one shown (a sheet just put up may not take the first click)."""
    if not tab.getState().contains(j.pyatspi.STATE_SELECTED):
        j.click(tab)
    return tab.getState().contains(j.pyatspi.STATE_SELECTED)


def focus(j, field):
    """Clicks into the field until it has the focus (a window busy with typed input may miss a click)."""
    if not field.getState().contains(j.pyatspi.STATE_FOCUSED):
        j.click(field)
    return field.getState().contains(j.pyatspi.STATE_FOCUSED)


def type_slowly(j, text):
    """Types one character at a time: a character the keyboard map lacks is typed through a key mapped for
    it just then, and a window may read the key before it hears of the new mapping."""
    for character in text:
        if character == "\n":
            j.key("Return")
        else:
            j.type(character)
        time.sleep(0.15)


def enter(j, field, text, attempts=3):
    """Types the text into the field in place of what it holds, as often as it takes for the field to
    hold exactly that."""
    for _ in range(attempts):
        j.wait(lambda: focus(j, field), "the field does not take the focus")
        j.key("ctrl+a")
        type_slowly(j, text)
        if text_of(field) == text:
            return
    fail(f"the field holds {text_of(field)!r}, not {text!r}")


def field_after(j, root, role, name):
    """The field a label or check box stands before."""
    label = j.find(root, role, name)
    return label.parent.getChildAtIndex(label.getIndexInParent() + 1)


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def close_sheets(j, app, screens, props, button):
    j.press(props, button)
    j.gone(app, "Screen Properties")
    j.press(screens, button)
    j.gone(app, "Screens")


def build(j, app, setup):
    if os.path.exists(setup):
        os.remove(setup)
    j.key("F7")
    j.answer(app, "Are you sure you want to start the build process?", "Yes")
    j.wait(lambda: os.path.exists(setup), "the build made no setup", timeout=120)


def inspect_in(locale, setup):
    """setup-inspect's report as the locale's own console shows it."""
    os.environ["LC_ALL"] = locale
    os.environ.pop("TESSALY_CODE_PAGE", None)
    return inspect_setup(setup)


def flow(name, locale, code_page, heading, body=None, unheld=None):
    encoding = f"cp{code_page}"
    # The program runs in the locale; the harness's own tools keep theirs.
    desktop = {"LANG": locale, "LC_ALL": locale}
    with Journey(name) as j:
        project = make_sample(j.tmp + "/sample")
        setup = os.path.join(j.tmp, "sample", "out", "SampleSetup.exe")
        app = j.start_designer(project, env=desktop)
        j.window(app, SAVED)

        screens, props = open_welcome(j, app)
        heading_box = field_after(j, props, "check box", "Show heading:")
        if unheld:
            # A character the page lacks: said when OK commits the field, and the sheet stays open.
            typed, numbers = unheld
            enter(j, heading_box, heading + " " + typed)
            j.press(props, "OK")
            said = j.answer(app, re.compile("cannot hold"), "OK")
            check(f'"Show heading" holds characters that code page {code_page} cannot hold: {numbers}.' in said,
                  f"the box did not name the field and the characters: {said!r}")
            check("Screen Properties" in app.window_titles(), "the sheet closed on a text it cannot keep")
            check(text_of(heading_box) == heading + " " + typed, "the refused text was changed in its field")
        enter(j, heading_box, heading)
        if body:
            enter(j, j.find(j.find(props, "panel", "Body text"), "text", None), body[0] + "\n" + body[1])
        j.screenshot("typed")
        close_sheets(j, app, screens, props, "OK")
        j.window(app, CHANGED)
        j.key("ctrl+s")
        j.window(app, SAVED)
        saved = open(project, "rb").read()
        check(b"<IDS_CTRL_HEADINGTEXT_BODY>" + heading.encode(encoding) + b"</IDS_CTRL_HEADINGTEXT_BODY>" in saved,
              f"the project does not hold the heading in code page {code_page}")
        if body:
            check(body[0].encode(encoding) + b"\r\n" + body[1].encode(encoding) in saved,
                  "the project does not hold the body text with its line break")

        # Read back: the program started again on the saved project shows the heading as typed.
        j.menu(app, "File", "Exit")
        app.wait_exit()
        app = j.start_designer(project, env=desktop)
        j.window(app, SAVED)
        screens, props = open_welcome(j, app)
        shown = text_of(field_after(j, props, "check box", "Show heading:"))
        check(shown == heading, f"the reopened project shows the heading as {shown!r}")
        close_sheets(j, app, screens, props, "Cancel")

        build(j, app, setup)
        report = inspect_in(locale, setup)
        line = f'screen "Welcome" text (English) IDS_CTRL_HEADINGTEXT_BODY: {heading}\n'
        check(line in report, f"the setup reader does not show the heading:\n{report}")
        if body:
            line = f'screen "Welcome" text (English) IDS_CTRL_STATICTEXT_BODY: {body[0]}\\r\\n{body[1]}\n'
            check(line in report, f"the setup reader does not show the body text:\n{report}")



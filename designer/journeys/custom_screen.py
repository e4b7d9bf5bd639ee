"""The gallery's Custom screen: added before installing, opened in the custom-screen editor, an edit field
placed from the editor's menu and wired to a session variable in its properties, OK, saved and built;
the setup carries the screen with its placed field and the variable it fills."""

import os
import re

from journey import Journey, check, inspect_setup, make_sample, read_text, run_journey

CHANGED = re.compile(r"^Sample\.ty8\* - ")
SAVED = re.compile(r"^Sample\.ty8 - ")
VARIABLE = "%UserName%"


def field_after(j, window, label):
    """The text field that follows the label: the nearest one beside or below it."""
    lx, ly = j.centre(j.find(window, "label", label))

    def distance(node):
        x, y = j.centre(node)
        return (abs(y - ly) if y >= ly - 5 else 10000) * 4 + max(0, lx - x)
    fields = [n for n in j.find_all(window, "text") if n.parent.getRoleName() != "combo box"]
    check(fields, f"{window.name!r} has no text field")
    return min(fields, key=distance)


def add_custom_screen(j, app):
    j.menu(app, "Project", "Screens...")
    sheet = j.window(app, "Screens")
    j.click(j.find(sheet, "page tab", "Before Installing"))
    j.press(sheet, "Add...")
    gallery = j.window(app, "Screen Gallery")
    j.click(j.cell(j.find(gallery, "table"), "Custom"))
    j.find(gallery, "label", re.compile("free-form screen"))
    j.screenshot("gallery")
    j.press(gallery, "OK")
    j.gone(app, "Screen Gallery")
    return sheet


def place_wired_edit_field(j, app, props):
    """Right-click on the pictured window, Insert > Edit, then the field's properties by a double-click."""
    tab = j.find(props, "page tab", "Custom")
    j.click(tab)
    canvas = j.find(j.find(tab, "panel", "Screen"), "scroll pane")
    extents = canvas.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
    at = (extents.x + 200, extents.y + 150)
    j.click(canvas, button=3, at=at)
    insert = j.find(app.node, "menu", "Insert")
    j.xdotool("mousemove", "--sync", *map(str, j.centre(insert)))
    j.click(j.find(insert, "menu item", "Edit"))
    j.screenshot("placed")
    # The field takes its default size at the point of the right-click.
    j.click(canvas, repeat=2, at=(at[0] + 40, at[1] + 10))
    dialog = j.window(app, "Edit Properties")
    j.fill(field_after(j, dialog, "Store the text in the variable:"), VARIABLE)
    j.screenshot("wired")
    j.press(dialog, "OK")
    j.gone(app, "Edit Properties")


def main():
    with Journey("custom_screen") as j:
        project = make_sample(j.tmp + "/sample")
        setup = os.path.join(j.tmp, "sample", "out", "SampleSetup.exe")
        app = j.start_designer(project)
        j.window(app, SAVED)

        sheet = add_custom_screen(j, app)
        j.press(j.find(sheet, "page tab", "Before Installing"), "Edit...")
        props = j.window(app, "Screen Properties")
        place_wired_edit_field(j, app, props)
        j.press(props, "OK")
        j.gone(app, "Screen Properties")
        j.press(sheet, "OK")
        j.gone(app, "Screens")
        j.window(app, CHANGED)
        j.key("ctrl+s")
        j.window(app, SAVED)
        saved = read_text(project)
        check("<Type>170</Type>" in saved, "the saved project has no Custom screen")
        check(f"<Variable>{VARIABLE}</Variable>" in saved, "the saved project has no wired edit field")

        j.key("F7")
        j.answer(app, "Are you sure you want to start the build process?", "Yes")
        j.wait(lambda: os.path.exists(setup), "the build wrote no setup", timeout=180)
        report = inspect_setup(setup)
        check(re.search(r'screen "Custom" \(kind 170, screens before installing\): 5 controls\n'
                        r"    placed control 821 \(type 6\) at \d+,\d+ size 150x20, variable %UserName%\n", report),
              f"the setup does not carry the placed field:\n{report}")
        check('screen "Custom" text (German) IDS_HEADER_TEXT: Optionen' in report,
              "the setup lacks the Custom screen's German texts")


run_journey(main)

"""A file's properties from the archive list: a double-click on its row opens its sheet; Cancel after a
change leaves the project as it was (saved again, the file is byte for byte the same); OK marks the
project changed, and the saved project holds the new destination."""

import re

from journey import Journey, check, make_sample, read_text, run_journey

CHANGED = re.compile(r"^Sample\.ty8\* - ")
SAVED = re.compile(r"^Sample\.ty8 - ")
SHEET = "ReadMe.txt Properties"
NEW_DEST = "%AppFolder%\\Docs\\Notes"


def first_row(j, frame, name):
    """Where the archive list's first row is: its cell when the list shows its rows, else the first line
    below the column headers of the list's window."""
    table = j.file_list(frame, 0)
    if j.exists(table, None, name, rows=True):
        return j.centre(j.cell(table, name))
    body = table.getChildAtIndex(0)
    rows = max((body.getChildAtIndex(i) for i in range(body.childCount)),
               key=lambda n: n.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS).height)
    extents = rows.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
    return extents.x + 40, extents.y + 10


def change_destination(j, app, frame):
    """Double-clicks the ReadMe.txt row and types the new destination into its sheet."""
    j.click(None, repeat=2, at=first_row(j, frame, "ReadMe.txt"))
    sheet = j.window(app, SHEET)
    j.find(sheet, "page tab", "General")
    field = j.find(j.find(sheet, "combo box", pred=lambda n: any(
        n.getChildAtIndex(i).getRoleName() == "text" for i in range(n.childCount))), "text")
    j.fill(field, NEW_DEST)
    return sheet


def close_and_save(j, app, sheet, button, title):
    j.press(sheet, button)
    j.gone(app, SHEET)
    j.window(app, title)
    j.key("ctrl+s")
    j.window(app, SAVED)


def readme_destination(path):
    entry = re.search(r"<FileData>(?:(?!</FileData>).)*<FileName>ReadMe\.txt</FileName>(?:(?!</FileData>).)*"
                      r"</FileData>", read_text(path), re.S)
    check(entry is not None, "the saved project has no ReadMe.txt")
    return re.search(r"<Dest>([^<]*)</Dest>", entry.group(0)).group(1)


def main():
    with Journey("file_properties") as j:
        project = make_sample(j.tmp + "/sample")
        app = j.start_designer(project)
        frame = j.window(app, SAVED)
        j.key("ctrl+s")
        j.window(app, SAVED)
        saved = open(project, "rb").read()
        check(readme_destination(project) == "%AppFolder%", "the sample's ReadMe.txt goes elsewhere")

        # Cancel: the changes go nowhere, the project stays unchanged and saves the same.
        sheet = change_destination(j, app, frame)
        j.click(j.find(sheet, "check box", "Never Remove"))
        j.click(j.find(sheet, "page tab", "Conditions"))
        j.screenshot("conditions")
        close_and_save(j, app, sheet, "Cancel", SAVED)
        check(open(project, "rb").read() == saved, "Cancel in the file properties changed the project")

        # OK: the title marks the change, and the saved project holds the new destination.
        sheet = change_destination(j, app, frame)
        j.screenshot("general")
        close_and_save(j, app, sheet, "OK", CHANGED)
        check(readme_destination(project) == NEW_DEST,
              f"the saved destination is {readme_destination(project)!r}, not {NEW_DEST!r}")


run_journey(main)

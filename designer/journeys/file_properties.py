"""A file's properties from the archive list: a double-click on its row opens its sheet; Cancel after a
change leaves the project as it was (saved again, the file is byte for byte the same); OK marks the
project changed, and the saved project holds the new destination."""

import re

from journey import Journey, check, make_sample, read_text, run_journey

CHANGED = re.compile(r"^Sample\.ty8\* - ")
SAVED = re.compile(r"^Sample\.ty8 - ")
SHEET = "ReadMe.txt Properties"
NEW_DEST = "%AppFolder%\\Docs\\Notes"


def archive_list(j, frame):
    """The archive list: the left one of the two lists under a filter box."""
    lists = []
    for label in j.find_all(frame, "label", "Filter:"):
        parent = label.parent
        lists += [parent.getChildAtIndex(i) for i in range(parent.childCount)
                  if parent.getChildAtIndex(i).getRoleName() in ("scroll pane", "table", "tree table")]
    check(len(lists) == 2, f"the main window shows {len(lists)} file lists")
    return min(lists, key=lambda n: j.centre(n)[0])


def first_row(j, frame, name):
    """Where the list's first row is: its cell when the list shows its rows, else the first line below the
    column headers of the list's window."""
    table = archive_list(j, frame)
    if j.exists(table, None, name, rows=True):
        return j.centre(j.cell(table, name))
    rows = max((table.getChildAtIndex(0).getChildAtIndex(i) for i in range(table.getChildAtIndex(0).childCount)),
               key=lambda n: n.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS).height)
    extents = rows.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
    return extents.x + 40, extents.y + 10


def open_sheet(j, app, frame):
    j.click(None, repeat=2, at=first_row(j, frame, "ReadMe.txt"))
    return j.window(app, SHEET)


def destination_field(j, sheet):
    return j.find(j.find(sheet, "combo box", pred=lambda n: n.childCount > 0 and
                         any(n.getChildAtIndex(i).getRoleName() == "text" for i in range(n.childCount))),
                  "text", None)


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

        # Cancel: the changed destination goes nowhere, the project stays unchanged and saves the same.
        sheet = open_sheet(j, app, frame)
        j.find(sheet, "page tab", "General")
        j.fill(destination_field(j, sheet), NEW_DEST)
        j.click(j.find(sheet, "check box", "Never Remove"))
        j.click(j.find(sheet, "page tab", "Conditions"))
        j.screenshot("conditions")
        j.press(sheet, "Cancel")
        j.gone(app, SHEET)
        j.window(app, SAVED)
        j.key("ctrl+s")
        j.window(app, SAVED)
        check(open(project, "rb").read() == saved, "Cancel in the file properties changed the project")

        # OK: the title marks the change, and the saved project holds the new destination.
        sheet = open_sheet(j, app, frame)
        j.fill(destination_field(j, sheet), NEW_DEST)
        j.screenshot("general")
        j.press(sheet, "OK")
        j.gone(app, SHEET)
        j.window(app, CHANGED)
        j.key("ctrl+s")
        j.window(app, SAVED)
        check(readme_destination(project) == NEW_DEST,
              f"the saved destination is {readme_destination(project)!r}, not {NEW_DEST!r}")


run_journey(main)

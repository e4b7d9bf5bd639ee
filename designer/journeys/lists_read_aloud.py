"""The main window's lists as a screen reader reads them, with the sample open: every file row of the
project is in the accessibility tree with its name and destination; a row found by its text and clicked
is the row the program takes (Delete removes that file); the Project Report's check tree reads each item
with the state of its box, and a click on a box changes the state the tree reads."""

import re

from journey import Journey, check, make_sample, read_text, run_journey

SAVED = re.compile(r"^Sample\.ty8 - ")
CHANGED = re.compile(r"^Sample\.ty8\* - ")


def project_files(path):
    """(file name, destination) of each archive file of the project, in its order."""
    text = read_text(path)
    archive = re.search(r"<ArchiveFiles>(.*?)</ArchiveFiles>", text, re.S).group(1)
    return [(re.search(r"<FileName>(.*?)</FileName>", entry).group(1),
             re.search(r"<Dest>(.*?)</Dest>", entry).group(1).replace("&amp;", "&"))
            for entry in re.findall(r"<FileData>(.*?)</FileData>", archive, re.S)]


def main():
    with Journey("lists_read_aloud") as j:
        project = make_sample(j.tmp + "/sample")
        expected = project_files(project)
        check(len(expected) >= 5, f"the sample lists its files: {expected}")
        app = j.start_designer(project)
        frame = j.window(app, SAVED)

        # Every file row, as a screen reader reads it: its name and, in the same row, its destination.
        archive = j.find(frame, "table")
        headers = [archive.queryTable().getColumnDescription(c) for c in range(archive.queryTable().nColumns)]
        check(headers[:2] == ["Filename", "Destination"], f"the archive list's headings: {headers}")
        rows = j.rows(archive)
        check([(row[0], row[1]) for row in rows] == expected, f"the rows read {rows}, the project holds {expected}")
        j.screenshot("file_rows")

        # A row found by its text is the row the program works on.
        j.click(j.cell(archive, "tool.dat"))
        j.key("Delete")
        j.window(app, CHANGED)
        left = [row[0] for row in j.rows(archive)]
        check(left == [name for name, _ in expected if name != "tool.dat"], f"after Delete on tool.dat: {left}")

        # The Project Report's tree: each item with its box, and a click on a box is read back.
        j.menu(app, "Project", "Project Report...")
        dialog = j.window(app, "Project Report")
        tree = j.find(dialog, "tree table")
        checked = j.pyatspi.STATE_CHECKED
        shape = tree.queryTable()
        items = [(row[1], shape.getAccessibleAt(r, 0).getState().contains(checked))
                 for r, row in enumerate(j.rows(tree))]
        check(len(items) >= 2 and all(name for name, _ in items), f"the report tree reads {items}")
        name, was_checked = items[-1]
        j.click(shape.getAccessibleAt(len(items) - 1, 0))
        j.wait(lambda: shape.getAccessibleAt(len(items) - 1, 0).getState().contains(checked) != was_checked,
               f"the box of {name!r} reads its new state")
        j.screenshot("report_tree")
        j.press(dialog, "Cancel")


run_journey(main)

"""Steps the screens' journeys share: the Screens sheets, the Screen Properties sheet, text fields found by
what they show, and the preview's picture read off the screen."""

import os
import re
import subprocess
import time

SCREENS = "Screens"
UNINSTALL_SCREENS = "Uninstall Screens"
PROPERTIES = "Screen Properties"
SAVED_SAMPLE = re.compile(r"^Sample\.ty8 - ")


def open_screens(j, app, tab=None, uninstall=False):
    """The Screens (or Uninstall Screens) sheet opened from the Project menu, on the tab (else as it opens)."""
    title = UNINSTALL_SCREENS if uninstall else SCREENS
    j.menu(app, "Project", "Uninstall Screens..." if uninstall else "Screens...")
    sheet = j.window(app, title)
    if tab:
        j.click(j.find(sheet, "page tab", tab))
    return sheet


def open_attributes(j, app, sheet):
    """Screen Properties of the selected row, opened with Edit, on its Attributes tab."""
    j.press(sheet, "Edit...")
    props = j.window(app, PROPERTIES)
    j.click(j.find(props, "page tab", "Attributes"))
    return props


def press_ok(j, app, window, title):
    j.press(window, "OK")
    j.gone(app, title)


def save_screens(j, app, sheet):
    """OK on the Screens sheet and Ctrl+S: the title shows the sample saved."""
    press_ok(j, app, sheet, SCREENS)
    j.key("ctrl+s")
    j.window(app, SAVED_SAMPLE)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return None


def text_field(j, root, shown):
    """The showing text field whose text is the one given."""
    return j.find(root, "text", None, pred=lambda n: text_of(n) == shown)


def preview(j, sheet):
    """The preview window of the sheet's page that shows: the drawn area below its "Preview:" caption."""
    label = j.find(sheet, "label", "Preview:")
    lx = label.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)

    def below_label(node):
        e = node.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
        return e.width > 100 and e.height > 100 and abs(e.x - lx.x) < 12 and 0 <= e.y - (lx.y + lx.height) < 20
    return j.find(sheet, None, None, pred=below_label)


def preview_picture(j, sheet, settle=1.0):
    """The preview's pixels as they are on the screen, once it has drawn."""
    time.sleep(settle)
    return grab(j, preview(j, sheet))


def grab(j, node):
    e = node.queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
    path = os.path.join(j.tmp, "grab.rgb")
    subprocess.run(["import", "-window", "root", "-crop", f"{e.width}x{e.height}+{e.x}+{e.y}", "-depth", "8",
                    f"rgb:{path}"], env=j.env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(path, "rb") as f:
        return f.read()


def wait_preview_changed(j, sheet, before, message, timeout=20):
    """The preview's pixels once they differ from those given."""
    node = preview(j, sheet)
    return j.wait(lambda: (lambda now: now if now != before else None)(grab(j, node)), message, timeout)


def drawn_share(picture):
    """The share of the preview's pixels that are not its white background: how much of a screen is drawn."""
    pixels = len(picture) // 3
    blank = sum(1 for i in range(0, pixels * 3, 3) if picture[i:i + 3] == b"\xff\xff\xff")
    return (pixels - blank) / max(1, pixels)


def popup_command(j, app, *path):
    """Chooses an item of the pop-up menu that shows, through its submenus, by their texts."""
    for label in path:
        item = j.wait(lambda: _showing_menu_item(j, app, label), f"no menu item {label!r} shows")
        j.wait(lambda: item.getState().contains(j.pyatspi.STATE_ENABLED), f"the menu item {label!r} is disabled")
        if item.getRoleName() == "menu":
            # A submenu opens under the pointer, or with the arrow key, as a user opens it.
            x, y = j.centre(item)
            j.xdotool("mousemove", "--sync", str(x), str(y))
            time.sleep(0.3)
            j.key("Right")
        else:
            j.click(item)


def _showing_menu_item(j, app, label):
    for window in app.windows():
        found = j.find_all(window, None, label, pred=lambda n: n.getRoleName() in ("menu item", "menu"))
        if found:
            return found[0]
    return None


def advanced(j, app, sheet, *path):
    """A command of the page's Advanced menu."""
    j.press(sheet, "Advanced")
    popup_command(j, app, *path)

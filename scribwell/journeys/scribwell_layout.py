"""The main window's place and layout across restarts: at the first start it is 800 by 600, centred on the
screen; moved and resized as a user does and with the toolbar hidden from View > Toolbar, it comes back
after a restart at that place and size with the toolbar still hidden; shown again and dragged off into a
window of its own, the toolbar floats at the same place after the next start."""

import subprocess
import time

from journey import Journey, check, run_journey

SCREEN = (1280, 1024)  # the journeys' display


def main_window(j):
    """The X window of the program's main window, by its title."""
    return j.x_window("Scribwell( - .*)?")


def stacked_above(j, upper, lower):
    """Whether the window manager stacks the first window above the second, as the user sees them."""
    stacking = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=j.env, capture_output=True,
                              text=True, check=True).stdout.split("#", 1)[1]
    order = [int(window, 16) for window in stacking.split(",")]  # bottom first
    return order.index(int(upper)) > order.index(int(lower))


def toolbar_checked(j, app):
    """Whether View > Toolbar has its check mark, as the user sees the menu."""
    j.menu(app, "View")
    item = j.find(j.find(app.main_window(), "menu bar", None), "check menu item", "Toolbar")
    checked = item.getState().contains(j.pyatspi.STATE_CHECKED)
    j.key("Escape")
    return checked


def float_toolbar(j, app):
    """Drags the toolbar by its grip, at its left end under the menu bar, down into the window: it floats
    there in a window of its own."""
    bar = j.find(app.main_window(), "menu bar", None).queryComponent().getExtents(j.pyatspi.DESKTOP_COORDS)
    x, y = bar.x + 4, bar.y + bar.height + 17
    j.xdotool("mousemove", "--sync", str(x), str(y))
    j.xdotool("mousedown", "1")
    for step in range(1, 11):
        j.xdotool("mousemove", "--sync", str(x + step * 20), str(y + step * 25))
        time.sleep(0.05)
    j.xdotool("mouseup", "1")
    return j.window(app, "Standard")


def restart(j, app):
    """Exit and a new start; returns the program and its window's rectangle once the window stands still."""
    j.menu(app, "File", "Exit")
    app.wait_exit()
    app = j.start_scribwell()
    app.main_window()
    return app, j.settled_rect(main_window(j))


def main():
    with Journey("scribwell_layout") as j:
        app = j.start_scribwell()
        app.main_window()
        window = main_window(j)
        first = j.settled_rect(window)
        centred = ((SCREEN[0] - 800) // 2, (SCREEN[1] - 600) // 2, 800, 600)
        check(first == centred, f"the first window is at {first}, not centred at {centred}")
        check(toolbar_checked(j, app), "the toolbar is hidden at the first start")
        j.screenshot("first_start")

        # Moved, resized and without its toolbar, as the user leaves it.
        j.xdotool("windowmove", "--sync", window, "60", "40")
        j.xdotool("windowsize", "--sync", window, "900", "700")
        left = j.settled_rect(window)
        check(left[:2] != first[:2] and left[2:] != first[2:], f"the window did not move and grow: {left}")
        j.menu(app, "View", "Toolbar")
        check(not toolbar_checked(j, app), "View > Toolbar did not hide the toolbar")

        app, back = restart(j, app)
        check(back == left, f"after a restart the window is at {back}, not where it was left: {left}")
        check(not toolbar_checked(j, app), "after a restart the toolbar is shown again")
        j.screenshot("restarted")

        # The toolbar shown again and dragged off into a window of its own is there again.
        j.menu(app, "View", "Toolbar")
        check(toolbar_checked(j, app), "View > Toolbar did not show the toolbar")
        float_toolbar(j, app)
        floating = j.settled_rect(j.x_window("Standard"))
        j.screenshot("toolbar_floating")
        app, placed = restart(j, app)
        check(placed == left, f"the second restart put the window at {placed}, not at {left}")
        check(toolbar_checked(j, app), "after a restart the toolbar shown again is hidden")
        j.wait(lambda: stacked_above(j, j.x_window("Standard"), main_window(j)),
               "the floating toolbar came back behind the main window")
        active = subprocess.run(["xdotool", "getactivewindow"], env=j.env, capture_output=True, text=True,
                                check=True).stdout.strip()
        check(active == main_window(j), "the floating toolbar took the keyboard from the main window")
        again = j.outer_rect(j.x_window("Standard"))
        check(again[:2] == floating[:2], f"the floating toolbar came back at {again}, not at {floating}")
        j.screenshot("toolbar_back")
        j.menu(app, "File", "Exit")
        app.wait_exit()


run_journey(main)

"""The main window's place across restarts: at the first start it stands whole on the screen; moved and
resized as a user does, it comes back after a restart at that place and size, whatever the window manager
would have done with a new window."""

from journey import Journey, check, make_sample, run_journey

SCREEN = (1280, 1024)  # the journeys' display


def start(j, project):
    app = j.start_designer(project)
    app.main_window()
    window = j.x_window("Sample.ty8 - Tessaly")
    return app, window, j.settled_rect(window)


def main():
    with Journey("main_window_place") as j:
        project = make_sample(j.tmp + "/sample")
        app, window, first = start(j, project)
        x, y, width, height = first
        check(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
              f"at the first start the window {first} does not stand whole on the screen")

        j.xdotool("windowmove", "--sync", window, "120", "60")
        j.xdotool("windowsize", "--sync", window, "900", "640")
        moved = j.settled_rect(window)
        j.screenshot("moved")
        j.key("alt+F4")
        app.wait_exit()

        for restart in range(2):
            app, window, again = start(j, project)
            j.screenshot(f"restarted_{restart + 1}")
            check(again == moved, f"restart {restart + 1}: the window came back at {again}, not at {moved}")
            j.key("alt+F4")
            app.wait_exit()


run_journey(main)

"""What Scribwell's journeys do alike: script files written and read byte for byte, the wait until a
script has the keyboard, and a line typed behind a script's text."""


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)
    return path


def read(path):
    with open(path, "rb") as source:
        return source.read()


def editor_ready(j, app, scripts=None):
    """Waits until the frame shows that many scripts (any number when None) and one of them has the
    keyboard, as the user sees its caret blink."""
    focused = j.pyatspi.STATE_FOCUSED

    def ready():
        editors = j.find_all(app.main_window(), "scroll pane", showing=False)
        return (scripts is None or len(editors) == scripts) and any(
            j.find_all(editor, None, None, pred=lambda n: n.getState().contains(focused)) for editor in editors)
    j.wait(ready, f"no script of {scripts or 'those open'} took the keyboard")


def type_line_at_end(j, text):
    """Types a line behind the script's text, as a user does after Ctrl+End."""
    j.key("ctrl+End")
    j.type(text)
    j.key("Return")

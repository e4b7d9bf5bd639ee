#!/usr/bin/env python3
"""Writes data/Help/actions.html and the action topics of data/Data/_help_map.xml from the action templates.

Run from the repository root after the action templates change: python3 tools/help/make_action_help.py
"""
import html
import pathlib
import re
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
ACTIONS = ROOT / "data/Data/Actions"
PAGE = ROOT / "data/Help/actions.html"
MAP = ROOT / "data/Data/_help_map.xml"
BEGIN, END = "<!-- actions -->", "<!-- end of actions -->"


def text(elem, name):
    child = elem.find(name)
    return (child.text or "").strip() if child is not None else ""


def main():
    actions = []
    for path in sorted(ACTIONS.glob("*.xml")):
        for action in ET.parse(path).getroot().iter("Action"):
            args = [(text(a, "Name"), text(a, "Type"), text(a, "Description")) for a in action.iter("Arg")]
            actions.append((text(action, "Name"), text(action, "Description"), text(action, "ReturnValueType"), args))
    out = ["<!DOCTYPE html>", '<html lang="en">', "<head>", '<meta charset="utf-8">', "<title>Tessaly 8.0 Actions</title>",
           "<style>body{font-family:sans-serif;max-width:48em;margin:2em auto;line-height:1.4}"
           "code{background:#f4f4f4}section{margin-bottom:1.5em}</style>", "</head>", "<body>", "<h1>Actions</h1>",
           "<p>Every action is a Lua function call. Its arguments are given in the order listed.</p>"]
    for name, desc, ret, args in actions:
        call = "%s(%s)" % (name, ", ".join(a[0] for a in args))
        out.append('<section id="%s"><h2>%s</h2><p><code>%s</code></p><p>%s</p>'
                   % (html.escape(name.lower()), html.escape(name), html.escape(call), html.escape(desc)))
        if args:
            out.append("<dl>")
            for arg, kind, adesc in args:
                out.append("<dt><code>%s</code> (%s)</dt><dd>%s</dd>" % (html.escape(arg), html.escape(kind), html.escape(adesc)))
            out.append("</dl>")
        if ret and ret != "nil":
            out.append("<p>Returns a %s.</p>" % html.escape(ret))
        out.append("</section>")
    out += ["</body>", "</html>"]
    PAGE.write_text("\n".join(out) + "\n", encoding="utf-8")

    topics = "\r\n".join("<Topic><ID>%s</ID><Page>actions.html#%s</Page></Topic>"
                         % (html.escape(n), html.escape(n.lower())) for n, _, _, _ in actions)
    current = MAP.read_bytes().decode("latin-1")
    current = re.sub(re.escape(BEGIN) + ".*?" + re.escape(END) + "\r\n", "", current, flags=re.S)
    current = current.replace("</TSYHelpMap>", BEGIN + "\r\n" + topics + "\r\n" + END + "\r\n</TSYHelpMap>")
    MAP.write_bytes(current.encode("latin-1"))


if __name__ == "__main__":
    main()

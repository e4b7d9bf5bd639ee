"""An author whose desktop runs in Japanese types "インストール" into the Welcome heading and a body text of two
lines: Korean typed with the heading is named and kept out until it is changed; the texts are saved, read
back and built in code page 932, and the setup reader under ja_JP.UTF-8 shows them decoded from that page.
The body's line breaks after a double-byte character, and its second line holds "ソ" (83 5C), whose second
byte is a backslash: no character is split on the way."""

from journey import run_journey
from welcome_heading import flow


def main():
    flow("code_page_japanese", "ja_JP.UTF-8", 932, "インストール", body=("セットアップを始めます", "ソフト"),
         unheld=("안녕", "U+C548, U+B155"))


run_journey(main)
